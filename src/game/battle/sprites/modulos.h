#pragma once

#include <string>
#include <string_view>

#include "game/content/enemigos.h"
#include "game/content/tipos.h"

// Where the battle's animations are. A sequence of a directional sheet is named by the sheet's
// action followed by a direction name.

namespace rojalia {

inline constexpr std::string_view kCorrer = "correr";
inline constexpr std::string_view kMuerte = "muerte";
inline constexpr std::string_view kDisparo = "disparo";

/// The side bullets of the golden machine gun.
inline constexpr std::string_view kModuloBalaLateral =
    "animaciones.proyectiles.metralleta.nivel5l.disparo";
inline constexpr std::string_view kImagenHumo = "animaciones/proyectiles/misil/humo.png";

[[nodiscard]] std::string moduloEnemigo(TipoEnemigo tipo, std::string_view accion);
[[nodiscard]] std::string moduloTorre(TipoTorre tipo, int nivel);
[[nodiscard]] std::string moduloProyectil(TipoTorre tipo, int nivel);
/// The water jet's is a still picture, with no descriptor.
[[nodiscard]] std::string moduloSplash(TipoTorre tipo, int nivel);
[[nodiscard]] std::string moduloBandera(TipoHueco tipo);

}  // namespace rojalia
