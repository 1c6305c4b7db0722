#pragma once

#include <QTextBrowser>

namespace ui {

// Shows local HTML pages, in UTF-8 or windows-1251, and follows their links to pages and pictures.
// It opens no network connection and starts no program. A page that cannot be read shows as a
// notice.
class HtmlView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HtmlView(QWidget* parent);

  // Reads the page anew, and shows it from its top.
  void Navigate(const QString& path);

  QVariant loadResource(int type, const QUrl& url) override;

 private:
  // The server whose share holds the pages; empty if they are on this machine.
  QString server_;
};

}  // namespace ui
