#pragma once

#include <QObject>
#include <QString>

namespace app {
Q_NAMESPACE

// The pictures that are built into the program, each named as its file in assets/pictures.
enum class Picture {
  ProgramIcon,
  BackgroundPicture,
  ButtonSkin,
  CottonPhoto1,
  CottonPhoto2,
  CottonPhoto3,
  WoolPhoto1,
  WoolPhoto2,
  WoolPhoto3,
  ViscosePhoto1,
  ViscosePhoto2,
  ViscosePhoto3,
  AcetatePhoto1,
  AcetatePhoto2,
  AcetatePhoto3,
  NitronPhoto1,
  ChlorinPhoto1,
  ChlorinPhoto2,
  LavsanPhoto1,
  LavsanPhoto2,
  KapronPhoto1,
  KapronPhoto2,
  TestPicture1,
  TestPicture2,
  TestPicture3,
};
Q_ENUM_NS(Picture)

QString PictureFile(Picture picture);

// The text of a file in assets/texts, which is built into the program too.
QString LongText(const QString& file_name);

}  // namespace app
