#include "ui/font.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace ui {

QFont ToQFont(const Font& font) {
  // The boxes leave next to no margin, so the stand-ins for a missing face are named, not left to
  // the platform.
  QFont made(font.face == Face::Serif ? QStringList{"Times New Roman", "Liberation Serif"}
                                      : QStringList{"MS Sans Serif", "Liberation Sans", "Arial"});
  made.setWeight(font.weight);
  made.setLetterSpacing(QFont::AbsoluteSpacing, font.letter_spacing);
  // Points at 96 dpi, outlines only, and no hinting across: text then scales exactly as its box
  // does, and stays sharp.
  made.setPixelSize(qRound(font.points * 96 / 72));
  made.setStyleStrategy(QFont::ForceOutline);
  made.setHintingPreference(QFont::PreferVerticalHinting);
  return made;
}

QString WrapAtBlanks(const QString& text, const QFont& font, int width) {
  static const QRegularExpression kBlanksAndWord(" *[^ ]+");
  const QFontMetricsF metrics(font);
  QStringList lines;
  for (const QString& paragraph : text.split("\r\n")) {
    QString line;
    for (const QRegularExpressionMatch& match : kBlanksAndWord.globalMatch(paragraph)) {
      const QString word = match.captured();
      if (line.isEmpty() || metrics.horizontalAdvance(line + word) <= width) {
        line += word;
      } else {
        lines.append(std::exchange(line, word.trimmed()));
      }
    }
    lines.append(line);
  }
  return lines.join('\n');
}

}  // namespace ui
