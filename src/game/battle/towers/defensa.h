#pragma once

#include <vector>

#include "game/battle/field/campo.h"
#include "game/battle/match/marcador.h"
#include "game/battle/towers/hueco.h"

namespace rojalia {

/// The slots of a level, and the building, upgrading and selling of their towers.
class Defensa {
 public:
  Defensa(Arsenal& arsenal, Colisiones& colisiones, Marcador& marcador);

  void crearHuecos(const InfoNivel& nivel, const Campo& campo, FabricaSprites& sprites);
  /// Within a layer the lower tower is in front, in whatever order the two are built.
  void ordenarHuecos();
  /// In the level's order: slot n is at n - 1.
  [[nodiscard]] const std::vector<Hueco*>& huecos() const { return huecos_; }

  /// Pays for a tower of that level, whether or not the money is enough, and puts it on the slot.
  Torre& colocarTorre(Hueco& hueco, TipoTorre tipo, int nivel);
  void venderTorre(Hueco& hueco);

  /// An enemy has left play: no tower keeps it in its queue or as its target.
  void olvidar(const RegistroEnemigo& enemigo);

 private:
  Arsenal& arsenal_;
  Colisiones& colisiones_;
  Marcador& marcador_;
  std::vector<Hueco*> huecos_;
};

}  // namespace rojalia
