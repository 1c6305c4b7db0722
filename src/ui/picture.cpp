/*
 * Reads pictures from files: DecodePicture answers from its cache and calls Decode only for a key
 * that is not there.
 */
#include "ui/picture.h"

#include <QCache>
#include <QDebug>
#include <QImageReader>
#include <QTransform>

namespace ui {
namespace {

constexpr qsizetype kCacheBytes = 6 << 20;

QImage Decode(const QString& file, QSize size, QRect part, qreal pixel_ratio) {
  QImageReader reader(file);
  // Without a clip, the JPEG decoder can do most of the shrinking, and for nothing.
  if (part.size() != size) {
    const QSizeF natural = reader.size();
    // Clipping comes before scaling, so `part` is mapped from the stretched picture back to the
    // file's own pixels: for a picture 200 wide shown at 100, x = 10 becomes 20.
    reader.setClipRect(
        QTransform::fromScale(natural.width() / size.width(), natural.height() / size.height())
            .mapRect(part));
  }
  reader.setScaledSize(part.size() * pixel_ratio);
  QImage image = reader.read();
  image.setDevicePixelRatio(pixel_ratio);
  return image;
}

}  // namespace

QSize NaturalSize(const QString& file) { return QImageReader(file).size(); }

QImage DecodePicture(const QString& file, QSize size, QRect part, qreal pixel_ratio) {
  static QCache<QString, QImage> cache(kCacheBytes);
  QString key;
  QDebug(&key) << file << size << part << pixel_ratio;
  if (const QImage* kept = cache.object(key)) return *kept;

  QImage image = Decode(file, size, part, pixel_ratio);
  // The cache owns this copy and may delete it at once if it is too big, so `image` itself is
  // returned.
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace ui
