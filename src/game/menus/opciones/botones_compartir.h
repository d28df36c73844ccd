#pragma once

#include "game/menus/opciones/enlaces.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

/// The two share buttons of the options panel and of the won overlay.
class BotonesCompartir : public engine::Group {
 public:
  /// The first stands at the origin, the second `paso` from it.
  BotonesCompartir(engine::Stage& stage, Botonera& botonera, engine::Device& device, Ambito ambito,
                   engine::Vec2 paso);
};

}  // namespace rojalia
