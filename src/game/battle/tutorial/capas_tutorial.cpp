#include "game/battle/tutorial/capas_tutorial.h"

#include "engine/display/stage.h"
#include "game/battle/field/campo.h"
#include "game/common/layout.h"

namespace rojalia {
namespace {

/// From a slot's point, at the scale of a ring.
constexpr Vec2 kCentroAnillo{0, -20};
/// In units of the HUD.
constexpr double kMargenPantalla = 2;

/// A very wide screen crops the world above and below, and would crop a box that stands there.
void meterEnPantalla(engine::Node& nodo) {
  const engine::Rect pantalla = nodo.stage().screen().area().grown(-kMargenPantalla);
  const engine::Rect caja = nodo.boundsOnStage();
  const Vec2 empuje =
      (pantalla.nearest(caja.min) - caja.min) + (pantalla.nearest(caja.max) - caja.max);
  nodo.setPosition(nodo.position() + empuje / nodo.parent()->toStage().scale);
}

}  // namespace

EscalasTutorial::EscalasTutorial(const engine::Screen& screen, const Encuadre& encuadre)
    : hud(kLienzoDiseno.y / screen.content.y),
      aspecto(Layout(screen).ajusteAspecto),
      anillo(kEscalaInterfaz / encuadre.escalaFondo()),
      pantalla(screen.content * hud) {}

CapasTutorial::CapasTutorial(engine::Stage& stage, const Encuadre& encuadre, Idioma idioma)
    : Group(stage),
      escalas_(stage.screen(), encuadre),
      grupoTutorial_(place({.scale = 1 / escalas_.hud})),
      grupoTutorialMundo_(place(
          {.at = encuadre.posicion() * encuadre.escalaFondo(), .scale = encuadre.escalaFondo()})),
      presentador_(grupoTutorial_, escalas_.pantalla, grupoTutorialMundo_, idioma),
      sobreHud_(grupoTutorial_.place({.scale = escalas_.hud})),
      sobreMundo_(grupoTutorialMundo_.add()) {}

engine::Group& CapasTutorial::crearAnillo(Vec2 hueco) const {
  return sobreMundo_.place(
      {.at = hueco + kCentroAnillo * escalas_.anillo, .scale = escalas_.anillo});
}

void CapasTutorial::senalar(const Indicacion& indicacion) {
  // In either layer the box goes by the screen's height, and the hand by its width.
  const bool enMundo = indicacion.capa == Indicacion::Capa::Mundo;
  engine::Group& capa = enMundo ? grupoTutorialMundo_ : grupoTutorial_;
  const double escalaCuadro = enMundo ? escalas_.aspecto : 1;

  Cuadro& cuadro = presentador_.cuadro();
  capa.insert(cuadro);
  cuadro.setPlacement({.at = indicacion.mano + indicacion.cuadro, .scale = escalaCuadro});
  meterEnPantalla(cuadro);

  presentador_.ocultarManos();
  engine::Picture& mano = presentador_.mano(indicacion.sentido);
  capa.insert(mano);
  mano.setPlacement({.at = indicacion.mano, .scale = escalaCuadro / escalas_.aspecto});
  sobreMundo_.toFront();
}

void CapasTutorial::despejar() {
  presentador_.ocultarManos();
  sobreHud_.removeChildren();
  sobreMundo_.removeChildren();
}

}  // namespace rojalia
