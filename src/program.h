#pragma once

#include <QDir>

#include "app/shell.h"
#include "quiz/test_score.h"

// The whole program, assembled and showing its main window. It needs a QApplication, and leaves
// running and ending the event loop to its owner.
struct Program {
  // `folder` is the one that holds the program file and the guide.
  explicit Program(const QDir& folder);

  quiz::TestScore score;
  app::Shell shell;
};
