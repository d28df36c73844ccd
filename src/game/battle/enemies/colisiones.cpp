/*
 * Pairs enemies with the areas that watch them and passes each contact to the watcher's listener.
 * Each body carries its own handler data as a tag: an enemy its reference, a watcher its callback.
 */
#include "game/battle/enemies/colisiones.h"

#include <any>
#include <utility>

namespace rojalia {
namespace {

// Each meets only the other.
constexpr std::uint16_t kCategoriaVigia = 1;
constexpr std::uint16_t kCategoriaEnemigo = 2;

// The two sides can come in either order, so the type of the tag tells them apart. Tags must hold
// exactly `EnemigoRef` or `Oyente`, or the casts throw.
void gestionarColision(const engine::Overlap& contacto) {
  const bool enemigoPrimero = contacto.first.type() == typeid(EnemigoRef);
  const std::any& enemigo = enemigoPrimero ? contacto.first : contacto.second;
  const std::any& vigia = enemigoPrimero ? contacto.second : contacto.first;
  const auto& oyente = std::any_cast<const Colisiones::Oyente&>(vigia);
  oyente(std::any_cast<const EnemigoRef&>(enemigo), contacto.phase);
}

}  // namespace

// `mundo_` is built on `duenio_`, so the node has to be initialised first.
Colisiones::Colisiones(engine::Group& vista)
    : duenio_(vista.add()), mundo_(duenio_, gestionarColision) {}

void Colisiones::agregar(const EnemigoRef& enemigo) {
  mundo_.attach(enemigo->figura(), {.shape = engine::SensorBox{enemigo->figura().cuerpo()},
                                    .category = kCategoriaEnemigo,
                                    .mask = kCategoriaVigia,
                                    .tag = enemigo});
}

void Colisiones::vigilar(engine::Node& centro, const Forma& forma, Oyente oyente) {
  mundo_.attach(centro, {.shape = forma,
                         .category = kCategoriaVigia,
                         .mask = kCategoriaEnemigo,
                         .tag = std::move(oyente)});
}

}  // namespace rojalia
