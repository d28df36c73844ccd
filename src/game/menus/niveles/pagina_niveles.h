#pragma once

#include <functional>

#include "game/common/idioma.h"
#include "game/menus/toolkit/lienzo.h"
#include "game/store/progreso.h"

namespace rojalia {

/// The five levels of a world, as tiles that show their stars or a padlock.
class PaginaNiveles : public Lienzo {
 public:
  PaginaNiveles(engine::Stage& stage, Idioma idioma, const EstrellasNiveles& estrellas, int mundo,
                const std::function<void(int nivel)>& alElegir);
};

}  // namespace rojalia
