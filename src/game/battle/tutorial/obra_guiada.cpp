/*
 * Walks the player through building one tower in three taps, each of which sets up the next.
 * `empezar` lifts the slot above the veil; its tap puts it back and offers a button for the type,
 * whose tap brings out the accept button of the real ring. The first two taps raise `alAvanzar`
 * and the last one `alTerminar`.
 */
#include "game/battle/tutorial/obra_guiada.h"

namespace rojalia {

using engine::Vec2;

namespace {

/// From a slot to a hand on its right.
constexpr Vec2 kManoHueco{260, -20};

}  // namespace

ObraGuiada::ObraGuiada(CapasTutorial& capas, const Campo& campo, Defensa& defensa,
                       MenuTorres& menuTorres)
    : capas_(capas), campo_(campo), defensa_(defensa), menuTorres_(menuTorres) {}

void ObraGuiada::empezar(const guion::Obra& obra) {
  // Stored first, because `senalar` and `sacarHueco` both find the slot through it.
  obra_ = obra;
  senalar({}, obra_.cuadroHueco);
  sacarHueco();
}

void ObraGuiada::sacarHueco() {
  capas_.sobreMundo().insert(hueco().zonaBandera());
  capas_.sobreMundo().insert(hueco());
  // The slot's own handler comes first, and opens the ring.
  const auto alAbrirse = [this] {
    devolverHueco();
    ofrecerTorre();
    alAvanzar();
  };
  hueco().zona().onTap("siguientePaso", alAbrirse);
  hueco().zonaBandera().onTap("siguientePaso", alAbrirse);
}

void ObraGuiada::devolverHueco() {
  // Both zones lose the handler, whichever was tapped, so a later tap on the other cannot advance
  // the tutorial again.
  hueco().zona().offTap("siguientePaso");
  hueco().zonaBandera().offTap("siguientePaso");
  campo_.grupoFondo().insert(hueco().zonaBandera());
  campo_.capa(hueco().capa()).insert(hueco());
  defensa_.ordenarHuecos();
}

void ObraGuiada::ofrecerTorre() {
  senalar(obra_.avanceMano * Vec2{capas_.escalas().anillo, 1}, obra_.cuadroBoton);
  anillo_ = capas_.crearAnillo(hueco().punto());
  auto& boton = anillo_->add<BotonAnillo>(Cara::construir(obra_.tipo), [this] {
    pedirConfirmacion();
    alAvanzar();
  });
  const Vec2 destino = kPentagono.at(indice(obra_.tipo));
  // The button is armed only when the slide to its place in the ring has ended.
  boton.tween({.ms = Anillo::kMsDeslizar,
               .x = destino.x,
               .y = destino.y,
               .easing = engine::Easing::OutBack,
               .onComplete = [&boton] { boton.armar(); }});
}

void ObraGuiada::pedirConfirmacion() {
  anillo_->removeChildren();
  // Out of its ring nothing turns it grey, so a player who is short of money is never stuck.
  BotonAnillo& aceptar = menuTorres_.elegirTorre(hueco(), obra_.tipo);
  anillo_->insert(aceptar);
  aceptar.onTap("siguientePaso", [this] {
    capas_.despejar();
    alTerminar();
  });
}

Hueco& ObraGuiada::hueco() const {
  return *defensa_.huecos().at(desdeUno(obra_.hueco));
}

void ObraGuiada::senalar(Vec2 avanceMano, Vec2 cuadro) {
  const Vec2 lado{obra_.sentido == Sentido::Izquierda ? 1.0 : -1.0, 1};
  // `lado` mirrors only the fixed offset, so the script signs its own advance. For the `Misil`
  // row, which faces `Derecha`, at a ring scale of 1, {-260, -20} + {-200, -80} puts the hand at
  // {-460, -100} from the slot.
  const Vec2 mano = hueco().punto() + kManoHueco * lado + avanceMano;
  capas_.senalar({Indicacion::Capa::Mundo, obra_.sentido, mano, cuadro});
}

}  // namespace rojalia
