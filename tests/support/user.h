#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <vector>

#include "program.h"

using app::ScreenId;
using Screens = std::vector<ScreenId>;

constexpr ScreenId Form(int number) { return static_cast<ScreenId>(number); }

// What the event loop does once a handler has returned to it.
void DestroyUnloadedScreens();

// Clicks and keys go in through the window, as the desktop delivers them, so they reach whatever
// lies on top or has the focus.
void ClickAt(QWidget& control, QPoint point);
void ClickOn(QWidget& control);

// Does `action`, and meanwhile hands every question box that opens to `answer`.
void WhileAnswering(const std::function<void(QMessageBox&)>& answer,
                    const std::function<void()>& action);
void Answer(QMessageBox& box, const QString& caption);

// The program, freshly started, and somebody sitting in front of it.
class User {
 public:
  explicit User(const QDir& folder = QCoreApplication::applicationDirPath());
  ~User();

  app::Shell& shell() { return program_.shell; }
  int points() const { return program_.score.Points(); }
  bool ended() const { return ended_; }

  Screens Loaded() const { return program_.shell.Loaded(); }
  Screens Visible() const;

  // The visible screen.
  app::Screen& Screen() const;

  // A control of the visible screen, by its name or its caption.
  template <typename Control = QWidget>
  Control& Find(const QString& name) const {
    return dynamic_cast<Control&>(FindWidget(name));
  }

  void Click(const QString& name) const;
  void Press(Qt::Key key) const;
  void CloseWindow() const;

  // Clicks, and answers the boxes that follow: '+' is "Да" and '-' is "Нет". Returns them, each as
  // "[title] question".
  QStringList ClickAndAnswer(const QString& name, const QString& answers) const;

  // The names of the controls that Tab goes round, from the one that has the focus.
  QStringList KeyboardOrder() const;

 private:
  QWidget& FindWidget(const QString& name) const;

  Program program_;
  bool ended_ = false;
};
