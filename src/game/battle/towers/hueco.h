#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/shapes.h"
#include "game/battle/sprites/fabrica_sprites.h"
#include "game/battle/towers/torre.h"

namespace rojalia {

/// A place for a tower. While it is free a flag waves on it. The group itself stays at the world's
/// origin, as sensors need, and holds the flag, the area that takes taps, and the tower.
class Hueco : public engine::Group {
 public:
  Hueco(engine::Stage& stage, const InfoHueco& info, TipoHueco tipo, engine::Group& grupoFondo,
        FabricaSprites& sprites);

  [[nodiscard]] engine::Vec2 punto() const { return info_.posicion; }
  [[nodiscard]] int capa() const { return info_.capa; }
  [[nodiscard]] engine::Rectangle& zona() const { return zona_; }
  /// Takes the taps on the flag's cloth, which waves above the slot's own area. It lies on the
  /// background, so as to take none from a neighbour.
  [[nodiscard]] engine::Rectangle& zonaBandera() const { return zonaBandera_; }
  /// Null while it is free.
  [[nodiscard]] Torre* torre() const { return torre_.get(); }

  /// Starts the flag at that share of its loop.
  void ondear(double fase);
  /// Builds a tower, in place of the one that stands here.
  Torre& ocupar(TipoTorre tipo, int nivel, Arsenal& arsenal);
  void liberar();

 private:
  InfoHueco info_;
  FabricaSprites& sprites_;
  engine::Picture& suelo_;
  engine::Sprite& bandera_;
  engine::Rectangle& zona_;
  engine::Rectangle& zonaBandera_;
  engine::Handle<Torre> torre_;
};

}  // namespace rojalia
