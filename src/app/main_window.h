#pragma once

#include <QListWidget>

#include "app/screen.h"
#include "ui/html_view.h"

namespace app {

inline constexpr auto kGreeting = "Вас приветствует экспертная система";

// The layout of the main window. What its controls do is bound by the shell and the features.
class MainWindow : public Screen {
 public:
  MainWindow();

  ui::Label* greeting = nullptr;
  QListWidget* results = nullptr;
  ui::Button* identify = nullptr;
  ui::Button* reset = nullptr;
  ui::Button* information = nullptr;
  ui::Button* exit = nullptr;
  ui::Button* test = nullptr;
  ui::Button* help = nullptr;
  ui::HtmlView* browser = nullptr;
  ui::Button* close_help = nullptr;
};

}  // namespace app
