/*
 * Checks which keys and closings may answer the yes/no box. Ask opens the real modal box, runs
 * `answer` from a timer while AskYesNo is blocked, and returns what AskYesNo returned, so the
 * tests judge by that bool.
 */
#include "ui/ask_yes_no.h"

#include <QWindow>

#include "support/user.h"

namespace {

bool Ask(const std::function<void(QMessageBox&)>& answer) {
  bool yes = false;
  WhileAnswering(answer, [&yes] { yes = ui::AskYesNo("Горит?", "Вопрос", nullptr); });
  return yes;
}

void Type(QMessageBox& box, const std::vector<Qt::Key>& keys) {
  QVERIFY(QTest::qWaitForWindowActive(&box));
  for (const Qt::Key key : keys) QTest::keyClick(box.windowHandle(), key);
}

}  // namespace

class AskYesNoTest : public QObject {
  Q_OBJECT

 private slots:
  void EnterAnswersWithTheFocusedButton() {
    QVERIFY(Ask([](QMessageBox& box) { Type(box, {Qt::Key_Return}); }));
    QVERIFY(!Ask([](QMessageBox& box) { Type(box, {Qt::Key_Tab, Qt::Key_Return}); }));
  }

  void EnterThatIsStillHeldDoesNotAnswer() {
    QVERIFY(!Ask([](QMessageBox& box) {
      QVERIFY(QTest::qWaitForWindowActive(&box));
      QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, /*autorep=*/true);
      QCoreApplication::sendEvent(box.focusWidget(), &held);
      // If the repeated key was ignored, the box is still open and "Нет" makes Ask return false.
      // Had it pressed the focused "Да", Ask would return true and the test would fail.
      if (box.isVisible()) Answer(box, "Нет");
    }));
  }

  void ThereIsNoThirdAnswer() {
    QVERIFY(Ask([](QMessageBox& box) {
      Type(box, {Qt::Key_Escape});
      box.windowHandle()->close();
      // Escape would press its button with an animation, which starts by pushing it down.
      const bool untouched =
          box.isVisible() && std::ranges::none_of(box.buttons(), &QAbstractButton::isDown);
      Answer(box, untouched ? "Да" : "Нет");
    }));
  }
};

QTEST_MAIN(AskYesNoTest)
#include "ask_yes_no_test.moc"
