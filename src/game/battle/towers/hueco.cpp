/*
 * Switches a slot between a waving flag and a tower. Occupying it removes any tower that stands
 * there, hides the flag, shows the ground and builds the kind asked for; freeing it takes the
 * tower and the ground away and starts the flag again. The ground lies in the background group and
 * not in the slot, so it has to be shown and hidden separately from the tower.
 */
#include "game/battle/towers/hueco.h"

#include <fmt/format.h>

#include "game/battle/towers/lanzadoras.h"
#include "game/battle/towers/torreta.h"

namespace rojalia {
namespace {

constexpr engine::Vec2 kTamanioZona{140, 100};
constexpr engine::Vec2 kAnclaZona{0.5, 0.65};
constexpr engine::Vec2 kTamanioZonaBandera{90, 50};
constexpr engine::Vec2 kCentroZonaBandera{25, -85};
constexpr engine::Vec2 kTamanioSuelo{162, 100};
constexpr engine::Vec2 kCentroSuelo{0, -2};

// A temporary record will do, since the tower's constructor copies it. Kinds without a case of
// their own become a Torreta.
Torre& crearTorre(engine::Group& grupo, const RegistroTorre& registro, FabricaSprites& sprites,
                  Arsenal& arsenal) {
  switch (registro.tipo) {
    case TipoTorre::Area: return grupo.add<TorreArea>(registro, sprites, arsenal);
    case TipoTorre::Mortero: return grupo.add<TorreMortero>(registro, sprites, arsenal);
    default: return grupo.add<Torreta>(registro, sprites, arsenal);
  }
}

}  // namespace

// info_ must stay declared before the nodes, because punto() reads it while they are being placed.
Hueco::Hueco(engine::Stage& stage, const InfoHueco& info, TipoHueco tipo, engine::Group& grupoFondo,
             FabricaSprites& sprites)
    : Group(stage),
      info_(info),
      sprites_(sprites),
      suelo_(grupoFondo.place<engine::Picture>(
          {.at = punto() + kCentroSuelo, .visible = false},
          fmt::format("imagenes/escenarios/hueco_{}.png", clave(tipo)), kTamanioSuelo)),
      bandera_(sprites.crearBandera(*this, tipo)),
      zona_(place<engine::Rectangle>({.at = punto(), .anchor = kAnclaZona}, kTamanioZona,
                                     engine::kTransparent)),
      zonaBandera_(grupoFondo.place<engine::Rectangle>({.at = punto() + kCentroZonaBandera},
                                                       kTamanioZonaBandera, engine::kTransparent)) {
  bandera_.setPosition(punto());
}

void Hueco::ondear(double fase) {
  bandera_.setVisible(true);
  // Entries count from 1, and fase must stay below 1: with 20 entries, 0.5 starts at 11, while 1
  // would give 21, past the end.
  bandera_.setEntry(1 + static_cast<int>(fase * bandera_.entryCount()));
  bandera_.play();
}

Torre& Hueco::ocupar(TipoTorre tipo, int nivel, Arsenal& arsenal) {
  if (torre_) torre_->remove();
  bandera_.pause();
  bandera_.setVisible(false);
  suelo_.setVisible(true);
  // The new record's mira is empty, so a tower built over another must sense the enemies in range
  // for itself. The constructor fills in alto.
  torre_ =
      crearTorre(*this, {.tipo = tipo, .nivel = nivel, .posicion = punto()}, sprites_, arsenal);
  return *torre_;
}

void Hueco::liberar() {
  // The slot must be occupied: the tower is used unchecked.
  torre_->remove();
  suelo_.setVisible(false);
  ondear(0);
}

}  // namespace rojalia
