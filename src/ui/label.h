#pragma once

#include <QLabel>

#include "ui/colour.h"
#include "ui/font.h"

namespace ui {

struct TextStyle {
  Font font = {};
  Colour colour = kButtonText;
  Qt::AlignmentFlag alignment = Qt::AlignLeft;
};

constexpr TextStyle Centred(Font font, Colour colour) { return {font, colour, Qt::AlignHCenter}; }

// Plain text from the top of a box, over whatever lies below. It never takes the focus.
class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent);

  // Wraps to the label's present width.
  void SetCaption(const QString& caption, const TextStyle& style);
  const QString& caption() const { return caption_; }

 signals:
  // Anywhere in the box, beside the text too.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  bool pressed_ = false;
};

}  // namespace ui
