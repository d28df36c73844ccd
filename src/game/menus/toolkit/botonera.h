#pragma once

#include "engine/display/node.h"
#include "game/menus/toolkit/sonidos_menu.h"
#include "game/menus/toolkit/variante.h"

namespace rojalia {

class Boton;

/// The press protocol of one screen's buttons, of which one at most is pressed at a time.
class Botonera {
 public:
  Botonera(const Variante& variante, engine::Mixer& mixer, const engine::Device& device)
      : variante_(variante), sonidos_(mixer, device.facts().platform) {}
  Botonera(const Botonera&) = delete;
  Botonera& operator=(const Botonera&) = delete;

  [[nodiscard]] SonidosMenu& sonidos() { return sonidos_; }
  /// The channel of the buttons' sounds, if they have one.
  [[nodiscard]] std::optional<int> canal() const { return variante_.canal; }

  /// Makes `fondo` take every touch and tap that reaches it. A finger that slides onto it lets
  /// the pressed button go, without its action.
  void ponerDeFondo(engine::Node& fondo);
  /// Lets the pressed button go, without its action or a sound.
  void soltarEnSilencio();

  void pulsarBoton(Boton& boton, engine::TouchPhase fase);

 private:
  void hundir(Boton& boton);
  void soltar(Boton& boton);

  Variante variante_;
  SonidosMenu sonidos_;
  engine::Handle<Boton> botonPulsado_;
};

}  // namespace rojalia
