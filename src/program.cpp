/*
 * Installs every feature before the main window is loaded, because its binders run only while it
 * is being built.
 */
#include "program.h"

#include "guide/guide.h"
#include "identify/identify.h"
#include "quiz/quiz.h"
#include "reference/reference.h"
#include "ui/idle.h"
#include "ui/look.h"

Program::Program(const QDir& folder) {
  ui::ApplyLook();
  ui::SleepWhenIdle();
  identify::Install(shell);
  reference::Install(shell);
  quiz::Install(shell, score);
  guide::Install(shell, folder);
  shell.SwitchToScreen(app::ScreenId::Form1);
}
