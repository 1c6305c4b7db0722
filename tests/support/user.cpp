/*
 * Plays a person at the screen for the tests: finds controls on the one visible screen, sends
 * clicks and keys through its window, and answers message boxes. After each click, key or closing,
 * the deferred deletions are carried out at once, so Loaded() and Visible() are up to date when
 * the call returns.
 */
#include "support/user.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

QString Caption(const QWidget& widget) {
  const auto* label = qobject_cast<const ui::Label*>(&widget);
  return label ? label->caption() : widget.property("text").toString();
}

}  // namespace

void DestroyUnloadedScreens() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickAt(QWidget& control, QPoint point) {
  QWidget* window = control.window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, point));
  // The click may have unloaded the control's own screen, so `control` may no longer exist after
  // this.
  DestroyUnloadedScreens();
}

void ClickOn(QWidget& control) { ClickAt(control, control.rect().center()); }

void WhileAnswering(const std::function<void(QMessageBox&)>& answer,
                    const std::function<void()>& action) {
  // With its default interval of zero the timer fires whenever an event loop is idle, including
  // the one a modal box runs inside `action`. A box that `answer` leaves open is handed to it
  // again.
  QTimer whenever_idle;
  whenever_idle.callOnTimeout([&answer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) answer(*box);
  });
  whenever_idle.start();
  action();
}

void Answer(QMessageBox& box, const QString& caption) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == caption) return ClickOn(*button);
  }
  qFatal("The box has no button %s", qUtf8Printable(caption));
}

User::User(const QDir& folder) : program_(folder) {
  QObject::connect(&program_.shell, &app::Shell::ended, [this] { ended_ = true; });
}

// The body runs before `program_` is destroyed, so pending deletions still find the shell alive.
User::~User() { DestroyUnloadedScreens(); }

Screens User::Visible() const {
  Screens visible = Loaded();
  std::erase_if(visible, [this](ScreenId id) { return program_.shell.Find(id)->isHidden(); });
  return visible;
}

app::Screen& User::Screen() const {
  const Screens visible = Visible();
  if (visible.size() != 1) qFatal("%d screens are visible", static_cast<int>(visible.size()));
  return *program_.shell.Find(visible.front());
}

void User::Click(const QString& name) const { ClickOn(Find(name)); }

void User::Press(Qt::Key key) const {
  if (!QTest::qWaitForWindowActive(&Screen())) qFatal("The visible screen is not the active one");
  QTest::keyClick(Screen().windowHandle(), key);
  DestroyUnloadedScreens();
}

void User::CloseWindow() const {
  Screen().windowHandle()->close();
  DestroyUnloadedScreens();
}

QStringList User::ClickAndAnswer(const QString& name, const QString& answers) const {
  QStringList asked;
  WhileAnswering(
      [&](QMessageBox& box) {
        // The number of boxes already answered is the index of this one: "+-" gives "Да" to the
        // first and "Нет" to the second. A box beyond the end of the string gets "Нет".
        const bool yes = answers.mid(asked.size(), 1) == "+";
        asked.append(QString("[%1] %2").arg(box.windowTitle(), box.text()));
        Answer(box, yes ? "Да" : "Нет");
      },
      [&] { Click(name); });
  return asked;
}

QStringList User::KeyboardOrder() const {
  QStringList names;
  // Stops at the first name seen before: a focus going A, B, A gives A and B. Some control must
  // have the focus from the start.
  while (!names.contains(Screen().focusWidget()->objectName())) {
    names.append(Screen().focusWidget()->objectName());
    Press(Qt::Key_Tab);
  }
  return names;
}

QWidget& User::FindWidget(const QString& name) const {
  // The first match wins, and a caption must match whole, blanks included.
  for (QWidget* widget : Screen().findChildren<QWidget*>()) {
    if (widget->objectName() == name || Caption(*widget) == name) return *widget;
  }
  qFatal("%s has no control %s", qUtf8Printable(Screen().objectName()), qUtf8Printable(name));
}
