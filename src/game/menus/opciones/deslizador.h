#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "game/menus/toolkit/sonidos_menu.h"

namespace rojalia {

/// A volume slider: a knob on a bar that shows as far as the knob.
class Deslizador : public engine::Group {
 public:
  static constexpr double kLargo = 754;

  /// `alSoltar` hears the new percentage when the knob is let go, and not while it moves.
  Deslizador(engine::Stage& stage, SonidosMenu& sonidos, int porcentaje,
             std::function<void(int)> alSoltar);

 private:
  bool moverBarra(const engine::Touch& toque);
  void colocar(double x);
  [[nodiscard]] int porcentajeMarcado() const;

  SonidosMenu& sonidos_;
  std::function<void(int)> alSoltar_;
  engine::Picture& barra_;
  engine::Picture& pomo_;
  /// Where the knob was when the present drag began.
  std::optional<double> markX_;
};

}  // namespace rojalia
