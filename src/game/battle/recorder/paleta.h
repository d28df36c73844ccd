#pragma once

#include "engine/display/group.h"
#include "game/battle/aviso.h"
#include "game/battle/sprites/fabrica_sprites.h"

namespace rojalia {

/// The strip of enemies along the top of the recorder's screen: a row of walkers for each of the
/// first six paths, and a truck for the seventh, whatever paths the level has.
class Paleta : public engine::Group {
 public:
  Paleta(engine::Stage& stage, FabricaSprites& sprites);

  /// With the kind and the path of the entry over which a finger has lifted.
  Aviso<TipoEnemigo, int> alElegir;

 private:
  void ponerEntrada(TipoEnemigo tipo, int camino, const engine::Placement& lugar);

  FabricaSprites& sprites_;
};

}  // namespace rojalia
