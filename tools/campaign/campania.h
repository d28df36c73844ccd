#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jugador.h"

// The ways through the game that the tool plays. Each touches only what a player touches; the
// modes that show what a level asks for are given their store before they start.
namespace rojalia {

struct Linea {
  int nivel = 1;
  std::string modo;
  Dificultad dificultad = Dificultad::Normal;
  /// 1, or 2 for a replay.
  int intento = 1;
  Resultado resultado;
  int estrellas = 0;
  /// Won in this battle.
  int monedas = 0;
  /// The tower levels that the player owned when it began the battle.
  NivelesTorres propios{};
};

using AlJugar = std::function<void(const Linea&)>;

/// From a new store: both tutorials, then every level in turn, each replayed once at most, and
/// after each battle the shop, with the coins won. It stops at a level lost twice.
std::vector<Linea> jugarCampania(std::uint64_t semilla, const AlJugar& alJugar);

struct Prueba {
  std::string modo;
  Dificultad dificultad = Dificultad::Normal;
  Estilo estilo;
  /// The tower levels stored before the battle.
  NivelesTorres propios{1, 1, 1, 1, 1};
};

/// One battle of a level from a store in which the levels before it are won.
Linea probarNivel(int nivel, const Prueba& prueba, std::uint64_t semilla);

}  // namespace rojalia
