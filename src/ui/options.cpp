#include "ui/options.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include "ui/look.h"

namespace ui {
namespace {

constexpr int kIndent = 8;
constexpr QMargins kAroundCaption(3, 0, 3, 0);

}  // namespace

void Frame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect caption({kIndent + kAroundCaption.left(), 0}, fontMetrics().size(0, title()));
  qDrawShadeRect(&painter, rect().adjusted(0, caption.center().y(), 0, 0), palette(), true);
  painter.fillRect(caption + kAroundCaption, palette().window());
  painter.drawText(caption, title());
}

bool OptionButton::hitButton(const QPoint& point) const { return rect().contains(point); }

void OptionButton::focusInEvent(QFocusEvent* event) {
  // QAbstractButton would take the other options out of the keyboard order here.
  QWidget::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  // Qt's arrow keys only carry along a selection that is already there.
  if (QList{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}.contains(event->key())) {
    setChecked(true);
  }
  QRadioButton::keyPressEvent(event);
}

void OptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect.setLeft(kIndent);
  option.state &= ~QStyle::State_HasFocus;
  option.palette = QPalette();  // Not the frame's colours.
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_RadioButton, option);
  DrawFocusMark(painter, *this);
}

}  // namespace ui
