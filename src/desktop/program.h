#pragma once

#include "desktop/options.h"

namespace desktop {

/// Opens the window and plays until it is closed. Throws what keeps the game from running.
void run(const Options& options);

}  // namespace desktop
