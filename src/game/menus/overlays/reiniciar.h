#pragma once

#include "engine/scenes/scene.h"
#include "game/common/servicios.h"

namespace rojalia {

/// The empty scene through which a battle goes on its way to being played again.
class Reiniciar : public engine::Scene {
 public:
  Reiniciar(engine::Group& root, Servicios& servicios, const ParametrosPartida& partida)
      : Scene(root), navegador_(servicios.navegador), partida_(partida) {}

  void didShow() override { navegador_.irACargando(partida_, kFundidoMs); }

 private:
  static constexpr double kFundidoMs = 650;

  Navegador& navegador_;
  ParametrosPartida partida_;
};

}  // namespace rojalia
