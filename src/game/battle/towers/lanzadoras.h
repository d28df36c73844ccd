#pragma once

#include "game/battle/towers/torre.h"

// The two towers that lob their shots. Neither turns: each fires at a moment of its animation.

namespace rojalia {

/// Spins up, throws its drops, spins a lap for each ring, and slows down.
class TorreArea : public Torre {
 public:
  TorreArea(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
            Arsenal& arsenal);

 private:
  bool disparar() override;

  void dispararArea();
  void animacionArea(engine::SpriteEvent evento);
  void reproducir(std::string_view secuencia);
  void zumbar();

  int vueltasQueFaltan_ = 0;
};

/// Fires as its barrel kicks, at whoever is its target by then.
class TorreMortero : public Torre {
 public:
  TorreMortero(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
               Arsenal& arsenal);

 private:
  bool disparar() override;

  void recargarMortero();
  void animacionMortero();
};

}  // namespace rojalia
