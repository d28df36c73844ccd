#pragma once

#include <optional>

#include "engine/scenes/scene.h"
#include "game/common/servicios.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

enum class AccionSalida { Reanudar, Reiniciar, Salir };

/// What the overlays of the battle share: a dark veil, and the way out. A button records the
/// player's choice and hides the overlay, which tells the battle as it goes.
class OverlayPartida : public engine::Scene {
 public:
  void willHide() override;

 protected:
  OverlayPartida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
                 const Variante& variante);

  [[nodiscard]] Botonera& botonera() { return botonera_; }
  /// The action of a button that leaves the overlay.
  [[nodiscard]] Accion salida(AccionSalida accion);

 private:
  engine::Director& director_;
  ControlesPartida& partida_;
  Botonera botonera_;
  std::optional<AccionSalida> accionSalida_;
};

}  // namespace rojalia
