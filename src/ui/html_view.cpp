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
  static const QRegularExpression kDeclares1251(
      R"(<meta\s[^>]*charset\s*=\s*["']?\s*(windows-|cp-?)1251)",
      QRegularExpression::CaseInsensitiveOption);
  const auto by_byte_order_mark = QStringConverter::encodingForData(bytes);
  if (!by_byte_order_mark && QString::fromLatin1(bytes).contains(kDeclares1251)) {
    return FromWindows1251(bytes);
  }
  return QStringDecoder(by_byte_order_mark.value_or(QStringConverter::Utf8)).decode(bytes);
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
  host_ = url.host();
  clear();  // Else the browser keeps a page that it already has.
  setSource(url);
}

QVariant HtmlView::loadResource(int type, const QUrl& url) {
  if (url.scheme() == "data") return {};  // The document decodes these itself.
  const bool local = url.host().isEmpty() ? url.isRelative() || url.isLocalFile()
                                          : url.isLocalFile() && url.host() == host_;
  const QByteArray bytes = local ? QTextBrowser::loadResource(type, url).toByteArray() : "";
  if (type != QTextDocument::HtmlResource) return bytes;
  return bytes.isEmpty() ? Notice(url) : DecodePage(bytes);
}

}  // namespace ui
