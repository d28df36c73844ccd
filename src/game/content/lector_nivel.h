#pragma once

#include <string_view>

#include "game/content/info_nivel.h"

namespace rojalia {

/// Reads a level from its assignment lines and checks all that a battle relies on. Throws an
/// engine::AssetError that gives `nombre`, the line where there is one, and the reason.
[[nodiscard]] InfoNivel leerNivel(std::string_view texto, std::string_view nombre);

}  // namespace rojalia
