#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/content/divisa.h"
#include "game/content/tipos.h"

/// The shop's catalogue. Battle prices and damage factors are independent of it.
namespace rojalia::datosInfo {

/// Every tab of the shop shows this many items.
inline constexpr std::size_t kNumArticulos = 4;

/// The size of a picture, in design pixels.
struct Medidas {
  double ancho;
  double alto;
};

/// A tower level on sale.
struct ArticuloTorre {
  int nivel;
  Importe precio;
  Medidas torre;
  /// The crate that stands for the level until it is bought.
  Medidas caja;
};

struct FichaTorre {
  /// Levels 2 to 5.
  std::array<ArticuloTorre, kNumArticulos> articulos;
  /// The damage card's bars, in per cent, by `indice(ClaseEnemigo)`.
  std::array<int, kClasesEnemigo.size()> fuerza;
  Medidas icono;
};

struct Pack {
  /// The id under which the app stores sell it.
  std::string_view producto;
  Importe contenido;
  Medidas imagen;
};

[[nodiscard]] const FichaTorre& torre(TipoTorre tipo);

/// From the smallest to the largest.
[[nodiscard]] const std::array<Pack, kNumArticulos>& packs(Divisa divisa);

[[nodiscard]] std::optional<Pack> buscarPack(std::string_view producto);

}  // namespace rojalia::datosInfo
