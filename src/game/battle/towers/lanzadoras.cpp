/*
 * Ties the shots of the two lobbing towers to their animations. The fire loop calls disparar,
 * which starts a sequence and lets the reload begin; the sprite's listener launches the shot
 * later, when the sequence gets to the right point. The area tower passes through three sequences
 * in turn, while the mortar has one and looks at its target again as it fires.
 */
#include "game/battle/towers/lanzadoras.h"

namespace rojalia {
namespace {

constexpr int kEntradaDelZumbido = 9;
constexpr int kEntradaDelRetroceso = 3;

}  // namespace

TorreArea::TorreArea(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
                     Arsenal& arsenal)
    : Torre(stage, registro, sprites, arsenal) {
  sprite_.setListener([this](engine::SpriteEvent evento) { animacionArea(evento); });
}

bool TorreArea::disparar() {
  // The result is dropped, so unlike the mortar this tower starts its attack on the same frame as
  // it chooses.
  registro_->mira.elegirObjetivo();
  dispararArea();
  return true;
}

void TorreArea::dispararArea() {
  // Sound starts late on Android, so there it is asked for early.
  if (arsenal_.sonido.enAndroid()) zumbar();
  reproducir(kAceleracion);
}

void TorreArea::animacionArea(engine::SpriteEvent evento) {
  const bool acelera = sprite_.sequence().name == kAceleracion;
  if (acelera && sprite_.entry() == kEntradaDelZumbido && !arsenal_.sonido.enAndroid()) zumbar();
  if (evento != engine::SpriteEvent::Loop) return;

  // The end of the spin-up launches the attack and sets the laps. With 3 rings the count goes 2,
  // 1, 0 as laps end, so slowing down starts after the third.
  if (acelera) {
    lanzarArea(arsenal_, registro_);
    vueltasQueFaltan_ = anillosDeArea(registro_->nivel);
    reproducir(kVuelta);
  } else if (--vueltasQueFaltan_ == 0) {
    reproducir(kDeceleracion);
  }
}

void TorreArea::reproducir(std::string_view secuencia) {
  sprite_.setSequence(secuencia);
  sprite_.play();
}

void TorreArea::zumbar() {
  arsenal_.sonido.sonar(sonidos::disparoArea(registro_->nivel));
}

TorreMortero::TorreMortero(engine::Stage& stage, const RegistroTorre& registro,
                           FabricaSprites& sprites, Arsenal& arsenal)
    : Torre(stage, registro, sprites, arsenal) {
  sprite_.setListener([this](engine::SpriteEvent /*evento*/) { animacionMortero(); });
}

// A false result sets no reload, so the fire loop tries again on its next frame.
bool TorreMortero::disparar() {
  // Choosing a new target costs the mortar a frame.
  if (registro_->mira.elegirObjetivo()) return false;
  recargarMortero();
  return true;
}

void TorreMortero::recargarMortero() {
  sprite_.setSequence(kCargarMortero);
  sprite_.play();
}

void TorreMortero::animacionMortero() {
  if (sprite_.entry() != kEntradaDelRetroceso) return;
  // The target may have left since loading began. If nobody is in range by now nothing is fired,
  // yet the reload that disparar started still counts.
  registro_->mira.elegirObjetivo();
  if (registro_->mira.objetivo()) dispararMortero(arsenal_, registro_);
}

}  // namespace rojalia
