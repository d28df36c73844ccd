#pragma once

#include <string>

#include "engine/ports/device.h"
#include "game/common/idioma.h"

namespace rojalia {

/// Where in the game the player is. The share text and the credits differ a little between them.
enum class Ambito { Menu, Partida };

/// What the two share buttons open.
struct Enlaces {
  std::string enlaceFacebook;
  std::string enlaceTwitter;
};

[[nodiscard]] Enlaces crearEnlaces(engine::Platform plataforma, Idioma idioma, Ambito ambito);

}  // namespace rojalia
