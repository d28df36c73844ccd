#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "game/battle/sprites/fabrica_sprites.h"
#include "game/battle/time/reloj_batalla.h"

namespace rojalia {

/// Full at first; the share that is lost turns red from the right.
class BarraVida : public engine::Group {
 public:
  /// `anchoVida` is half its length.
  BarraVida(engine::Stage& stage, double anchoVida, Dificultad dificultad);

  void mostrarPerdida(double parte);

 private:
  engine::Vec2 derecha_;
  /// The red stroke over the full bar.
  engine::Line* barraVidaRestante_;
};

/// What is seen of an enemy: it runs, shows its health once it is hit, and falls.
class FiguraEnemigo : public engine::Group {
 public:
  /// Hidden until it starts to run.
  FiguraEnemigo(engine::Stage& stage, TipoEnemigo tipo, Dificultad dificultad,
                FabricaSprites& sprites, const RelojBatalla& reloj);

  [[nodiscard]] TipoEnemigo tipo() const { return tipo_; }
  /// The size of its present running picture.
  [[nodiscard]] engine::Vec2 cuerpo() const { return correr_.size(); }

  void correr();
  void encarar(double rumbo);
  void mostrarPerdida(double parte) { barraVida_.mostrarPerdida(parte); }
  /// Plays the fall, fades and removes itself.
  void caer(double rumbo);

 private:
  void desaparecer();

  TipoEnemigo tipo_;
  FabricaSprites& sprites_;
  const RelojBatalla& reloj_;
  engine::Sprite& correr_;
  BarraVida& barraVida_;
};

}  // namespace rojalia
