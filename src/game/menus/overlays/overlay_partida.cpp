/*
 * Puts a step between the press and its effect: accionSalida_ holds the choice until willHide
 * passes it on, so the battle acts as the overlay leaves and not inside the button's tap.
 */
#include "game/menus/overlays/overlay_partida.h"

#include "game/menus/toolkit/lienzo.h"

namespace rojalia {
namespace {

constexpr double kAlfaVelo = 0.85;

}  // namespace

OverlayPartida::OverlayPartida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
                               const Variante& variante)
    : Scene(root),
      director_(servicios.director),
      partida_(partida),
      botonera_(variante, servicios.mixer, servicios.device) {
  crearFondoOverlay(view(), botonera_, kAlfaVelo);
}

Accion OverlayPartida::salida(AccionSalida accion) {
  return [this, accion] {
    // Stored before the hiding is asked for, since willHide reads it.
    accionSalida_ = accion;
    director_.hideOverlay();
  };
}

void OverlayPartida::willHide() {
  // Empty when the overlay is hidden without one of the salida buttons, and then the battle is
  // told nothing.
  if (!accionSalida_) return;
  switch (*accionSalida_) {
    case AccionSalida::Reanudar: partida_.reanudarPartida(); break;
    case AccionSalida::Reiniciar: partida_.reiniciarPartida(); break;
    case AccionSalida::Salir: partida_.salirPartida(); break;
  }
}

}  // namespace rojalia
