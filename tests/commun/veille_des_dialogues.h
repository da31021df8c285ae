// Each modal dialog handed to the test as it comes up: what the tests of a real window share.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace tagrol::essais {

// A modal dialog runs an event loop of its own and returns only once answered, so the test
// cannot answer it after the call: the event loop's timer looks for it instead.
class veille_des_dialogues {
public:
    explicit veille_des_dialogues(std::function<void(QWidget& dialogue)> repondre) : repondre_(std::move(repondre)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { regarder(); });
        minuterie_.start(5);
    }
    ~veille_des_dialogues() { minuterie_.stop(); }
    veille_des_dialogues(const veille_des_dialogues&) = delete;
    veille_des_dialogues& operator=(const veille_des_dialogues&) = delete;

private:
    void regarder() {
        QWidget* haut = QApplication::activeModalWidget();
        if (haut == nullptr || !haut->isVisible()) {
            return;
        }
        // Not again while this one is answered: typing and clicks spin the event loop.
        minuterie_.stop();
        repondre_(*haut);
        minuterie_.start(5);
    }

    std::function<void(QWidget&)> repondre_;
    QTimer minuterie_;
};

}  // namespace tagrol::essais
