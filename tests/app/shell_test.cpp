/*
 * Plays a user who opens, closes and leaves screens, and checks which of them are loaded and which
 * is visible. A loaded screen may be hidden behind the one it opened, and then comes back as it
 * was; an unloaded one is destroyed and later built anew. Each scenario starts from a fresh User
 * on the main window, and a few go straight to the shell to reach screens more directly.
 */
#include <QPointer>
#include <QWindow>

#include "support/user.h"

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsAtTheMainWindow() {
    const User user;
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});
    QCOMPARE(user.KeyboardOrder().join(' '),
             "Command1 Command2 List1 Command4 Command5 Command3 Command6");
  }

  void EnterAndSpacePressTheFocusedButton() {
    const User user;
    user.Press(Qt::Key_Return);
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form2});
    user.Press(Qt::Key_Space);
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});

    // A press that repeats because the key is held down must not count as another press, or
    // holding Enter would run through one screen after another.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, /*autorep=*/true);
    QCoreApplication::sendEvent(user.Screen().focusWidget(), &held);
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});
  }

  void HiddenScreenKeepsItsStateAndPlace() {
    const User user;
    const QRect moved(240, 130, 700, 520);
    // Taken before the window is resized, to show that the controls do not move with its size.
    const QRect button = user.Find("Выход").geometry();
    user.Screen().setGeometry(moved);
    user.Find<QListWidget>("List1").addItem("строка");

    user.Click("Тест");
    QCOMPARE(user.Loaded(), (Screens{ScreenId::Form1, ScreenId::Form11}));
    QCOMPARE(user.Visible(), Screens{ScreenId::Form11});

    user.CloseWindow();
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});
    // The window system may apply a geometry late, so the comparison is retried for a while.
    QTRY_COMPARE(user.Screen().geometry(), moved);
    QCOMPARE(user.Find("Выход").geometry(), button);
    QCOMPARE(user.Find<QListWidget>("List1").count(), 1);
    QVERIFY(!user.ended());
  }

  void UnloadedScreenIsDestroyedAndBuiltAfresh() {
    const User user;
    // Becomes null by itself when the widget is destroyed, so the check below never touches a dead
    // object.
    const QPointer<QWidget> first = &user.Screen();
    first->setGeometry(240, 130, 700, 520);
    user.Find<QListWidget>("List1").addItem("строка");
    // Opening and closing the help leaves Label2 with another font size, which a rebuilt screen
    // must not inherit.
    user.Click("Помощь");
    user.Click("закрыть справку");

    user.Click("Информация");
    QVERIFY(first.isNull());
    user.Click("На главную");
    // The usual client area in pixels, at 15 twips each: 2940 / 15 = 196, 1230 / 15 = 82, 9390 /
    // 15 = 626 and 7485 / 15 = 499.
    QTRY_COMPARE(user.Screen().geometry(), QRect(196, 82, 626, 499));
    QCOMPARE(user.Find<QListWidget>("List1").count(), 0);
    QCOMPARE(user.Find("Label2").font().pixelSize(), 24);
    QVERIFY(!user.ended());
  }

  void SwitchingLeavesTheGuideWindowAlone() {
    User user;
    user.shell().OpenScreen(ScreenId::Form22);
    user.shell().OpenScreen(ScreenId::Form3);
    user.shell().SwitchToScreen(ScreenId::Form2);
    // Form1 and Form3 are unloaded by the switch; only Form22 outlives it.
    QCOMPARE(user.Loaded(), (Screens{ScreenId::Form2, ScreenId::Form22}));
  }

  void ClickThatArrivesAfterItsScreenIsHiddenDoesNothing() {
    const User user;
    user.Click("Информация");
    // The reference stays valid after the next click, because Form2 is then hidden and not
    // unloaded.
    QWidget& other_link = user.Find("Капрон");
    user.Click("Шерсть");
    ClickOn(other_link);
    QCOMPARE(user.Loaded(), (Screens{ScreenId::Form2, ScreenId::Form4}));
    QCOMPARE(user.Visible(), Screens{ScreenId::Form4});
  }

  void DoubleClickDoesNotActOnTheNextScreenToo() {
    const User user;
    const auto double_click = [&user](QPoint point) {
      ClickAt(user.Screen(), point);
      QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;  // QTest spaces clicks out.
      // The screen is looked up again, so this second click lands on whatever the first one has
      // opened.
      ClickAt(user.Screen(), point);
    };
    double_click({100, 370});  // "Информация", and on the index " Хлопок".
    QCOMPARE(user.Visible(), Screens{ScreenId::Form2});
    user.Click("Нитрон");
    double_click({565, 456});  // "Вернуться к выбору", and on the index "На главную".
    QCOMPARE(user.Visible(), Screens{ScreenId::Form2});
  }

  void ExitAsksFirst() {
    const User user;
    QCOMPARE(user.ClickAndAnswer("Выход", "-"),
             QStringList{"[первый вопрос] Вы уверены, что хотите завершить работу?"});
    QCOMPARE(user.Visible(), Screens{ScreenId::Form1});
    QVERIFY(!user.ended());

    user.ClickAndAnswer("Выход", "+");
    QCOMPARE(user.Loaded(), Screens{});
    QVERIFY(user.ended());
  }

  void ClosingTheOnlyLoadedScreenEndsTheProgram() {
    // A fresh User is needed for each form, since closing the window ends the program.
    for (const int form : {1, 2, 12, 20, 21}) {
      User user;
      user.shell().SwitchToScreen(Form(form));
      user.CloseWindow();
      QVERIFY2(user.ended(), qPrintable(QString::number(form)));
    }
  }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
