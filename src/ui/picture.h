#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace ui {

QSize NaturalSize(const QString& file);

// Decodes `part` of the picture in `file` as it looks when stretched to `size`, ready to be drawn
// unscaled on a display of `pixel_ratio`. The last few results are kept, for the pictures that one
// screen after another shows.
QImage DecodePicture(const QString& file, QSize size, QRect part, qreal pixel_ratio);

}  // namespace ui
