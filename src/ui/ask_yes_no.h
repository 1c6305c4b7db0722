#pragma once

#include <QString>

class QWidget;

namespace ui {

// Asks in a box over `parent` that is modal for the whole program, and returns true for "Да".
// There is no third answer: neither Escape nor the title bar closes the box.
bool AskYesNo(const QString& text, const QString& title, QWidget* parent);

}  // namespace ui
