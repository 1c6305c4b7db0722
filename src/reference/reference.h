#pragma once

#include "app/shell.h"

namespace reference {

// Defines the index and the articles, and binds "Информация".
void Install(app::Shell& shell);

}  // namespace reference
