#pragma once

#include <QDir>

#include "app/shell.h"

namespace guide {

// Binds "Помощь" and "закрыть справку", and defines the guide window, which no control opens.
void Install(app::Shell& shell, const QDir& program_folder);

}  // namespace guide
