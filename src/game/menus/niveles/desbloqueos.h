#pragma once

#include "game/store/progreso.h"

// What is open to the player follows from the stars alone. Levels and worlds count from 1.
namespace rojalia {

[[nodiscard]] constexpr int primerNivelDe(int mundo) {
  return (mundo - 1) * kNivelesPorMundo + 1;
}

[[nodiscard]] constexpr bool nivelAbierto(const EstrellasNiveles& estrellas, int nivel) {
  return nivel == 1 || estrellas.at(desdeUno(nivel - 1)) > 0;
}

[[nodiscard]] constexpr bool mundoAbierto(const EstrellasNiveles& estrellas, int mundo) {
  return nivelAbierto(estrellas, primerNivelDe(mundo));
}

[[nodiscard]] constexpr bool dificultadAbierta(int estrellasNivel, Dificultad dificultad) {
  return dificultad == Dificultad::Normal || estrellasNivel >= kEstrellasNormal;
}

}  // namespace rojalia
