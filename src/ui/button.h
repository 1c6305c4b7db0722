#pragma once

#include <QImage>
#include <QPushButton>

namespace ui {

// A plain command button. Enter presses it, as Space does, while it has the focus.
class Button : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A button whose face is the middle of a picture, unscaled, and whose caption wraps.
class GraphicButton : public Button {
  Q_OBJECT

 public:
  GraphicButton(const QString& caption, QString skin_file, QWidget* parent);

  QString WrappedCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& Skin();

  QString skin_file_;
  QImage skin_;
};

}  // namespace ui
