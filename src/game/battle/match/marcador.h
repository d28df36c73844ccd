#pragma once

#include <algorithm>

#include "game/battle/aviso.h"

namespace rojalia {

/// The player's money and lives.
class Marcador {
 public:
  Marcador(double recursos, int vidas) : recursosActuales_(recursos), vidaJugador_(vidas) {}

  Aviso<> alCambiar;

  /// A sale or a kill may leave a fraction.
  [[nodiscard]] double recursosActuales() const { return recursosActuales_; }
  /// Never below 0.
  [[nodiscard]] int vidaJugador() const { return vidaJugador_; }

  /// A price is paid with a negative amount.
  void sumarRecursos(double cantidad) {
    recursosActuales_ += cantidad;
    alCambiar();
  }

  void restarVida(int cantidad) {
    vidaJugador_ = std::max(vidaJugador_ - cantidad, 0);
    alCambiar();
  }

 private:
  double recursosActuales_;
  int vidaJugador_;
};

}  // namespace rojalia
