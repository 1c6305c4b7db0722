#include "ui/ask_yes_no.h"

#include <QMessageBox>

#include "ui/button.h"
#include "ui/double_click_guard.h"
#include "ui/font.h"

namespace ui {

bool AskYesNo(const QString& text, const QString& title, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                     Qt::WindowTitleHint);
  box.setTextFormat(Qt::PlainText);
  box.setFont(ToQFont(Regular(10.5)));
  // QMessageBox lets Escape and closing stand for a button that has the role of No. With no such
  // button it ignores both.
  auto* yes = new Button("Да");
  box.addButton(yes, QMessageBox::YesRole);
  box.addButton(new Button("Нет"), QMessageBox::YesRole);
  box.setDefaultButton(yes);
  DoubleClickGuard guard(box);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace ui
