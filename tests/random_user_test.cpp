// A user who clicks and types at random. Set PRYAZHEVED_SEED to meet another one.

#include <QApplication>
#include <QRandomGenerator>
#include <QWindow>
#include <set>

#include "support/user.h"

namespace {

constexpr int kSteps = 6000;
// Tab stands here twice, so it is drawn twice as often as any other key.
constexpr std::array kKeys = {Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                              Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,
                              Qt::Key_Left,   Qt::Key_Right,  Qt::Key_End,     Qt::Key_7};

template <typename Choices>
auto Pick(QRandomGenerator& random, const Choices& choices) {
  // bounded(n) gives 0 to n - 1, so `choices` must not be empty.
  return *std::next(choices.begin(), random.bounded(static_cast<int>(choices.size())));
}

void ActAtRandom(QWidget& window, QRandomGenerator& random) {
  // Buttons stand in the list twice more, or the far end of the test would seldom be reached.
  QWidgetList targets = window.findChildren<QWidget*>();
  // A window with 5 widgets, one of them a button, gives 7 entries, 3 of which are that button.
  for (QWidget* button : window.findChildren<QPushButton*>()) targets << button << button;
  const QWidget* target = Pick(random, targets);
  const QPoint middle = target->mapTo(&window, target->rect().center());
  const QPoint anywhere(random.bounded(1, window.width()), random.bounded(1, window.height()));
  // bounded(8) is 0 once in eight times, and then the point is random. It is also random if the
  // middle of the target lies outside the window.
  const QPoint point = window.rect().contains(middle) && random.bounded(8) ? middle : anywhere;

  // Out of 100 throws, on average 1 closes the window, 29 press a key, 15 double-click and 55
  // click once.
  const int dice = random.bounded(100);
  if (dice < 1) {
    window.windowHandle()->close();
  } else if (dice < 30) {
    QTest::keyClick(window.windowHandle(), Pick(random, kKeys));
  } else if (dice < 45) {
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, point);
  } else {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
  }
}

qsizetype LivingScreens() {
  // Hidden windows count too, which is why the result is compared with the loaded screens and not
  // the visible ones.
  return std::ranges::count_if(QApplication::topLevelWidgets(),
                               [](QWidget* window) { return qobject_cast<ui::Window*>(window); });
}

}  // namespace

class RandomUserTest : public QObject {
  Q_OBJECT

 private slots:
  // The seed is the row's name, so that every failure shows it.
  void ProgramStaysSound_data() {
    // Without the variable the seed is 0, so ordinary runs all draw the same numbers.
    const int seed = qEnvironmentVariableIntValue("PRYAZHEVED_SEED");
    QTest::addColumn<int>("seed");
    QTest::addRow("seed %d", seed) << seed;
  }
  void ProgramStaysSound() {
    QFETCH(int, seed);
    qInfo("seed %d", seed);  // For a crash, which prints no row.
    QRandomGenerator random(static_cast<quint32>(seed));
    std::set<ScreenId> seen;
    std::optional<User> user;
    for (int step = 0; step < kSteps; ++step) {
      // Once the program has ended, the walk goes on with a new one and the same random sequence.
      if (!user || user->ended()) user.emplace();
      // An action may bring up a message box, which is then answered at random as well.
      WhileAnswering([&](QMessageBox& box) { ActAtRandom(box, random); },
                     [&] { ActAtRandom(user->Screen(), random); });
      // Has to come before the windows are counted, or screens already unloaded could still be
      // among them.
      DestroyUnloadedScreens();

      QCOMPARE(std::ssize(user->Visible()), user->ended() ? 0 : 1);
      QCOMPARE_LE(std::ssize(user->Loaded()), 2);
      // More windows than loaded screens would mean one left behind; fewer, one destroyed too
      // early.
      QCOMPARE(LivingScreens(), std::ssize(user->Loaded()));
      for (const ScreenId id : user->Visible()) seen.insert(id);
    }
    // Nothing that a user clicks or types may open Form22.
    QVERIFY(!seen.contains(ScreenId::Form22));
    QVERIFY2(seen.contains(ScreenId::Form21), "The user never got through the test");
  }
};

QTEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
