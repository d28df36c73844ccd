/*
 * Keeps two lasting sounds going by counting those on the field who make them. The first to enter
 * starts a sound and the last to leave ends it, so `entra` and `sale` must be called in pairs with
 * the same kind. The motor loops on its channel, while the laughter is started again and again by
 * a frame job.
 */
#include "game/battle/sound/ambiente.h"

namespace rojalia {
namespace {

constexpr TipoEnemigo kElQueRie{ClaseEnemigo::Tochado, 3};
constexpr int kFramesEntreRisas = 360;
constexpr double kMsHastaPararMotor = 300;

}  // namespace

Ambiente::Ambiente(engine::Node& duenio, engine::Mixer& mixer, SonidoBatalla& sonido,
                   const RelojBatalla& reloj)
    : duenio_(duenio), mixer_(mixer), sonido_(sonido), reloj_(reloj) {}

void Ambiente::entra(TipoEnemigo tipo) {
  if (tipo.clase == ClaseEnemigo::Camion) {
    // Only the step up to 1 starts it: with two trucks the count goes 1, 2, 1, 0, and the second 1
    // comes from `sale`.
    if (++camionesActivos_ == 1) arrancarMotor();
  } else if (tipo == kElQueRie) {
    if (++tochadosRiendo_ == 1) reproducirRisas();
  }
}

void Ambiente::sale(TipoEnemigo tipo) {
  if (tipo.clase == ClaseEnemigo::Camion) {
    if (--camionesActivos_ == 0) pararMotor();
  } else if (tipo == kElQueRie) {
    if (--tochadosRiendo_ == 0) pararRisas();
  }
}

void Ambiente::setMotorEnPausa(bool enPausa) {
  // A pending stop means that the last truck has left but its motor still sounds, so it must be
  // paused too.
  if (camionesActivos_ == 0 && !parada_.isRunning()) return;
  if (enPausa) {
    mixer_.pause(kCanalCamion);
  } else {
    mixer_.resume(kCanalCamion);
  }
}

void Ambiente::callar() {
  mixer_.stop(kCanalCamion);
  mixer_.stop(kCanalRisas);
}

void Ambiente::arrancarMotor() {
  // The previous truck's stop may still be due.
  parada_.cancel();
  mixer_.play(sonidos::kCamion.archivo(), kCanalCamion, engine::Repeat::Forever);
}

void Ambiente::pararMotor() {
  parada_ = reloj_.esperar(duenio_, kMsHastaPararMotor, [this] { mixer_.stop(kCanalCamion); });
}

void Ambiente::reproducirRisas() {
  sonido_.sonar(sonidos::kPrimeraRisa);
  // The cadence lives in the lambda, so each new job counts its 360 frames from the start.
  risas_ = reloj_.cadaFrame(duenio_,
                            [this, cadencia = Cadencia(kFramesEntreRisas)](int velocidad) mutable {
                              if (cadencia.avanzar(velocidad)) sonido_.sonar(sonidos::kRisa);
                              return engine::Step::Continue;
                            });
}

void Ambiente::pararRisas() {
  // The job goes first, so that no new laugh follows the one cut off here.
  risas_.cancel();
  mixer_.stop(kCanalRisas);
}

}  // namespace rojalia
