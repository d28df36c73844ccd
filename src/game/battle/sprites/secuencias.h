#pragma once

#include <string_view>
#include <vector>

#include "engine/display/sprite_sheet.h"
#include "game/content/descriptor.h"
#include "game/content/enemigos.h"

// The sequences that the battle cuts from each family of sheets.

namespace rojalia {

using Secuencias = std::vector<engine::Sequence>;

inline constexpr int kAngulosTorreta = 32;
inline constexpr std::string_view kGiroAntiReloj = "giroAntiReloj";
inline constexpr std::string_view kGiroReloj = "giroReloj";
inline constexpr std::string_view kAceleracion = "aceleracion";
inline constexpr std::string_view kVuelta = "vuelta";
inline constexpr std::string_view kDeceleracion = "deceleracion";
inline constexpr std::string_view kCargarMortero = "cargarMortero";

/// One per direction, each picture held for as many frames as suits the class's gait.
[[nodiscard]] Secuencias secuenciasEnemigo(const Descriptor& hoja, TipoEnemigo tipo,
                                           std::string_view accion);
/// One per direction.
[[nodiscard]] Secuencias secuenciasProyectil(const Descriptor& hoja, TipoTorre tipo);
[[nodiscard]] Secuencias secuenciasSplash(const Descriptor& hoja, TipoTorre tipo);
[[nodiscard]] Secuencias secuenciasTorre(const Descriptor& hoja, TipoTorre tipo, int nivel);
[[nodiscard]] Secuencias secuenciasBandera(const Descriptor& hoja);

}  // namespace rojalia
