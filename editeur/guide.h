// The guide for players and teachers, built into the editor as its help.
#pragma once

class QWidget;

namespace tagrol::editeur {

// Opens the guide in a window of its own, or brings it forward.
void montrer_guide(QWidget* parent);

}  // namespace tagrol::editeur
