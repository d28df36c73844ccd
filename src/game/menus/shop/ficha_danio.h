#pragma once

#include "game/content/tipos.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

/// The damage card: how hard a tower level hits each class of enemy. A tap anywhere closes it.
class FichaDanio : public Lienzo {
 public:
  FichaDanio(engine::Stage& stage, TipoTorre tipo, int nivel);
};

}  // namespace rojalia
