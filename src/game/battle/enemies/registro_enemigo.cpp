/*
 * Joins an enemy's walk, health and figure: the walk decides place and heading, and each step is
 * passed on to the figure.
 */
#include "game/battle/enemies/registro_enemigo.h"

#include <algorithm>

namespace rojalia {
namespace {

constexpr int kFramesLento = 150;

}  // namespace

RegistroEnemigo::RegistroEnemigo(FiguraEnemigo& figura, const DatosEnemigo& datos,
                                 const Marcha& marcha)
    : figura_(figura),
      tipo_(figura.tipo()),
      datos_(datos),
      marcha_(marcha),
      vidaRestante_(datos.vida) {}

double RegistroEnemigo::velocidad() const {
  return contEstado_ > 0 ? datos_.velocidadLento : datos_.velocidad;
}

void RegistroEnemigo::salir() {
  // The walk starts first, because the heading is that of the segment it sets up.
  marcha_.salir(velocidad());
  figura_->setPosition(posicion());
  figura_->encarar(marcha_.rumbo());
  figura_->correr();
}

Marcha::Suceso RegistroEnemigo::andar(int velocidadJuego) {
  // The speed is read before the count goes down, so a segment begun on the last slowed frame is
  // slow to its end.
  const Marcha::Suceso suceso = marcha_.avanzar(velocidadJuego, velocidad());
  contEstado_ = std::max(contEstado_ - velocidadJuego, 0);
  figura_->setPosition(posicion());
  if (suceso == Marcha::Suceso::NuevoTramo) figura_->encarar(marcha_.rumbo());
  return suceso;
}

void RegistroEnemigo::perderVida(double danio) {
  vidaRestante_ -= danio;
  // With 150 left of 200, a quarter is lost.
  figura_->mostrarPerdida(1 - vidaRestante_ / datos_.vida);
}

void RegistroEnemigo::ralentizar() {
  contEstado_ = kFramesLento;
}

}  // namespace rojalia
