#pragma once

#include <QGroupBox>
#include <QRadioButton>

namespace ui {

// A captioned frame whose outline runs through its caption, which leaves the room inside to its
// options. They exclude one another.
class Frame : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// An option that takes a click anywhere in its box. Tab stops at each one and selects none; an
// arrow key selects the one that it moves to.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& point) const override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
