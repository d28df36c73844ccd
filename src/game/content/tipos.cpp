/*
 * Gives each enum value its key by using its position as a row number, so every table must keep
 * the order in which its enum is declared.
 */
#include "game/content/tipos.h"

namespace rojalia {

using namespace std::string_view_literals;

std::string_view clave(TipoTorre tipo) {
  constexpr std::array kClaves{"metralleta"sv, "chorro"sv, "area"sv, "mortero"sv, "misil"sv};
  // at() throws std::out_of_range if an enum value has no row, where [] would read past the table.
  return kClaves.at(indice(tipo));
}

std::string_view clave(ClaseEnemigo clase) {
  constexpr std::array kClaves{"cabezon"sv, "tirillas"sv, "ciclado"sv, "tochado"sv, "camion"sv};
  return kClaves.at(indice(clase));
}

std::string_view clave(ColorEnemigo color) {
  constexpr std::array kClaves{"normal"sv, "azulito"sv, "rosita"sv, "naranja"sv, "verde"sv};
  return kClaves.at(indice(color));
}

std::string_view clave(TipoHueco tipo) {
  constexpr std::array kClaves{"tierra"sv, "cemento"sv, "ladrillo"sv};
  return kClaves.at(indice(tipo));
}

}  // namespace rojalia
