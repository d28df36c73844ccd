#pragma once

#include <string>
#include <string_view>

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

/// Both links to a store page, the promotional text already encoded.
[[nodiscard]] Enlaces enlazarPagina(std::string_view pagina, std::string_view reclamo);

/// Every byte but letters, digits and "-._~" as "%" and two capital hex digits, so that the text
/// can be one value of a link's query, whatever it holds.
[[nodiscard]] std::string codificarUrl(std::string_view texto);

}  // namespace rojalia
