#include "ui/html_view.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>

#include "ui/font.h"

namespace ui {
namespace {

constexpr int kPageMargin = 14;

// Qt knows this code page only through ICU, which its Windows build lacks.
QString FromWindows1251(const QByteArray& bytes) {
  constexpr QStringView kUpperHalf =
      u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
      u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
  static_assert(kUpperHalf.size() == 0x80);
  QString text;
  for (const char byte : bytes) {
    const auto code = static_cast<uchar>(byte);
    text += code < 0x80 ? QChar(code) : kUpperHalf[code - 0x80];
  }
  return text;
}

QString DecodePage(const QByteArray& bytes) {
  if (const auto by_byte_order_mark = QStringConverter::encodingForData(bytes)) {
    return QStringDecoder(*by_byte_order_mark).decode(bytes);
  }
  static const QRegularExpression kCharset(R"(<meta\s[^>]*charset\s*=\s*["']?\s*([\w-]+))",
                                           QRegularExpression::CaseInsensitiveOption);
  const QString declared = kCharset.match(QString::fromLatin1(bytes)).captured(1);
  const bool in_1251 = declared.isEmpty() ? !bytes.isValidUtf8() : declared.endsWith("1251");
  return in_1251 ? FromWindows1251(bytes) : QString::fromUtf8(bytes);
}

// By the first bytes of a JPEG, a PNG and a GIF.
bool IsPicture(const QByteArray& bytes) {
  return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG") ||
         bytes.startsWith("GIF8");
}

// The machine that `url` names, if any. To Windows, a path that begins with two slashes names one.
QString Server(const QUrl& url) {
  static const QRegularExpression kShare(R"(^[/\\]{2,}([^/\\]+))");
  return url.host().isEmpty() ? kShare.match(url.path()).captured(1) : url.host();
}

QImage NoPicture() {
  QImage nothing(1, 1, QImage::Format_ARGB32);
  nothing.fill(Qt::transparent);
  return nothing;
}

QString PicturePage(const QUrl& url) {
  return QString(R"(<img src="%1">)").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

QString Notice(const QUrl& url) {
  const QString name =
      url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
  return QString(
             "<h3>Не удалось открыть страницу</h3><p>%1</p>"
             "<p>Этого файла нет на компьютере, он пуст или недоступен для чтения.</p>")
      .arg(name.toHtmlEscaped());
}

}  // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
  setFont(ToQFont(Regular(10.5)));
  document()->setDocumentMargin(kPageMargin);
}

void HtmlView::Navigate(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  server_ = Server(url);
  clear();  // Else the browser keeps a page that it already has.
  setSource(url);
}

QVariant HtmlView::loadResource(int type, const QUrl& url) {
  const bool picture = type == QTextDocument::ImageResource;
  if (picture && url.scheme() == "data") return {};  // The document decodes these itself.

  const QString server = Server(url);
  const bool local =
      (url.isRelative() || url.isLocalFile()) && (server.isEmpty() || server == server_);
  // Given nothing, the document would try to open the picture itself.
  if (picture && !local) return NoPicture();

  const QByteArray bytes = local ? QTextBrowser::loadResource(type, url).toByteArray() : "";
  if (picture || type == QTextDocument::StyleSheetResource) return bytes;
  if (IsPicture(bytes)) return PicturePage(url);
  const QString page = DecodePage(bytes);
  return page.trimmed().isEmpty() ? Notice(url) : page;
}

}  // namespace ui
