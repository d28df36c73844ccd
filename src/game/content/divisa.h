#pragma once

#include <array>
#include <string_view>

namespace rojalia {

/// What the player keeps between battles and spends in the shop. Battle money is neither.
enum class Divisa { Monedas, Diamantes };

inline constexpr std::array kDivisas{Divisa::Monedas, Divisa::Diamantes};

[[nodiscard]] constexpr std::string_view clave(Divisa divisa) {
  return divisa == Divisa::Monedas ? "monedas" : "diamantes";
}

/// A price, or what a pack is worth.
struct Importe {
  Divisa divisa;
  int cantidad;

  bool operator==(const Importe&) const = default;
};

}  // namespace rojalia
