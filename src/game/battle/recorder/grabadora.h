#pragma once

#include <iosfwd>
#include <vector>

#include "engine/display/shapes.h"
#include "game/battle/enemies/horda.h"
#include "game/battle/match/marcador.h"
#include "game/battle/recorder/grabacion.h"

namespace rojalia {

/// The wave recorder, which stands in for the HUD and the wave clock: a level author releases
/// enemies by hand, with money and lives to spare, and has them printed as waves.
class Grabadora : public engine::Group {
 public:
  Grabadora(engine::Stage& stage, const InfoNivel& nivel, Horda& horda, FabricaSprites& sprites,
            Marcador& marcador, std::ostream& consola);

  /// Stops or restarts the recording's clock; the battle goes on.
  void pausarTest();

 private:
  void soltarEnemigo(TipoEnemigo tipo, int camino);

  Horda& horda_;
  std::vector<Camino> caminos_;
  Grabacion grabacion_;
  engine::Circle* btnPausa_ = nullptr;
};

}  // namespace rojalia
