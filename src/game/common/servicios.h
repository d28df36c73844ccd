#pragma once

#include <iosfwd>

#include "engine/core/random.h"
#include "engine/ports/device.h"
#include "engine/ports/mixer.h"
#include "engine/scenes/director.h"
#include "game/common/idioma.h"
#include "game/common/layout.h"
#include "game/common/navegador.h"
#include "game/store/progreso.h"

namespace rojalia {

class Contenido;
class VentaPacks;

/// What lasts for the whole run. Scenes are built with it, and hand each of their pieces only what
/// that piece uses.
struct Servicios {
  engine::Director& director;
  Navegador& navegador;
  engine::Mixer& mixer;
  engine::Device& device;
  VentaPacks& ventaPacks;
  engine::Random& random;
  Contenido& contenido;
  Progreso& progreso;
  std::ostream& consola;
  Layout layout;
  Idioma idioma;
};

}  // namespace rojalia
