/*
 * Drives the program through its windows to check the index of articles: each link must load its
 * own form beside the index, show the matching title and text, and give way to the index again by
 * button or by closing the window. Each test starts a fresh User and enters through "Информация",
 * so the tests do not depend on one another.
 */
#include "support/user.h"

class ReferenceTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryLinkOpensItsArticleAndComesBack() {
    const User user;
    user.Click("Информация");
    const QWidget* index = &user.Screen();
    const std::vector<std::pair<QString, QString>> articles = {
        {" Хлопок", "cotton.txt"},
        {"Шерсть", "wool.txt"},
        {"Вискозное волокно", "viscose.txt"},
        {"Ацетатное волокно", "acetate.txt"},
        {"Нитрон", "nitron.txt"},
        {"Хлорин", "chlorin.txt"},
        {"Лавсан", "lavsan.txt"},
        {"Капрон", "kapron.txt"},
    };
    // Forms are numbered in the table's order: " Хлопок" opens Form(3) and "Капрон", the eighth,
    // Form(10).
    int form = 3;
    for (const auto& [link, text] : articles) {
      ClickAt(user.Find(link), {1, 23});  // In the box, but off the text.
      QCOMPARE(user.Loaded(), (Screens{ScreenId::Form2, Form(form++)}));
      QCOMPARE(user.Screen().windowTitle(), link.trimmed());
      QCOMPARE(user.Find<ui::Label>("Label1").caption(), app::LongText(text));
      QCOMPARE(user.KeyboardOrder(), QStringList{"Command1"});

      user.Click("Вернуться к выбору");
      QCOMPARE(user.Loaded(), Screens{ScreenId::Form2});
      // The index stayed loaded but hidden, so the very same object must reappear.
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
