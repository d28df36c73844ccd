#pragma once

#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

/// The cover of the game: the sky, the title and the street.
class FondoPrincipal : public Lienzo {
 public:
  explicit FondoPrincipal(engine::Stage& stage);
};

}  // namespace rojalia
