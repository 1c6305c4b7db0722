#pragma once

#include <QFont>
#include <QString>

namespace ui {

enum class Face { SansSerif, Serif };

struct Font {
  double points = 8.25;
  QFont::Weight weight = QFont::Normal;
  Face face = Face::SansSerif;
  double letter_spacing = 0;  // In pixels.
};

constexpr Font Regular(double points) { return {points, QFont::Normal}; }
constexpr Font Bold(double points) { return {points, QFont::Bold}; }

QFont ToQFont(const Font& font);

// Breaks `text` into lines, parted by '\n', at its CR LF pairs and at blanks. Qt's own wrapping
// would also break at a dash or a slash, and so tear "130–140" or "г/см" apart.
QString WrapAtBlanks(const QString& text, const QFont& font, int width);

}  // namespace ui
