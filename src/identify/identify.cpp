/*
 * Binds the two buttons that work on the result list. One walks the question tree, with each
 * question asked over the main window, and appends the line that the walk ends on. The other
 * empties the list, which otherwise keeps growing, repeated results included.
 */
#include "identify/identify.h"

#include "identify/question_tree.h"
#include "ui/ask_yes_no.h"

namespace identify {
namespace {

void Identify(app::MainWindow& window) {
  const Line line = Walk(Node::Начало, [&window](const QString& question, const QString& title) {
    return ui::AskYesNo(question, title, &window);
  });
  window.results->addItem(line.toString());
}

}  // namespace

void Install(app::Shell& shell) {
  shell.BindMainWindow([](app::MainWindow& window) {
    ui::OnClick(window.identify, [&window] { Identify(window); });
    ui::OnClick(window.reset, [&window] { window.results->clear(); });
  });
}

}  // namespace identify
