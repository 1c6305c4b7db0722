/*
 * Checks the look the program imposes on its widgets: light colours, Russian context menus,
 * wrapping at blanks, plain captions and pictures uncovered by a larger window. initTestCase sets
 * a dark palette and then applies the look once, and the tests share that application-wide state.
 */
#include "ui/look.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "ui/font.h"
#include "ui/image_box.h"
#include "ui/label.h"
#include "ui/window.h"

namespace {

QStringList ContextMenuOf(QWidget& widget) {
  QStringList captions;
  // Queued before the event is sent, because a menu that runs its own loop would not return until
  // closed. If the menu returns at once, processEvents below fires the timer instead, before
  // `captions` goes out of scope.
  QTimer::singleShot(0, [&captions] {
    QWidget* menu = QApplication::activePopupWidget();
    // A tab separates the caption from its shortcut, whose Latin letters would upset the check for
    // Russian.
    for (const QAction* action : menu->actions())
      captions.append(action->text().section('\t', 0, 0));
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
  QApplication::sendEvent(&widget, &event);
  QApplication::processEvents();
  return captions;
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    ui::ApplyLook();
  }

  void DarkDesktopDoesNotShowThrough() {
    const QPalette palette = QLineEdit().palette();
    QCOMPARE(palette.color(QPalette::Base), Qt::white);
    QCOMPARE(palette.color(QPalette::Text), Qt::black);
    QCOMPARE(palette.color(QPalette::ButtonText), Qt::black);
  }

  void ContextMenusAreRussian() {
    QLineEdit edit;
    QTextBrowser browser;
    QScrollBar down(Qt::Vertical);
    QScrollBar across(Qt::Horizontal);
    for (QWidget* widget : QWidgetList{&edit, browser.viewport(), &down, &across}) {
      const QStringList captions = ContextMenuOf(*widget);
      QVERIFY(!captions.isEmpty());
      QCOMPARE(captions.filter(QRegularExpression("[A-Za-z]")), QStringList());
    }
  }

  void TextWrapsOnlyAtBlanksAndBreaks() {
    const QFont font = ui::ToQFont({});
    // Wide enough for "bb-" to stay on the first line, so a break at the hyphen would show.
    // "bb-cc/dd-ee" is wider than this and still must not be split.
    const int width = QFontMetrics(font).horizontalAdvance("  aa  bb-") + 2;
    QCOMPARE(ui::WrapAtBlanks("  aa  bb  cc\r\n\r\n  aa  bb-cc/dd-ee", font, width),
             "  aa  bb\ncc\n\n  aa\nbb-cc/dd-ee");
  }

  void CaptionIsNeverTakenForHtml() {
    ui::Label label(nullptr);
    label.SetCaption("<b></b>", {});
    // Read as HTML, the caption would be empty and the hint narrower than these characters.
    QCOMPARE_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance("<b></b>"));
  }

  void LargerWindowUncoversMoreOfThePicture() {
    const QString file = ":/pictures/KapronPhoto1.jpg";
    const QImage picture(file);
    QWidget window;
    // Positions are given at 15 units to the pixel, so the picture starts 8 pixels above the
    // window. A 900 by 500 window therefore shows its rows 8 to 507.
    ui::Add<ui::ImageBox>(window, "Image1", {0, -8 * 15, 1200 * 15, 626 * 15}, file);
    for (const QSize size : {QSize(200, 150), QSize(900, 500)}) {
      window.resize(size);
      QCOMPARE(window.grab().toImage().convertToFormat(picture.format()),
               picture.copy(QRect({0, 8}, size)));
    }
  }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
