#include "ui/window.h"

#include <QPainter>

namespace ui {

Window::Window(const WindowLayout& layout)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      back_colour_(ToQColor(layout.back_colour)) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, layout.maximise_box);
  // Qt would fill an empty title with the program's name.
  setWindowTitle(layout.title.isEmpty() ? " " : layout.title);
  setGeometry(ToPixels(layout.client_area));
}

void Window::Present() {
  // Unless the place is stated anew, a window manager may put the frame there, not the client area.
  setGeometry(geometry());
  show();
  raise();
  activateWindow();
}

void Window::SetKeyboardOrder(const std::vector<QWidget*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) setTabOrder(controls[i - 1], controls[i]);
  controls.front()->setFocus();
}

void Window::paintEvent(QPaintEvent* /*event*/) {
  // Not through the palette, from which the style would tint the borders of the controls.
  QPainter(this).fillRect(rect(), back_colour_);
}

void Window::closeEvent(QCloseEvent* /*event*/) { emit closed(); }

}  // namespace ui
