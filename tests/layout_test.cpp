// What must hold on every one of the 22 screens.

#include <QStyle>

#include "support/user.h"

namespace {

// The area that each line of a label takes up, in the coordinates of its screen.
QList<QRect> LineBoxes(const ui::Label& label) {
  const QFontMetrics metrics = label.fontMetrics();
  const QStringList lines = label.text().split('\n');
  QList<QRect> boxes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // An empty line has nothing to cover, but still counts in the height of the lines below it.
    if (lines[i].isEmpty()) continue;
    const QSize size = metrics.size(0, lines[i]);
    // Only the horizontal place is kept from this; the vertical one is set next.
    QRect box = QStyle::alignedRect(Qt::LeftToRight, label.alignment(), size, label.geometry());
    box.moveBottom(label.y() + metrics.size(0, lines.first(i + 1).join('\n')).height() - 1);
    boxes.append(box);
  }
  return boxes;
}

// The part of a label that is inside its window and under no other control.
QRegion Uncovered(const ui::Label& label) {
  const QWidget* screen = label.parentWidget();
  QRegion region = label.geometry() & screen->rect();
  const auto controls = screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Children are listed from the bottom of the z-order up, so those after the label lie above it.
  for (const QWidget* above : controls.sliced(controls.indexOf(&label) + 1)) {
    // A label without a background of its own lets the text beneath show through.
    const bool transparent = qobject_cast<const ui::Label*>(above) && !above->autoFillBackground();
    if (above->isVisible() && !transparent) region -= above->geometry();
  }
  return region;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase_data() {
    QTest::addColumn<int>("form");
    // Global rows run each test once for every form.
    for (int form = 1; form <= 22; ++form) QTest::addRow("Form%d", form) << form;
  }

  void WindowHasItsPlaceAndFrame() {
    QFETCH_GLOBAL(int, form);
    const QHash<int, QRect> unusual = {{11, {196, 82, 625, 498}},
                                       {12, {196, 82, 626, 500}},
                                       {13, {197, 82, 625, 499}},
                                       {22, {196, 46, 617, 499}}};
    User user;
    user.shell().OpenScreen(Form(form));
    const QWidget& screen = user.Screen();
    // Forms that are not in the table must have the usual geometry, given here as the default.
    QTRY_COMPARE(screen.geometry(), unusual.value(form, {196, 82, 626, 499}));
    QCOMPARE(screen.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), form == 22);
    QCOMPARE(!screen.windowIcon().isNull(), form == 1);
    // An empty title is set as a single space, so it has to be trimmed before the check.
    QCOMPARE(screen.windowTitle().trimmed().isEmpty(), form == 2);
  }

  void NoTextIsCutOffOrCovered() {
    QFETCH_GLOBAL(int, form);
    User user;
    user.shell().OpenScreen(Form(form));
    for (const auto* label : user.Screen().findChildren<ui::Label*>()) {
      const QRegion uncovered = Uncovered(*label);
      for (const QRect& line : LineBoxes(*label)) {
        // Any part of the line outside the uncovered region is left over by the subtraction and
        // fails the test.
        QVERIFY2((QRegion(line) - uncovered).isEmpty(), qPrintable(label->objectName()));
      }
    }
    for (const auto* button : user.Screen().findChildren<ui::GraphicButton*>()) {
      const QSize caption = button->fontMetrics().size(0, button->WrappedCaption());
      // Leaves 2 pixels free on each side: a button of 100 by 30 has room for a caption of 96 by
      // 26.
      QVERIFY2(button->rect().adjusted(2, 2, -2, -2).contains(QRect({2, 2}, caption)),
               qPrintable(button->objectName()));
    }
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
