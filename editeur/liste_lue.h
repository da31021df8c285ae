// Item views whose current item a screen reader hears where the keyboard is, and only there.
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QFocusEvent>
#include <QMetaObject>

namespace tagrol::editeur {

// vue: QTreeWidget, QListWidget or another item view. Qt tells a screen reader that the current
// item has the focus whenever it changes, even when the program chose it while the keyboard was
// elsewhere: after a save Orca said the series list while the typing went on in the words, and
// the next Delete erased a letter unheard. And when the view takes the focus, Qt names the view
// alone: one heard "list of 2 items" and never the item the arrows start from.
template <class vue>
class liste_lue : public vue {
public:
    using vue::vue;

protected:
    void currentChanged(const QModelIndex& actuel, const QModelIndex& avant) override {
        if (this->hasFocus()) {
            vue::currentChanged(actuel, avant);
        } else {
            // What the views add to it is that word to the screen reader, and nothing drawn.
            QAbstractItemView::currentChanged(actuel, avant);
        }
    }

    void focusInEvent(QFocusEvent* evenement) override {
        vue::focusInEvent(evenement);
        // After the view's own word, which Qt sends once this event is handled. A click says the
        // item it makes current instead.
        if (evenement->reason() != Qt::MouseFocusReason) {
            QMetaObject::invokeMethod(
                this, [this] { dire_l_element(); }, Qt::QueuedConnection);
        }
    }

private:
    void dire_l_element() {
        const QModelIndex actuel = this->currentIndex();
        if (!QAccessible::isActive() || !this->hasFocus() || !actuel.isValid()) {
            return;
        }
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* table = interface != nullptr ? interface->tableInterface() : nullptr;
        QAccessibleInterface* element = table != nullptr ? table->cellAt(actuel.row(), actuel.column()) : nullptr;
        if (element == nullptr) {
            return;
        }
        QAccessibleEvent evenement(element, QAccessible::Focus);
        QAccessible::updateAccessibility(&evenement);
    }
};

}  // namespace tagrol::editeur
