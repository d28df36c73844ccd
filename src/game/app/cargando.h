#pragma once

#include <optional>

#include "engine/scenes/scene.h"
#include "game/common/servicios.h"

namespace rojalia {

/// The spinning tomato. It leads into the given battle or, at start-up, seeds the player store and
/// leads to the main menu.
class Cargando : public engine::Scene {
 public:
  Cargando(engine::Group& root, Servicios& servicios, std::optional<ParametrosPartida> partida);

  void didShow() override;

 private:
  Navegador& navegador_;
  Progreso& progreso_;
  std::optional<ParametrosPartida> partida_;
};

}  // namespace rojalia
