/*
 * Checks the tree of yes-or-no questions, first by calling Walk directly and then through the main
 * window. Outline visits every path and its result is compared with a stored text, so a changed
 * question, title or ending shows as a differing line. The window's tests feed in answers as
 * strings, "+" for yes and "-" for no, and read the lines gathered in List1.
 */
#include <QFile>

#include "support/user.h"

#ifndef Q_MOC_RUN  // moc cannot read Cyrillic identifiers.
#include "identify/question_tree.h"
#endif

namespace {

using identify::Node;

// All that can follow `answers`, as an indented outline. Every line of it takes a walk of its own.
QString Outline(const std::vector<bool>& answers = {}) {  // NOLINT(misc-no-recursion)
  QStringList asked;
  const identify::Line line =
      identify::Walk(Node::Начало, [&](const QString& question, const QString& title) {
        const auto number = static_cast<std::size_t>(asked.size());
        asked.append(QString("[%1] %2").arg(title, question));
        // Questions past the given answers get a "no", merely to let the walk finish. With answers
        // {yes}, the second question is recorded as asked[1] and the line reached is discarded.
        return number < answers.size() && answers[number];
      });
  const auto depth = std::ssize(answers);
  // Nothing was asked beyond the given answers, so they lead exactly to an end.
  if (asked.size() == depth) return line.toString() + '\n';

  QString outline = asked[depth] + '\n';
  for (const bool yes : {true, false}) {
    std::vector<bool> further = answers;
    further.push_back(yes);
    outline += QString(2 * (depth + 1), ' ') + (yes ? "да: " : "нет: ") + Outline(further);
  }
  return outline;
}

QStringList Lines(const QListWidget& list) {
  QStringList lines;
  for (int row = 0; row < list.count(); ++row) lines.append(list.item(row)->text());
  return lines;
}

}  // namespace

class IdentifyTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryEndIsReachedByItsQuestions() {
    QFile expected(QFINDTESTDATA("tree_outline.txt"));
    QVERIFY(expected.open(QFile::ReadOnly));
    const QStringList outline = Outline().split('\n');
    QCOMPARE(outline, QString(expected.readAll()).split('\n'));
    QCOMPARE(outline.filter(": Это ").size() + outline.filter(": Извините").size(), 42);
  }

  void WalkStartsAtAnyNode() {
    QStringList titles;
    const identify::Line line =
        identify::Walk(Node::Лавсан4, [&](const QString&, const QString& title) {
          titles.append(title);
          return true;
        });
    QCOMPARE(titles.join(", "), "Восьмой вопрос, девятый вопрос");
    QCOMPARE(line.toString(), "Это лавсан");
  }

  void LinesGatherInOrderUntilReset() {
    const User user;
    auto& list = user.Find<QListWidget>("List1");
    const QStringList asked = user.ClickAndAnswer("Приступить к распознаванию", "-++-++++");
    QCOMPARE(asked.size(), 8);
    QCOMPARE(asked[3], "[Четвёртый вопрос] Горит, образуя  тёмный не блестящий шарик?");
    // Selects the first line before more are added, which must neither move the selection nor, as
    // the last check on the list shows, scroll that line away from the top.
    list.setCurrentRow(0);
    // The same answers given twice must add two equal lines.
    for (const auto* answers : {"+-++++++", "+-++++++", "+++++++", "++++-++"}) {
      user.ClickAndAnswer("Приступить к распознаванию", answers);
    }
    QCOMPARE(Lines(list).join(", "), "Это шерсть, Это ацетат, Это ацетат, Это вискоза, Это Хлопок");
    QCOMPARE(list.selectedItems(), {list.item(0)});
    QCOMPARE(list.itemAt(2, 2), list.item(0));

    user.Click("Сброс");
    QCOMPARE(list.count(), 0);
  }
};

QTEST_MAIN(IdentifyTest)
#include "identify_test.moc"
