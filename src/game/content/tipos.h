#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace rojalia {

enum class TipoTorre { Metralleta, Chorro, Area, Mortero, Misil };
enum class ClaseEnemigo { Cabezon, Tirillas, Ciclado, Tochado, Camion };
enum class ColorEnemigo { Normal, Azulito, Rosita, Naranja, Verde };
/// The ground that the tower slots of a level stand on.
enum class TipoHueco { Tierra, Cemento, Ladrillo };
enum class Dificultad { Normal, Experto };

inline constexpr std::array kTiposTorre{TipoTorre::Metralleta, TipoTorre::Chorro, TipoTorre::Area,
                                        TipoTorre::Mortero, TipoTorre::Misil};
inline constexpr std::array kClasesEnemigo{ClaseEnemigo::Cabezon, ClaseEnemigo::Tirillas,
                                           ClaseEnemigo::Ciclado, ClaseEnemigo::Tochado,
                                           ClaseEnemigo::Camion};
inline constexpr std::array kColoresEnemigo{ColorEnemigo::Normal, ColorEnemigo::Azulito,
                                            ColorEnemigo::Rosita, ColorEnemigo::Naranja,
                                            ColorEnemigo::Verde};
inline constexpr std::array kTiposHueco{TipoHueco::Tierra, TipoHueco::Cemento, TipoHueco::Ladrillo};
inline constexpr std::array kDificultades{Dificultad::Normal, Dificultad::Experto};

inline constexpr int kNumMundos = 3;
inline constexpr int kNivelesPorMundo = 5;
inline constexpr int kNumNiveles = kNumMundos * kNivelesPorMundo;
inline constexpr int kNivelMaximoTorre = 5;

/// The word that stands for a value in file names, level files and the player store.
[[nodiscard]] std::string_view clave(TipoTorre tipo);
[[nodiscard]] std::string_view clave(ClaseEnemigo clase);
[[nodiscard]] std::string_view clave(ColorEnemigo color);
[[nodiscard]] std::string_view clave(TipoHueco tipo);

/// The position of a value in its list above, for tables that have one row per value.
template <class Enum>
[[nodiscard]] constexpr std::size_t indice(Enum valor) {
  return static_cast<std::size_t>(valor);
}

/// The position in a list of what is numbered from 1: levels, paths, layers, slots, waves.
[[nodiscard]] constexpr std::size_t desdeUno(int numero) {
  return static_cast<std::size_t>(numero - 1);
}

/// The one of `valores` whose key is `texto`.
template <class Enum, std::size_t N>
[[nodiscard]] std::optional<Enum> desdeClave(const std::array<Enum, N>& valores,
                                             std::string_view texto) {
  for (const Enum valor : valores) {
    if (clave(valor) == texto) {
      return valor;
    }
  }
  return std::nullopt;
}

/// Levels and worlds both count from 1.
[[nodiscard]] constexpr int mundoDe(int nivel) {
  return (nivel - 1) / kNivelesPorMundo + 1;
}

}  // namespace rojalia
