#include "ui/image_box.h"

#include <QPainter>
#include <utility>

#include "ui/picture.h"

namespace ui {

ImageBox::ImageBox(QString file, QWidget* parent) : QWidget(parent), file_(std::move(file)) {}

void ImageBox::paintEvent(QPaintEvent* /*event*/) {
  const QRect in_view = rect() & parentWidget()->rect().translated(-pos());
  if (!decoded_part_.contains(in_view) || decoded_.devicePixelRatio() != devicePixelRatio()) {
    // Of a box that lies mostly outside the window, decode only what shows. If the window is then
    // dragged larger, decode the whole once rather than a little more at every step.
    const bool mostly_outside = 2 * in_view.width() < width();
    decoded_part_ = mostly_outside && decoded_.isNull() ? in_view : rect();
    decoded_ = DecodePicture(file_, size(), decoded_part_, devicePixelRatio());
  }
  QPainter(this).drawImage(decoded_part_.topLeft(), decoded_);
}

}  // namespace ui
