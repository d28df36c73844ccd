#pragma once

#include "game/battle/enemies/oleadas.h"
#include "game/battle/hud/contador.h"
#include "game/battle/match/marcador.h"
#include "game/battle/tutorial/capas_tutorial.h"
#include "game/battle/tutorial/guion.h"

namespace rojalia {

/// Shows what a line is about: a bright copy of it above the veil, and a hand on it.
class Focos {
 public:
  Focos(CapasTutorial& capas, const InfoNivel& nivel, const Marcador& marcador,
        const Oleadas& oleadas, Idioma idioma);

  void mostrar(guion::Foco foco);
  /// The real button, since the player has to tap it.
  void mostrarEmpezar(engine::Node& btnEmpezar);

 private:
  void mostrarEntrada();
  void mostrarOleada();
  /// `margenMano` is from the right edge of the screen.
  void mostrarContador(const Contador::Aspecto& aspecto, double cantidad, double margenMano);
  void mostrarVelocidad();
  void mostrarVender();
  void mostrarMejorar();
  /// `altura` is from the tower's slot, at the scale of a ring.
  void senalarBotonDeTorre(double altura);

  CapasTutorial& capas_;
  const EscalasTutorial& escalas_;
  engine::Vec2 entrada_;
  engine::Vec2 torre_;
  const Marcador& marcador_;
  const Oleadas& oleadas_;
  Idioma idioma_;
  engine::Handle<engine::Picture> candado_;
  engine::Handle<engine::Picture> vender_;
};

}  // namespace rojalia
