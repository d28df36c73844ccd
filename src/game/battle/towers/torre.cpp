/*
 * Runs what all towers share: the wait after building, the sensing of the range, and the fire
 * loop. An enemy that becomes the target leads to apuntar, from which the loop gets started; each
 * step then works down the reload or fires through the kind's own disparar. Wait and loop hang on
 * this node, so both end when the tower is removed.
 */
#include "game/battle/towers/torre.h"

namespace rojalia {
namespace {

constexpr double kMsConstruir = 300;
/// Keeps an upgrade from being a way to skip most of a slow tower's reload.
constexpr double kMsMejorarLenta = 1400;

double msHastaActivarse(const RegistroTorre& torre) {
  if (torre.nivel == 1) return kMsConstruir;
  const bool rapida = torre.tipo == TipoTorre::Metralleta || torre.tipo == TipoTorre::Chorro;
  // The two fast kinds wait one reload of their new level, so an upgrade gains them no early shot.
  return rapida ? torre.datos().frecuencia : kMsMejorarLenta;
}

}  // namespace

Torre::Torre(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
             Arsenal& arsenal)
    : Group(stage),
      registro_(std::make_shared<RegistroTorre>(registro)),
      sprite_(sprites.crearSpriteTorre(*this, registro.tipo, registro.nivel)),
      arsenal_(arsenal) {
  setPosition(registro.posicion);
  registro_->alto = sprite_.size().y;
}

void Torre::activarTorre(Colisiones& colisiones) {
  const auto oyente = [this](const EnemigoRef& enemigo, engine::OverlapPhase fase) {
    if (fase == engine::OverlapPhase::Ended) {
      enemigoSale(*enemigo);
    } else if (registro_->mira.enemigoEntra(enemigo)) {
      apuntar();
    }
  };
  arsenal_.reloj.esperar(*this, msHastaActivarse(*registro_), [this, &colisiones, oyente] {
    colisiones.vigilar(*this, engine::SensorCircle{registro_->datos().area}, oyente);
  });
}

void Torre::iniciarDisparos() {
  // A second loop would work the reload down twice as fast.
  if (bucle_.isRunning()) return;
  bucle_ =
      arsenal_.reloj.cadaFrame(*this, [this](int velocidad) { return pasoDeDisparo(velocidad); });
}

engine::Step Torre::pasoDeDisparo(int velocidad) {
  revisarObjetivo();
  // The reload goes on during a turn. One of 3 frames at double speed goes 3, 1, -1, and the frame
  // after may fire; what passes below zero is lost when the next reload is set.
  if (girando() || framesDeRecarga_ > 0) {
    framesDeRecarga_ -= velocidad;
  } else if (registro_->mira.colaEnemigos().empty()) {
    // Reached only once loaded, so a loop that a later enemy starts has no old reload to wait for.
    return engine::Step::Done;
  } else if (disparar()) {
    framesDeRecarga_ = aFrames(registro_->datos().frecuencia);
  }
  return engine::Step::Continue;
}

}  // namespace rojalia
