#include "ui/label.h"

#include <QMouseEvent>

#include "ui/look.h"

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void Label::SetCaption(const QString& caption, const TextStyle& style) {
  caption_ = caption;
  setFont(ToQFont(style.font));
  SetTextColour(*this, style.colour);
  setAlignment(Qt::AlignTop | style.alignment);
  setText(WrapAtBlanks(caption, font(), width()));
}

void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit clicked();
}

}  // namespace ui
