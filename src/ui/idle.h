#pragma once

namespace ui {

// Stops Qt from waking up to tidy itself while the user does nothing.
void SleepWhenIdle();

}  // namespace ui
