/*
 * Takes the ten-question test as a user would and checks its score, its mark and its screens. Do
 * turns a short string of steps into clicks on one question; TakeTest repeats that for all ten,
 * moves on after each and returns the mark from the last screen. The score belongs to the program
 * and not to a screen, so several tests look at it after going back to the main window. Questions
 * are numbered from 0 here, and stand on Form11 to Form20.
 */
#include <QLineEdit>
#include <QRadioButton>

#include "support/user.h"
#include "ui/image_box.h"

namespace {

// Indexed by question number. The entries are used to find the options by caption, so they must
// match the text on screen, leading blanks included.
const QStringList kRightAnswers = {
    "Белый или синий цвет", "Нитрон",     "Хлорин", "Лавсан", "  Лавсан", "Вискоза", "Ацетаты",
    "Капроновое",           "Лавсановое", "Хлорин"};

// Does `steps` on question `number`: 'r' chooses the right option, 'w' a wrong one, 'c' confirms.
void Do(const User& user, int number, const QString& steps) {
  const bool first_is_right = user.Find(kRightAnswers[number]).objectName() == "Option1";
  for (const QChar step : steps) {
    if (step == 'r') user.Click(kRightAnswers[number]);
    // Any option but the right one will do: Option1, or Option2 where Option1 is right.
    if (step == 'w') user.Click(first_is_right ? "Option2" : "Option1");
    if (step == 'c') user.Click("Подтвердить ответ");
  }
}

// Takes the test from the main window to the results, and returns the mark shown.
QString TakeTest(const User& user, const std::function<QString(int)>& steps) {
  user.Click("Тест");
  for (int number = 0; number < 10; ++number) {
    Do(user, number, steps(number));
    user.Click("Далее");
  }
  user.Click("Узнать результат");
  return user.Find<QLineEdit>("Text1").text();
}

}  // namespace

class QuizTest : public QObject {
  Q_OBJECT

