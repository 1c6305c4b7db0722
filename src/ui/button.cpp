/*
 * Makes Enter press a button, and paints the buttons that have a picture for a face. Each paint
 * lays the skin down first, then the frame, the caption and the focus mark over it. The skin is
 * decoded at the first paint and kept until the device pixel ratio changes.
 */
#include "ui/button.h"

#include <QKeyEvent>
#include <QStylePainter>
#include <qdrawutil.h>
#include <utility>

#include "ui/font.h"
#include "ui/look.h"
#include "ui/picture.h"

namespace ui {
namespace {

// Larger than any button, so that one decoded band of the skin serves them all.
constexpr QSize kSkinBand(288, 64);
// Left free on either side of the caption: a button 100 wide wraps its words at 90.
constexpr int kCaptionMargin = 5;

QRect CentredIn(const QRect& outer, QSize size) {
  return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, outer);
}

}  // namespace

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QPushButton::keyPressEvent(event);
  } else if (!event->isAutoRepeat()) {  // A held key must not answer question after question.
    click();
  }
}

GraphicButton::GraphicButton(const QString& caption, QString skin_file, QWidget* parent)
    : Button(caption, parent), skin_file_(std::move(skin_file)) {
  setFont(ToQFont(Bold(12)));
}

QString GraphicButton::WrappedCaption() const {
  return WrapAtBlanks(text(), font(), width() - 2 * kCaptionMargin);
}

void GraphicButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  const QRect face = isDown() ? rect().translated(1, 1) : rect();
  // The band is larger than the button, so its corner lies outside and the overhang is clipped. On
  // a raised button of 188 by 44 it starts at (-50, -10), and one pixel further right and down
  // when pressed.
  painter.drawImage(CentredIn(face, kSkinBand).topLeft(), Skin());
  // No fill brush is passed, so the skin stays visible inside the frame.
  qDrawWinButton(&painter, rect(), palette(), isDown());
  painter.drawItemText(face, Qt::AlignCenter, palette(), isEnabled(), WrappedCaption(),
                       QPalette::ButtonText);
  DrawFocusMark(painter, *this);
}

const QImage& GraphicButton::Skin() {
  if (skin_.isNull() || skin_.devicePixelRatio() != devicePixelRatio()) {
    // The band is cut from the middle of the picture at its natural size: from one of 400 by 300
    // it starts at (56, 118).
    const QRect whole({}, NaturalSize(skin_file_));
    skin_ =
        DecodePicture(skin_file_, whole.size(), CentredIn(whole, kSkinBand), devicePixelRatio());
  }
  return skin_;
}

}  // namespace ui
