/*
 * Sets the look that the whole program shares, and colours single widgets. ApplyLook() works on
 * the application object, which must already exist. The colour helpers change one role in a copy
 * of the widget's palette and hand the copy back, so its other roles stay as they were.
 */
#include "ui/look.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QTranslator>
#include <QWidget>

#include "ui/font.h"

namespace ui {
namespace {

// The only words of Qt's own that the program shows are those of its context menus.
class RussianMenus : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The words come from translate() and not from a loaded file, so the base class would report an
  // empty translator.
  bool isEmpty() const override { return false; }

  QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    // The keys must match Qt's source texts to the letter, ampersands included. The context is
    // ignored, so equal texts get the same translation wherever they appear.
    static const QHash<QByteArray, QString> kWords = {
        {"&Undo", "&Отменить"},
        {"&Redo", "&Повторить"},
        {"Cu&t", "Вы&резать"},
        {"&Copy", "&Копировать"},
        {"Copy &Link Location", "Копировать &адрес ссылки"},
        {"&Paste", "В&ставить"},
        {"Delete", "Удалить"},
        {"Select All", "Выделить всё"},
        {"Scroll here", "Прокрутить сюда"},
        {"Top", "В начало"},
        {"Bottom", "В конец"},
        {"Left edge", "К левому краю"},
        {"Right edge", "К правому краю"},
        {"Page up", "На страницу вверх"},
        {"Page down", "На страницу вниз"},
        {"Page left", "На страницу влево"},
        {"Page right", "На страницу вправо"},
        {"Scroll up", "Прокрутить вверх"},
        {"Scroll down", "Прокрутить вниз"},
        {"Scroll left", "Прокрутить влево"},
        {"Scroll right", "Прокрутить вправо"},
    };
    // For a text outside the table this is a null string, on which Qt falls back to another
    // translator or to the source text.
    return kWords.value(source);
  }
};

QPalette StandardPalette() {
  const QColor face = ToQColor(kButtonFace);
  const QColor text = ToQColor(kButtonText);
  const QColor shade(160, 160, 160);
  const QColor grey_text(109, 109, 109);

  // The order is window text, button, light, dark, mid, text, bright text, base, window. Some
  // roles that this constructor does not take are set below.
  QPalette palette(text, face, Qt::white, shade, shade, text, Qt::white, Qt::white, face);
  palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
  palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
  palette.setColor(QPalette::HighlightedText, ToQColor(kHighlightedText));
  palette.setColor(QPalette::Link, QColor(0, 102, 204));
  // Only the Disabled group turns grey; active and inactive widgets keep black text.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, grey_text);
  }
  return palette;
}

void SetColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(colour));
  widget.setPalette(palette);
}

}  // namespace

void ApplyLook() {
  // Fusion is built into Qt everywhere and, unlike the native styles, obeys the whole palette.
  QApplication::setStyle("Fusion");
  QApplication::setPalette(StandardPalette());
  // A default Font is regular at 8.25 points, which ToQFont() turns into 11 pixels.
  QApplication::setFont(ToQFont({}));
  // installTranslator() takes no ownership, so the application is made the parent and deletes the
  // translator.
  QApplication::installTranslator(new RussianMenus(qApp));
}

void SetBackColour(QWidget& widget, Colour colour) {
  SetColour(widget, widget.backgroundRole(), colour);
  // A colour in the palette alone would not make a label paint its background.
  widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, Colour colour) {
  // Labels draw with WindowText. A control that draws with Text or ButtonText would not change.
  SetColour(widget, QPalette::WindowText, colour);
}

void DrawFocusMark(QPainter& painter, const QWidget& control) {
  if (!control.hasFocus()) return;
  constexpr qreal kInset = 3.5;  // The half puts the line on whole pixels.
  QPen dots(ToQColor(kButtonText), 1, Qt::CustomDashLine, Qt::FlatCap);
  // Dashes are counted in pen widths, so this is one pixel drawn and one left blank. The flat cap
  // matters: a square one would fill the blanks.
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  // On a control of 100 by 30 the frame runs from (3.5, 3.5) to (96.5, 26.5).
  painter.drawRect(QRectF(control.rect()).adjusted(kInset, kInset, -kInset, -kInset));
}

}  // namespace ui
