#include "game/battle/enemies/marcha.h"

#include <cmath>

#include "game/battle/time/reloj_batalla.h"
#include "game/content/direccion.h"
#include "game/content/enemigos.h"

namespace rojalia {
namespace {

/// Towers take a speed of 1 for this many pixels a second. That is short of the true pace, and
/// they make up for it by looking ahead for about twice the time of their shots' flight.
constexpr double kPixelesPorSegundoPrevistos = 60;

}  // namespace

double pasoPorFrame(double velocidad) {
  return velocidad * enemigos::kPixelesPorSegundo / kFramesPorSegundo;
}

void Marcha::salir(double velocidad) {
  movimiento_ = destino() - anterior();
  paso_ = movimiento_ * (pasoPorFrame(velocidad) / length(movimiento_));
  pxSec_ = kPixelesPorSegundoPrevistos * velocidad;
  enElVertice_ = false;
}

Marcha::Suceso Marcha::avanzar(int velocidadJuego, double velocidad) {
  posicion_ += paso_ * velocidadJuego;
  if (enElVertice_) {
    if (numVertice_ + 1 == camino_->numVertices()) return Suceso::Final;
    ++numVertice_;
    salir(velocidad);
    return Suceso::NuevoTramo;
  }
  const engine::Vec2 movAct = posicion_ - anterior();
  enElVertice_ = std::abs(movAct.x) >= std::abs(movimiento_.x) &&
                 std::abs(movAct.y) >= std::abs(movimiento_.y);
  if (enElVertice_) posicion_ = destino();
  return Suceso::Nada;
}

double Marcha::rumbo() const {
  return anguloDe(movimiento_);
}

engine::Vec2 Marcha::prever(double ms, double factor) const {
  return camino_->puntoEnCamino(distRecorrida() + ms / kMsPorSegundo * pxSec_ * factor);
}

double Marcha::distRecorrida() const {
  return camino_->distRecorrida(numVertice_) + distance(anterior(), posicion_);
}

}  // namespace rojalia
