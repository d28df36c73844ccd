/*
 * Turns a tower to its target before letting it fire. An enemy that becomes the target, or a new
 * choice at the start of a fire step, leads to girarTorre, which plays the turn until the listener
 * sees the wanted direction and calls finGiroTorre. That starts the fire loop and a follower,
 * which keeps the picture on the moving target. They share rumbo_, which is the goal during a turn
 * and the direction given to the shots.
 */
#include "game/battle/towers/torreta.h"

#include "engine/display/stage.h"

namespace rojalia {
namespace {

constexpr int kMediaVuelta = kAngulosTorreta / 2;
// Numbers grow anticlockwise, so up is a quarter of the way round and down three quarters: were
// there 36 directions, 9 and 27.
constexpr Direccion kArriba{kAngulosTorreta / 4, kAngulosTorreta};
constexpr Direccion kAbajo{kArriba.numero + kMediaVuelta, kAngulosTorreta};
constexpr int kFramesEntreAjustes = 8;

/// The clockwise sequence shows the same pictures backwards, from the same first one.
int alReves(int numero) {
  return (kAngulosTorreta - numero) % kAngulosTorreta;
}

}  // namespace

bool giraConElReloj(Direccion desde, Direccion hasta) {
  const int pasos = hasta.numero - desde.numero;
  // Were there 36 directions, 2 to 34 would be +32, at least 18, so clockwise, by 4 steps; 34 to 2
  // would be -32, so the other way. Equal directions give true, but girarTorre deals with them
  // before asking.
  return pasos > 0 ? pasos >= kMediaVuelta : -pasos < kMediaVuelta;
}

Torreta::Torreta(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
                 Arsenal& arsenal)
    : Torre(stage, registro, sprites, arsenal), rumbo_(kAbajo) {
  // Muzzles are placed by its height as it points up.
  mostrar(kArriba);
  registro_->alto = sprite_.size().y;
  mostrar(rumbo_);
  sprite_.setListener([this](engine::SpriteEvent /*evento*/) {
    if (direccion() != rumbo_) return;
    msFinDelGiro_ = this->stage().scheduler().now();
    finGiroTorre();
  });
}

bool Torreta::girando() const {
  // The frame on which a turn ends still belongs to it: the shot leaves on the next one.
  return sprite_.isPlaying() || msFinDelGiro_ == stage().scheduler().now();
}

Direccion Torreta::direccion() const {
  const int numero = sprite_.entry() - 1;
  return {sprite_.sequence().name == kGiroReloj ? alReves(numero) : numero, kAngulosTorreta};
}

void Torreta::revisarObjetivo() {
  if (registro_->mira.elegirObjetivo()) girarTorre();
}

bool Torreta::disparar() {
  atacar(Tiro::Primero);
  if (const auto delayDoble = registro_->datos().delayDoble) {
    // The second shot reads rumbo_ as it leaves, so it takes up any change of aim since the first.
    // The wait belongs to the tower: if that is removed in between, the shot never comes.
    arsenal_.reloj.esperar(*this, *delayDoble, [this] { atacar(Tiro::Segundo); });
  }
  return true;
}

Direccion Torreta::anguloTorre(const RegistroEnemigo& objetivo) const {
  return direccionHacia(objetivo.posicion() - position(), kAngulosTorreta);
}

void Torreta::mostrar(Direccion direccion, bool conElReloj) {
  sprite_.setSequence(conElReloj ? kGiroReloj : kGiroAntiReloj);
  sprite_.setEntry(1 + (conElReloj ? alReves(direccion.numero) : direccion.numero));
}

void Torreta::girarTorre() {
  // Taken from the picture and not from rumbo_, so a new target in mid-turn is reached from where
  // the tower points at that moment.
  const Direccion desde = direccion();
  // The target is used unchecked, so call this only when one has just been set or chosen.
  rumbo_ = anguloTorre(*registro_->mira.objetivo());
  if (desde == rumbo_) {
    finGiroTorre();
  } else {
    mostrar(desde, giraConElReloj(desde, rumbo_));
    sprite_.play();
  }
}

void Torreta::finGiroTorre() {
  mostrar(rumbo_);
  // The target may have left during the turn. If another was due, the tower turns on towards it,
  // and firing waits for the end of that turn.
  if (registro_->mira.elegirObjetivo()) {
    girarTorre();
  } else if (registro_->mira.objetivo()) {
    iniciarDisparos();
    seguirObjetivo();
  }
}

void Torreta::seguirObjetivo() {
  arsenal_.reloj.cadaFrame(*this, [this, frames = 0](int velocidad) mutable {
    const EnemigoRef objetivo = registro_->mira.objetivo();
    if (!objetivo) return engine::Step::Done;
    // At normal speed 8 frames pass and the ninth adjusts the aim; at double speed 4 pass and the
    // fifth does.
    if (frames < kFramesEntreAjustes) {
      frames += velocidad;
      return engine::Step::Continue;
    }
    // The end of a turn starts a follower of its own.
    if (girando()) return engine::Step::Done;
    frames = 0;
    rumbo_ = anguloTorre(*objetivo);
    mostrar(rumbo_);
    return engine::Step::Continue;
  });
}

void Torreta::atacar(Tiro tiro) {
  const double rumbo = gradosDireccion(rumbo_);
  if (registro_->tipo == TipoTorre::Metralleta) {
    dispararMetralleta(arsenal_, registro_, rumbo);
  } else if (registro_->tipo == TipoTorre::Chorro) {
    dispararChorro(arsenal_, registro_, rumbo, tiro);
  } else {
    dispararMisil(arsenal_, registro_, rumbo, tiro);
  }
}

}  // namespace rojalia
