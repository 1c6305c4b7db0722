/*
 * Turns the names of pictures and texts into paths of built-in resources.
 */
#include "app/assets.h"

#include <QMetaEnum>
#include <QResource>

namespace app {

QString PictureFile(Picture picture) {
  // The enumerator's own spelling makes the path, so CottonPhoto1 gives
  // ":/pictures/CottonPhoto1.jpg", and renaming one means renaming its file.
  const char* name = QMetaEnum::fromType<Picture>().valueToKey(static_cast<int>(picture));
  const char* suffix = "jpg";
  if (picture == Picture::ProgramIcon) suffix = "ico";
  if (picture == Picture::ButtonSkin) suffix = "gif";
  return QString(":/pictures/%1.%2").arg(name, suffix);
}

QString LongText(const QString& file_name) {
  return QString::fromUtf8(QResource(":/texts/" + file_name).uncompressedData());
}

}  // namespace app
