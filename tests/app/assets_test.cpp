/*
 * Compares the pictures and long texts built into the program with tables of expected values.
 * Pictures are checked for pixel size, for bytes typical of their format, and for their number and
 * total weight; texts for their opening, length and line breaks. Rows are fetched through
 * PictureFile and LongText, so a wrong name fails here just as a changed file does. The tests
 * share no state.
 */
#include "app/assets.h"

#include <QDir>
#include <QImageReader>
#include <QResource>
#include <QTest>

class AssetsTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryPictureDecodesInItsFormatAndSize() {
    // Bytes that only a file of the format holds: its start of frame, or its header.
    constexpr auto kBaseline = "ffc0001108";
    // Differs from the baseline signature only in its second byte, so a photograph saved again in
    // the other mode fails even if its size is the same.
    constexpr auto kProgressive = "ffc2001108";
    constexpr auto kGif89a = "474946383961";
    constexpr auto kIconOfTwoImages = "000001000200";
    struct Row {
      app::Picture picture;
      QSize size;
      const char* signature;
    };
    using enum app::Picture;
    const std::vector<Row> rows = {
        {ProgramIcon, {16, 16}, kIconOfTwoImages},    {ButtonSkin, {934, 676}, kGif89a},
        {BackgroundPicture, {2123, 1664}, kBaseline}, {CottonPhoto1, {534, 534}, kBaseline},
        {CottonPhoto2, {475, 320}, kProgressive},     {CottonPhoto3, {536, 455}, kBaseline},
        {WoolPhoto1, {150, 150}, kBaseline},          {WoolPhoto2, {143, 150}, kBaseline},
        {WoolPhoto3, {500, 484}, kProgressive},       {ViscosePhoto1, {455, 500}, kProgressive},
        {ViscosePhoto2, {300, 239}, kBaseline},       {ViscosePhoto3, {350, 479}, kBaseline},
        {AcetatePhoto1, {400, 245}, kProgressive},    {AcetatePhoto2, {350, 253}, kBaseline},
        {AcetatePhoto3, {625, 469}, kBaseline},       {NitronPhoto1, {180, 142}, kBaseline},
        {ChlorinPhoto1, {150, 306}, kBaseline},       {ChlorinPhoto2, {147, 110}, kBaseline},
        {LavsanPhoto1, {257, 258}, kBaseline},        {LavsanPhoto2, {862, 804}, kProgressive},
        {KapronPhoto1, {1200, 626}, kBaseline},       {KapronPhoto2, {800, 531}, kBaseline},
        {TestPicture1, {248, 186}, kBaseline},        {TestPicture2, {225, 174}, kBaseline},
        {TestPicture3, {360, 360}, kBaseline},
    };
    // The folder must hold as many entries as the table has rows, so a picture added without a row
    // fails here.
    QCOMPARE(QDir(":/pictures").count(), rows.size());

    qsizetype total = 0;
    for (const auto& [picture, size, signature] : rows) {
      const QString file = app::PictureFile(picture);
      // Undoes any compression applied to the resource, so that the signature and the total refer
      // to the file's own bytes.
      const QByteArray data = QResource(file).uncompressedData();
      // A picture that cannot be decoded gives a null image of size 0 by 0, which fails here too.
      QVERIFY2(QImage(file).size() == size, qPrintable(file));
      QVERIFY2(data.contains(QByteArray::fromHex(signature)), qPrintable(file));
      total += data.size();
    }
    // The limit is 4194304 bytes for all the pictures together.
    QCOMPARE_LT(total, 4 << 20);
  }

  void IconHasALargeImageToo() {
    QImageReader icon(app::PictureFile(app::Picture::ProgramIcon));
    // Images count from 0, and the 16 by 16 one is covered by the table above.
    QVERIFY(icon.jumpToImage(1));
    QCOMPARE(icon.read().size(), QSize(32, 32));
  }

  // An editor or Git that tidies line ends or trailing blanks shows here.
  void LongTextsAreIntact() {
    struct Row {
      QString file;
      int length;
      int breaks;
      QString opening;
    };
    const std::vector<Row> rows = {
        {"cotton.txt", 702, 17,
         "Хлопок представляет собой тонкие, короткие, мягкие пушистые волокна."},
        {"wool.txt", 1599, 10, "Шерстью называют волосяной покров овец, коз, верблюдов и"},
        {"viscose.txt", 624, 2, "Вискозные волокна - это волокна из щелочного раствора"},
        {"acetate.txt", 990, 12, "Ацетаты — соли и эфиры уксусной кислоты, например:"},
        {"nitron.txt", 604, 17,
         "Нитрон (Акриловое волокно) - синтетическое волокно, получаемое путём"},
        {"chlorin.txt", 1267, 7, "Поливинилхлоридные волокна, синтетические волокна, формуемые из"},
        {"lavsan.txt", 1039, 3, "Полиэфирное волокно - лавсан. В поперечном сечении лавсан"},
        {"kapron.txt", 974, 9,
         "Капрон - это синтетический условно нерассасывающийся (биодерградация"},
        {"nitron_description.txt", 433, 0, "Синтетическое волокно, получаемое путём формования"},
    };
    for (const auto& [file, length, breaks, opening] : rows) {
      const QString text = app::LongText(file);
      QCOMPARE(text.left(opening.size()), opening);
      // A line break counts as two characters here. If cotton.txt lost the "\r" of its 17 breaks,
      // its length would drop from 702 to 685.
      QCOMPARE(text.size(), length);
      QCOMPARE(text.count("\r\n"), breaks);
    }
  }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
