/*
 * Adds the main window to the screen set. Each time that window is built, the binders run on it in
 * the order in which they were handed in, so a binder that comes after the window is loaded takes
 * effect only at the next build.
 */
#include "app/shell.h"

#include <QGuiApplication>
#include <utility>

#include "ui/ask_yes_no.h"

namespace app {

Shell::Shell() {
  // The program ends with its last loaded screen, visible or not.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Define(ScreenId::Form1, [this] { return BuildMainWindow(); });
}

void Shell::BindMainWindow(Binder binder) { binders_.push_back(std::move(binder)); }

std::unique_ptr<Screen> Shell::BuildMainWindow() {
  auto window = std::make_unique<MainWindow>();
  ui::OnClick(window->exit, [this, parent = window.get()] {
    if (ui::AskYesNo("Вы уверены, что хотите завершить работу?", "первый вопрос", parent)) End();
  });
  for (const Binder& bind : binders_) bind(*window);
  return window;
}

}  // namespace app
