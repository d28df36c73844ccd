#pragma once

#include <cstddef>
#include <variant>

#include "game/common/presentador.h"
#include "game/content/tipos.h"

// What the battle tutorial does at each line of its dialogue.
namespace rojalia::guion {

/// Brings something out from under the veil and points at it, until the next step that acts.
enum class Foco { Nada, Entrada, Oleada, Recursos, Vidas, Velocidad, Vender, Mejorar };

/// The player builds a tower, with a line for each tap: the slot, the type and the confirmation.
struct Obra {
  int hueco;
  TipoTorre tipo;
  Sentido sentido;
  /// How the hand moves from the slot to the type's button; x is at the scale of a ring.
  engine::Vec2 avanceMano;
  /// From the hand to the box, at the slot and at the button.
  engine::Vec2 cuadroHueco;
  engine::Vec2 cuadroBoton;
};

/// The player taps the Start button.
struct Empezar {};

/// The tutorial steps aside while a wave plays, but keeps the player's hands off.
struct Bloque {
  int oleada;
  double ms;
};

struct Paso {
  /// That of its line within the stage, from 1.
  std::size_t numero;
  MedidasPaso medidas;
  std::variant<std::monostate, Foco, Obra, Empezar, Bloque> accion;
};

/// The slot of the player's first tower, on which selling and upgrading are explained.
inline constexpr int kPrimerHueco = 1;

/// Both count from 1. A line without a row in the script gets a step that changes nothing.
[[nodiscard]] Paso paso(std::size_t etapa, std::size_t numero);

}  // namespace rojalia::guion
