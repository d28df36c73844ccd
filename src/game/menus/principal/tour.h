#pragma once

#include <array>
#include <cstddef>

#include "game/common/presentador.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

/// What the tour points at.
enum class FocoTour { Opciones, Estrellas, Monedas, Diamantes, Tpad, Jugar };

/// The first-run tour of the main menu: one line per tap, until it removes itself.
class Tour : public engine::Group {
 public:
  /// Where each `FocoTour` is on the stage, in their order.
  using Focos = std::array<engine::Rect, 6>;

  /// It takes every touch by means of a catcher in `frente`, which lies above the top bar. The
  /// tour itself lies under the bar, so that its veil leaves the counters bright.
  Tour(engine::Stage& stage, engine::Group& frente, SonidosMenu& sonidos, Idioma idioma,
       const Focos& focos, Accion alTerminar);

 private:
  void siguienteDialogo();
  void mostrarDialogo();
  /// Puts the hands, and gives the point from which the box is placed.
  engine::Vec2 senalar(FocoTour foco);

  SonidosMenu& sonidos_;
  Focos focos_;
  Accion alTerminar_;
  Presentador presentador_;
  engine::Node& receptor_;
  std::size_t paso_ = 1;
};

}  // namespace rojalia
