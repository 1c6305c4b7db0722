/*
 * Checks the help viewer on real files: encodings, links, anchors, pictures, unreadable pages,
 * foreign addresses and random bytes. Tests write their pages into a folder that init empties,
 * open them with Navigate, and judge by the plain text, the scroll position or one pixel of the
 * grabbed viewport. A new view is built before each test and each data row, so no page or scroll
 * position carries over.
 */
#include "ui/html_view.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto kNotice = "Не удалось открыть страницу";
// Qt reads this format, but cannot write it.
constexpr auto kRedGif =
    "R0lGODlhUABQAPAAAP8AAAAAACH5BAAAAAAALAAAAABQAFAAAAJYhI+py+0Po5y02ouz3rz7D4biSJbmiabqyrbu"
    "C8fyTNf2jef6zvf+DwwKh8Si8YhMKpfMpvMJjUqn1Kr1is1qt9yu9wsOi8fksvmMTqvX7Lb7DY/L53RmAQA7";

// The first thing on the page must be the link.
void FollowLink(ui::HtmlView& view) {
  // The cursor stands before the first character, so three pixels to its right lies inside the
  // link's text or picture.
  const QPoint point = view.cursorRect(QTextCursor(view.document())).center() + QPoint(3, 0);
  QVERIFY(!view.anchorAt(point).isEmpty());
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
}

bool Shows(ui::HtmlView& view, QColor colour) {
  const QImage shown = view.viewport()->grab().toImage();
  // The pictures from WriteRedPicture are 80 by 80, so this point falls inside one shown at the
  // top left, even with a page margin around it.
  return shown.pixelColor(40, 40) == colour;
}

}  // namespace

class HtmlViewTest : public QObject {
  Q_OBJECT

  QString Write(const QString& name, const QByteArray& content) const {
    // The file is closed, and so flushed, when this returns; a caller can pass the path straight
    // to Navigate.
    QFile file(folder_.filePath(name));
    if (!file.open(QFile::WriteOnly)) qFatal("Cannot write %s", qUtf8Printable(file.fileName()));
    file.write(content);
    return file.fileName();
  }

  void WriteRedPicture(const QString& name) const {
    QImage red(80, 80, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The suffix of the name chooses the format, in capitals too.
    QVERIFY(red.save(folder_.filePath(name)));
  }

  QTemporaryDir temporary_;
  // Must be declared after `temporary_`, which its initializer uses. In a URL that is not escaped,
  // '#' would start a fragment and "%41" would turn into "A".
  QDir folder_{temporary_.filePath("Кабинет №5 #1 100% %41")};
  std::unique_ptr<ui::HtmlView> view_;

 private slots:
  void init() {
    // Removing a folder that does not exist yet also succeeds, and mkpath makes `folder_` again
    // along with the subfolder.
    QVERIFY(folder_.removeRecursively() && folder_.mkpath("глава"));
    view_ = std::make_unique<ui::HtmlView>(nullptr);
    view_->resize(625, 417);
    view_->show();
  }
  void cleanup() { view_.reset(); }

  void ReadsBothEncodings_data() {
    // "Ёж № Ая" in windows-1251, one byte for each of its seven characters.
    const QByteArray in_1251 = QByteArray::fromHex("a8e620b920c0ff");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("UTF-8") << QByteArray("<meta charset=utf-8>Ёж № Ая");
    // The byte FF never occurs in valid UTF-8, so a test of the whole page for validity fails
    // here. The declaration has to decide, as the BOM does two rows below.
    QTest::newRow("UTF-8, a stray byte") << QByteArray("<meta charset=utf-8>Ёж № Ая<!-- \xFF -->");
    QTest::newRow("undeclared") << QByteArray("<p>Ёж № Ая");
    QTest::newRow("a BOM, a stray byte") << QByteArray("\uFEFFЁж № Ая<!-- \xFF -->");
    // The BOM must outrank the declared charset, which would garble the text.
    QTest::newRow("saved anew with a BOM")
        << QByteArray("\uFEFF<meta charset=windows-1251>Ёж № Ая");
    QTest::newRow("1251, undeclared") << "<p>" + in_1251;
    QTest::newRow("1251") << "<meta charset='windows-1251'>" + in_1251;
    QTest::newRow("1251, the old way")
        << R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=Windows-1251">)" +
               in_1251;
  }
  void ReadsBothEncodings() {
    QFETCH(QByteArray, page);
    view_->Navigate(Write("help.htm", page));
    QCOMPARE(view_->toPlainText(), "Ёж № Ая");
  }

  void FollowsLinksAnchorsAndPictures() {
    WriteRedPicture("глава/рис 1.png");
    Write("глава/два.htm", "<a href='../help.htm#конец'><img src='рис 1.png'></a>");
    // The 99 paragraphs make the page taller than the view, so reaching the anchor at its end must
    // move the scroll bar off zero.
    view_->Navigate(Write("help.htm", "<a href='глава/два.htm'>дальше</a>" +
                                          QByteArray("<p>текст").repeated(99) +
                                          "<p><a name='конец'>конец</a>"));
    FollowLink(*view_);
    QVERIFY(Shows(*view_, Qt::red));
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, {40, 40});
    QVERIFY(view_->toPlainText().startsWith("дальше"));
    QCOMPARE_GT(view_->verticalScrollBar()->value(), 0);
  }

