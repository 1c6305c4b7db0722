/*
 * Shows plain text with line breaks worked out in advance, and reports a left press followed by a
 * release inside the box as a click.
 */
#include "ui/label.h"

#include <QMouseEvent>
#include <utility>

#include "ui/look.h"

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetCaption(const QString& caption, const TextStyle& style) {
  caption_ = caption;
  setFont(ToQFont(style.font));
  SetTextColour(*this, style.colour);
  setAlignment(Qt::AlignTop | style.alignment);
  // Measures with the font set above and the width of this moment, so the label must have its size
  // first. A later resize does not wrap the text again.
  setText(WrapAtBlanks(caption, font(), width()));
}

void Label::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  // The press is forgotten even when the release falls outside, so it cannot count towards a later
  // one.
  if (std::exchange(pressed_, false) && rect().contains(event->pos())) emit clicked();
}

}  // namespace ui