 private slots:
  // In one sitting and from the best down, so that a point left over from a run would show.
  void MarksAtTheBoundaries() {
    const User user;
    // Covers both ends of the marks "4" and "3": 9 and 8 points, then 7 and 6. A score that was
    // not cleared after the first run would give 10 + 9 = 19 in the second.
    const std::vector<std::pair<int, QString>> marks = {{10, "5"}, {9, "4"}, {8, "4"}, {7, "3"},
                                                        {6, "3"},  {5, "2"}, {0, "2"}};
    for (const auto& [points, mark] : marks) {
      // For 7 points, questions 0 to 6 are answered rightly and 7 to 9 wrongly.
      QCOMPARE(TakeTest(user, [right = points](int n) { return n < right ? "rc" : "wc"; }), mark);
      user.Click("На главную");
      QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});
      QCOMPARE(user.points(), points);
    }
  }

  void AnswerConfirmedLastCountsOnce_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("points");
    QTest::newRow("right, twice") << "rcc" << 10;
    QTest::newRow("wrong, then right") << "wcrc" << 10;
    // The second confirm must take back the point that the first one gave.
    QTest::newRow("right, then wrong") << "rcwc" << 0;
    // Only a confirm counts, so the later choice changes nothing.
    QTest::newRow("changed to wrong, not confirmed") << "rcw" << 10;
    QTest::newRow("changed to right, not confirmed") << "wcr" << 0;
    QTest::newRow("nothing chosen") << "c" << 0;
  }
  void AnswerConfirmedLastCountsOnce() {
    QFETCH(QString, steps);
    QFETCH(int, points);
    const User user;
    // The same steps are done on all ten questions, so the score is either 10 or 0, and the mark
    // "5" or "2".
    QCOMPARE(TakeTest(user, [&steps](int) { return steps; }), points == 10 ? "5" : "2");
    QCOMPARE(user.points(), points);
  }

  void FirstConfirmStartsTheScoreAfresh() {
    const User user;
    TakeTest(user, [](int) { return "rc"; });
    user.Click("На главную");
    user.Click("Тест");
    // Opening the test again keeps the old score; it is cleared by the first confirm on the first
    // question, which then adds its own point.
    QCOMPARE(user.points(), 10);
    Do(user, 0, "rc");
    QCOMPARE(user.points(), 1);
  }

  void QuestionsComeInOrderUnansweredAndWaitForAConfirm() {
    const QStringList topics = {"хирургического", "формования",   "фильтровальных", "терефталат",
                                "Плотность",      "ксантогената", "уксусной",       "на фотографии",
                                "на фотографии",  "бельё"};
    const User user;
    user.Click("Тест");
    for (int form = 11; form <= 20; ++form) {
      const QString prompt = user.Screen().findChild<ui::Label*>()->caption();
      QVERIFY2(prompt.contains(topics[form - 11]), qUtf8Printable(prompt));
      QCOMPARE(user.Screen().focusWidget()->objectName(), "Option1");
      user.Click("Далее");
      // Nothing has been confirmed yet, so the click must not lead on.
      QCOMPARE(user.Visible(), Screens{Form(form)});

      // Confirming with no option chosen is enough to let the user go on.
      user.Click("Подтвердить ответ");
      // Clicking has moved the focus, and the order is to be read from the first option.
      user.Find("Option1").setFocus();
      QCOMPARE(user.KeyboardOrder().join(' '), "Option1 Option2 Option3 Option4 Command1 Command2");
      // Form13 has the two button names the other way round, so the buttons are found by caption
      // throughout.
      QCOMPARE(user.Find("Далее").objectName(), form == 13 ? "Command1" : "Command2");
      QVERIFY(std::ranges::none_of(user.Screen().findChildren<QRadioButton*>(),
                                   &QRadioButton::isChecked));
      user.Click("Далее");
      // The question just left is unloaded, not hidden. After Form20 comes Form21, with the
      // result.
      QCOMPARE(user.Loaded(), Screens{Form(form + 1)});
    }
    QCOMPARE(user.KeyboardOrder().join(' '), "Command1 Text1 Command2");
  }

  // These two ask only what the photograph shows, so it must be one of the right answer's article.
  void PhotographQuestionsShowWhatTheirArticlesDo() {
    const auto pictures = [](ScreenId id) {
      User user;
      user.shell().SwitchToScreen(id);
      QSet<QString> files;
      for (const auto* box : user.Screen().findChildren<ui::ImageBox*>()) files << box->file();
      return files;
    };
    // Given a set, contains() asks whether all of it is included; the article may show further
    // pictures.
    QVERIFY(pictures(ScreenId::Form10).contains(pictures(ScreenId::Form18)));
    QVERIFY(pictures(ScreenId::Form9).contains(pictures(ScreenId::Form19)));
  }

  void OptionsAndButtonsArePaintedInTheirOwnColours() {
    const User user;
    user.Click("Тест");
    const QImage screen = user.Screen().grab().toImage();
    QCOMPARE(screen.pixelColor(150, 340), QColor(0, 0, 255));
    QCOMPARE(screen.pixelColor(240, 150), QColor(128, 255, 255));
    // Beside the caption of the disabled "Далее": pale yarn, not the deep blue behind it.
    QCOMPARE_GT(screen.pixelColor(90, 427).lightness(), 160);
  }

  void WholeTestFromTheKeyboard() {
    const User user;
    const auto tab_to_and_press = [&user](const QString& caption) {
      const QWidget* control = &user.Find(caption);
      // Seven presses are enough to go round the main window, which has the most controls of the
      // screens passed here.
      for (int i = 0; i < 7 && user.Screen().focusWidget() != control; ++i) user.Press(Qt::Key_Tab);
      user.Press(Qt::Key_Space);
    };
    tab_to_and_press("Тест");
    for (const QString& answer : kRightAnswers) {
      for (const QString& caption : QStringList{answer, "Подтвердить ответ", "Далее"}) {
        tab_to_and_press(caption);
      }
    }
    auto& mark = user.Find<QLineEdit>("Text1");
    QCOMPARE(mark.text(), "");
    // Typed text must stay until the result is asked for, and then be replaced by the mark.
    QTest::keyClicks(&mark, "12");
    QCOMPARE(mark.text(), "12");
    user.Press(Qt::Key_Return);
    QCOMPARE(mark.text(), "5");
  }

  void OptionIsChosenByAnArrowKeyOrAClickAnywhereInItsBox() {
    const User user;
    user.Click("Тест");
    // The focus is on Option1 with nothing chosen, so one press must both move to Option2 and
    // choose it.
    user.Press(Qt::Key_Down);
    QVERIFY(user.Find<QRadioButton>("Option2").isChecked());

    auto& option = user.Find<QRadioButton>("Option3");
    // The last pixel inside the box, away from the circle and the caption.
    ClickAt(option, option.rect().bottomRight());
    QVERIFY(option.isChecked());
  }
};

QTEST_MAIN(QuizTest)
#include "quiz_test.moc"
