#pragma once

#include <functional>

#include "engine/display/group.h"
#include "game/common/layout.h"

namespace rojalia {

/// Shows the logo on white, outside any scene, and leaves nothing behind.
void mostrarSplash(engine::Group& escenario, const Layout& layout,
                   std::function<void()> alTerminar);

}  // namespace rojalia
