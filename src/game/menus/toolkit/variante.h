#pragma once

#include <optional>

#include "game/menus/toolkit/sonidos_menu.h"

namespace rojalia {

enum class AlSoltar { SonidoYAccion, AccionYSonido, SonidoYAccionDiferida };

/// How the buttons of one screen are released. They are pressed alike everywhere.
struct Variante {
  AlSoltar orden = AlSoltar::SonidoYAccion;
  /// Otherwise a cancelled touch leaves the button pressed until the next one.
  bool cancelarSuelta = false;
  bool admiteRebote = false;
  /// Without one, the sounds take the first free channel.
  std::optional<int> canal;
};

inline constexpr Variante kVariantePrincipal{.cancelarSuelta = true, .canal = kCanalInterfaz};
inline constexpr Variante kVarianteNiveles{};
inline constexpr Variante kVarianteTpad{};
inline constexpr Variante kVarianteTienda{.admiteRebote = true};
inline constexpr Variante kVariantePausa{.orden = AlSoltar::SonidoYAccionDiferida};
inline constexpr Variante kVarianteFinPartida{.orden = AlSoltar::AccionYSonido};

}  // namespace rojalia
