#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "ui/colour.h"
#include "ui/double_click_guard.h"
#include "ui/twips.h"

namespace ui {

inline constexpr Box kUsualClientArea = {2940, 1230, 9390, 7485};

struct WindowLayout {
  QString title = {};
  Box client_area = kUsualClientArea;
  Colour back_colour = kButtonFace;
  bool maximise_box = false;
};

// A sizable top-level window whose controls stay where they were put. Controls are added from the
// bottom of the z-order up.
class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(const WindowLayout& layout);

  // Makes the window visible and active, exactly where it was last.
  void Present();

  // The first control also takes the focus.
  void SetKeyboardOrder(const std::vector<QWidget*>& controls);

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QColor back_colour_;
  DoubleClickGuard guard_{*this};
};

// Creates a control that `parent` owns, from `arguments` and the parent.
template <typename Control, typename... Arguments>
Control* Add(QWidget& parent, const QString& name, const Box& box, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., &parent);
  control->setObjectName(name);
  control->setGeometry(ToPixels(box));
  return control;
}

template <typename Control, typename Handler>
void OnClick(Control* control, Handler handler) {
  QObject::connect(control, &Control::clicked, control, std::move(handler));
}

}  // namespace ui
