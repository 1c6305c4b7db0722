#include "support/user.h"

class ReferenceTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryLinkOpensItsArticleAndComesBack() {
    const User user;
    user.Click("Информация");
    const QWidget* index = &user.Screen();
    int form = 3;
    for (const QString& link :
         QStringList{" Хлопок", "Шерсть", "Вискозное волокно", "Ацетатное волокно", "Нитрон",
                     "Хлорин", "Лавсан", "Капрон"}) {
      ClickAt(user.Find(link), {1, 23});  // In the box, but off the text.
      QCOMPARE(user.Loaded(), (Screens{ScreenId::Form2, Form(form++)}));
      QCOMPARE(user.Screen().windowTitle(), link.trimmed());
      QCOMPARE(user.KeyboardOrder(), QStringList{"Command1"});

      user.Click("Вернуться к выбору");
      QCOMPARE(user.Loaded(), Screens{ScreenId::Form2});
      QCOMPARE(&user.Screen(), index);
    }
  }

  void ClosingAnArticleBringsBackTheIndex() {
    const User user;
    user.Click("Информация");
    user.Click("Лавсан");
    user.CloseWindow();
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form2});
    QCOMPARE(user.Visible(), Screens{ScreenId::Form2});
    QVERIFY(!user.ended());
  }

  void ClickOnATextDoesNothing() {
    const User user;
    user.Click("Информация");
    for (const auto* label : {"Label1", "Label2", "Label3"}) user.Click(label);
    user.Click("Шерсть");
    user.Click("Label1");
    QCOMPARE(user.Find<ui::Label>("Label1").caption(), app::LongText("wool.txt"));
  }
};

QTEST_MAIN(ReferenceTest)
#include "reference_test.moc"
