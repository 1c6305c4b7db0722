#pragma once

#include "ui/colour.h"

class QPainter;
class QWidget;

namespace ui {

// Gives the application one style, palette, font and language on every desktop.
void ApplyLook();

// Makes `widget` opaque, in `colour`.
void SetBackColour(QWidget& widget, Colour colour);

void SetTextColour(QWidget& widget, Colour colour);

// The usual dotted outline. The style's own is too faint to be seen on a picture or a bright
// colour.
void DrawFocusMark(QPainter& painter, const QWidget& control);

}  // namespace ui
