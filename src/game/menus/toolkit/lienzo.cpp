#include "game/menus/toolkit/lienzo.h"

#include "engine/display/stage.h"

namespace rojalia {

Lienzo::Lienzo(engine::Stage& stage, Ajuste ajuste) : Group(stage) {
  const Layout layout(stage.screen());
  const double escala =
      ajuste == Ajuste::Ancho ? layout.contenidoPorDisenoX : layout.contenidoPorDisenoY;
  setPlacement({.at = layout.centro, .scale = escala});
  pantalla_ = layout.visible / escala;
}

engine::Rectangle& Lienzo::crearVelo(double alfa) {
  // A little too large, so that rounding leaves no bright or touchable line along an edge.
  constexpr double kHolgura = 8;
  return add<engine::Rectangle>(pantalla_ + engine::uniform(kHolgura), engine::kBlack.faded(alfa));
}

void crearFondoOverlay(engine::Group& vista, Botonera& botonera, double alfa) {
  auto& fondo = vista.add<Lienzo>(Ajuste::Alto);
  fondo.crearVelo(alfa);
  fondo.toBack();
  botonera.ponerDeFondo(vista);
}

}  // namespace rojalia
