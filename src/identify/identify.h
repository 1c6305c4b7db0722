#pragma once

#include "app/shell.h"

namespace identify {

// Binds "Приступить к распознаванию" and "Сброс".
void Install(app::Shell& shell);

}  // namespace identify
