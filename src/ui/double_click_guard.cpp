#include "ui/double_click_guard.h"

#include <QEvent>
#include <QWindow>

namespace ui {

DoubleClickGuard::DoubleClickGuard(QWidget& window) : window_(window) {
  window.installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &window_) {
    // Input for all the controls passes through the handle, which a window gets when it is shown.
    if (type == QEvent::Show) window_.windowHandle()->installEventFilter(this);
    // A window also comes back when a question box over it closes.
    if (type == QEvent::Show || type == QEvent::WindowUnblocked) had_first_half_ = false;
    return false;
  }
  if (window_.isHidden()) return event->isInputEvent() || type == QEvent::Close;
  had_first_half_ |= type == QEvent::MouseButtonRelease;
  return type == QEvent::MouseButtonDblClick && !had_first_half_;
}

}  // namespace ui
