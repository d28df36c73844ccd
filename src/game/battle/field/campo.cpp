/*
 * Builds the nested groups of the world and scales them to the present framing. The outer group
 * fits the background to the screen, and the one inside it carries the player's zoom and drag.
 */
#include "game/battle/field/campo.h"

#include <algorithm>

namespace rojalia {
namespace {

constexpr double kMsParpadeo = 700;

// Each fade starts the opposite one when it ends, so the mark goes on blinking.
void parpadear(engine::Node& marca) {
  const bool apagar = marca.alpha() > 0;
  marca.tween({.ms = kMsParpadeo,
               .alpha = apagar ? 0 : 1,
               .easing = apagar ? engine::Easing::InQuad : engine::Easing::OutQuad,
               .onComplete = [&marca] { parpadear(marca); }});
}

}  // namespace

Campo::Campo(engine::Group& vista, const InfoNivel& nivel)
    : nivel_(nivel), escalaMundo_(vista.add()) {
  montarFondo();
  montarCapas();
}

bool Campo::dentroDeZona(engine::Vec2 punto) const {
  return std::ranges::any_of(nivel_.zonasSinSplash,
                             [punto](const ZonaSinSplash& zona) { return zona.contiene(punto); });
}

void Campo::encuadrar(const Encuadre& encuadre) {
  escalaMundo_.setScale(encuadre.escalaFondo());
  grupoMundo_.setScale(encuadre.zoom());
  grupoMundo_.setPosition(encuadre.posicion());
  // The buttons sit inside both scaled groups, so the background's scale is divided out and the
  // zoom is countered.
  menuBotones_.setScale(kEscalaInterfaz / encuadre.escalaFondo() * encuadre.contraZoom());
}

void Campo::montarFondo() {
  // The marks' group is already in here, so the picture has to go behind it.
  grupoFondo_.place<engine::Picture>({.at = tamanio() / 2}, nivel_.fondo, tamanio()).toBack();
  for (const engine::Vec2 punto : nivel_.exclamaciones) {
    parpadear(exclamaciones_.place<engine::Picture>({.at = punto, .scale = kEscalaExclamacion},
                                                    kExclamacion));
  }
}

void Campo::montarCapas() {
  for (int numero = 1; numero <= nivel_.capas; ++numero) {
    // Later layers are drawn in front, which puts number 1 at the back.
    grupoCapas_.push_back(&contenedorCapas_.add());
  }
}

}  // namespace rojalia
