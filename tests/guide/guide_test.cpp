/*
 * Opens and closes the help panel of the main window with the mouse and the keyboard, and checks
 * what it shows. PanelState boils the panel down to one line, which the tests compare with three
 * constants: as designed, open, and closed again. The last differs from the first, so closing does
 * not restore the original look. Other tests examine the page itself, its links, and what happens
 * when it is absent.
 */
#include <QScrollBar>
#include <QTemporaryDir>

#include "support/user.h"

namespace {

// What the help panel changes, in a line.
QString PanelState(const User& user) {
  const auto& greeting = user.Find<ui::Label>("Label2");
  QStringList state = {greeting.text(), QString("%1px").arg(greeting.font().pixelSize()),
                       greeting.palette().color(QPalette::WindowText).name()};
  // Only visible controls are named, so a closed panel adds nothing to the line.
  for (const auto* name : {"WebBrowser1", "Command7"}) {
    if (user.Find(name).isVisible()) state.append(name);
  }
  return state.join(", ");
}

constexpr auto kAsDesigned = "Вас приветствует экспертная система, 24px, #f4f7fc";
constexpr auto kOpen = "Руководство пользователя, 32px, #ffffff, WebBrowser1, Command7";
constexpr auto kClosedAgain = "Вас приветствует экспертная система, 27px, #ffffff";

}  // namespace

class GuideTest : public QObject {
  Q_OBJECT

 private slots:
  void PanelGoesThroughItsThreeStates() {
    const User user;
    user.Find<QListWidget>("List1").addItem("строка");
    QCOMPARE(PanelState(user), kAsDesigned);
    user.Click("Помощь");
    QCOMPARE(PanelState(user), kOpen);

    user.Click("Тест");  // Covered by the browser.
    QCOMPARE(user.Loaded(), Screens{ScreenId::Form1});

    user.Click("закрыть справку");
    QCOMPARE(PanelState(user), kClosedAgain);
    QCOMPARE(user.Find<QListWidget>("List1").count(), 1);

    auto& browser = user.Find<ui::HtmlView>("WebBrowser1");
    // Leads the browser away from the guide, to show that opening the panel loads the first page
    // again.
    browser.setSource(QUrl("другая.htm"));
    user.Click("Помощь");
    QCOMPARE(browser.source().fileName(), "help.htm");
  }

  void KeyboardScrollsAndClosesTheGuide() {
    const User user;
    user.Click("Помощь");
    user.Press(Qt::Key_PageDown);
    QCOMPARE_GT(user.Find<ui::HtmlView>("WebBrowser1").verticalScrollBar()->value(), 0);
    // Tab may stop at links inside the page before it leaves the browser. The limit of 30 keeps a
    // focus that never leaves from hanging the test.
    for (int i = 0; i < 30 && user.Find("WebBrowser1").hasFocus(); ++i) user.Press(Qt::Key_Tab);
    user.Press(Qt::Key_Return);
    QCOMPARE(PanelState(user), kClosedAgain);
    QVERIFY(user.Find("Помощь").hasFocus());
  }

  void GuideFitsThePanelAndItsLinksLeadSomewhere() {
    const User user;
    user.Click("Помощь");
    const auto& browser = user.Find<ui::HtmlView>("WebBrowser1");
    // A maximum of 0 means that there is nothing to scroll sideways.
    QCOMPARE(browser.horizontalScrollBar()->maximum(), 0);

    const QString html = browser.toHtml();
    // Without a single link, the loop below would pass having checked nothing.
    QVERIFY(html.contains("href=\"#"));
    for (const auto& link : QRegularExpression("href=\"#(\\w+)").globalMatch(html)) {
      QVERIFY2(html.contains("name=\"" + link.captured(1) + '"'), qPrintable(link.captured()));
    }
  }

  void PanelWorksWithoutItsPage() {
    const QTemporaryDir empty;
    // The program gets an empty folder, so the page is not found; the panel still opens, and its
    // text names the page.
    const User user(empty.path());
    user.Click("Помощь");
    QCOMPARE(PanelState(user), kOpen);
    QVERIFY(user.Find<ui::HtmlView>("WebBrowser1").toPlainText().contains("help.htm"));
    user.Click("закрыть справку");
    QCOMPARE(PanelState(user), kClosedAgain);
  }
};

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
