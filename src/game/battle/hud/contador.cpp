/*
 * Shows a plate with a number on it, which stays blank until the first call to mostrar.
 */
#include "game/battle/hud/contador.h"

#include <cmath>
#include <string>

#include "engine/display/stage.h"
#include "game/battle/field/campo.h"

namespace rojalia {

Contador::Contador(engine::Stage& stage, const Aspecto& aspecto, double tamLetra) : Group(stage) {
  // With the origin on the right edge, the negative x of an Aspecto reaches leftwards into the
  // screen.
  setX(stage.screen().content.x);
  place<engine::Picture>({.at = aspecto.centroPlaca, .scale = kEscalaInterfaz}, aspecto.placa);
  cifra_ = &place<engine::Text>({.at = aspecto.centroCifra, .scale = kEscalaInterfaz}, "",
                                engine::TextStyle{.size = tamLetra});
}

void Contador::mostrar(double cantidad) {
  // The floor comes first, since std::lround alone would show 99.6 as 100.
  cifra_->setText(std::to_string(std::lround(std::floor(cantidad))));
}

}  // namespace rojalia
