#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// Shows a picture stretched to fill the box, which may be far larger than the window.
class ImageBox : public QWidget {
  Q_OBJECT

 public:
  ImageBox(QString file, QWidget* parent);

  const QString& file() const { return file_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString file_;
  QRect decoded_part_;
  QImage decoded_;
};

}  // namespace ui
