#pragma once

#include <QWidget>

namespace ui {

// When the first half of a double click leads to another window, the second half may reach the one
// that was left or the one that came. A guarded window takes it in neither case.
class DoubleClickGuard : public QObject {
  Q_OBJECT

 public:
  // `window` is not shown yet, and outlives the guard.
  explicit DoubleClickGuard(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  bool had_first_half_ = false;
};

}  // namespace ui