  void LinkToAPictureShowsIt() {
    WriteRedPicture("рис 1.png");
    WriteRedPicture("рис 2.JPG");
    Write("рис 3.gif", QByteArray::fromBase64(kRedGif));
    for (const QByteArray name : {"рис 1.png", "рис 2.JPG", "рис 3.gif"}) {
      view_->Navigate(Write("help.htm", "<a href='" + name + "'>рисунок</a>"));
      FollowLink(*view_);
      // A JPEG cannot hold pure red.
      QVERIFY2(Shows(*view_, name.endsWith("JPG") ? QColor(254, 0, 0) : Qt::red), name);
    }
  }

  void EveryOpeningReadsAnewFromTheTop() {
    view_->Navigate(Write("help.htm", QByteArray("<p>старое").repeated(99)));
    // Scrolled down first, so that a position kept from the old page would show. The path stays
    // the same too, so a page remembered by its address would fail.
    view_->verticalScrollBar()->setValue(300);
    view_->Navigate(Write("help.htm", QByteArray("<p>новое").repeated(99)));
    QVERIFY(view_->toPlainText().startsWith("новое"));
    QCOMPARE(view_->verticalScrollBar()->value(), 0);
  }

  void PageThatCannotBeReadIsNamed() {
    Write("пусто.htm", "");
    // A BOM and a line break alone count as an empty page.
    Write("почти пусто.htm", "\uFEFF\r\n");
    for (const auto* name : {"нет.htm", "нет.md", "пусто.htm", "почти пусто.htm", "глава"}) {
      // A readable page comes before each bad one, so the notice left by the previous name cannot
      // pass for a new one.
      view_->Navigate(Write("help.htm", "прежняя"));
      view_->Navigate(folder_.filePath(name));
      QVERIFY(view_->toPlainText().startsWith(kNotice));
      QVERIFY(view_->toPlainText().contains(QDir::toNativeSeparators(folder_.filePath(name))));
    }
  }

  // The files exist, and would be found were the scheme or the extra slashes passed over.
  void NothingIsFetchedFromAnotherMachine() {
    Write("два.htm", "вторая");
    WriteRedPicture("red.png");
    const QByteArray path = QUrl::fromLocalFile(folder_.path()).path(QUrl::FullyEncoded).toUtf8();
    // The encoded path begins with a slash of its own: "///" and "/tmp/x" make "////tmp/x". Names
    // under ".invalid" are reserved and never resolve.
    for (const char* start : {"http://host.invalid", "file://host.invalid", "file:///", "///"}) {
      const QByteArray folder = start + path;
      view_->Navigate(Write("help.htm", "<a href='" + folder + "/два.htm'>прочь</a>"));
      FollowLink(*view_);
      QVERIFY2(view_->toPlainText().startsWith(kNotice), start);

      view_->Navigate(Write("help.htm", "<img src='" + folder + "/red.png'>"));
      QVERIFY2(!Shows(*view_, Qt::red), start);
    }
  }

  void RandomBytesDoNoHarm() {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(1);
    for (int round = 0; round < 10; ++round) {
      QByteArray bytes(20'000, 0);
      std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
      view_->Navigate(Write("help.htm", bytes));
      // Grabbing makes the view lay out and paint the page, not just load it.
      view_->grab();
    }
    view_->Navigate(Write("help.htm", "снова"));
    QCOMPARE(view_->toPlainText(), "снова");
  }
};

QTEST_MAIN(HtmlViewTest)
#include "html_view_test.moc"
