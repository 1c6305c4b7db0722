/*
 * Shows the main window and runs the event loop until no screen is loaded.
 */
#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  Program program(QApplication::applicationDirPath());
  QObject::connect(&program.shell, &app::Shell::ended, [] { QApplication::exit(0); });
  return QApplication::exec();
}
