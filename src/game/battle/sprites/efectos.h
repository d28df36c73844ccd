#pragma once

#include <functional>

#include "engine/core/random.h"
#include "game/battle/field/campo.h"
#include "game/battle/sprites/fabrica_sprites.h"
#include "game/battle/time/reloj_batalla.h"

namespace rojalia {

struct Desvanecimiento {
  /// Before it starts to fade.
  double ms;
  /// At 1, it loses 0.005 of its opacity a frame for a second, and twice that afterwards.
  int ritmo;
  /// The share by which it swells on every frame.
  double crecimiento = 0;
};

/// A kind of smoke puff.
struct Humo {
  double lado;
  /// Its `crecimiento` is that of the calmest puff; each draws a multiple of it, up to `brio`.
  Desvanecimiento fin;
  int brio;
};

/// Waits, fades `objeto` out in battle time and removes it.
void desvanecer(const RelojBatalla& reloj, engine::Node& objeto, const Desvanecimiento& como);

/// Splashes and smoke. They only show, and each removes itself.
class Efectos {
 public:
  Efectos(const Campo& campo, FabricaSprites& sprites, const RelojBatalla& reloj,
          engine::Random& azar);

  /// Where a shot of that tower type and level has landed.
  void salpicar(TipoTorre tipo, int nivel, engine::Vec2 punto, double escala = 1);
  /// The water jet leaves a spreading puddle instead.
  void encharcar(int nivel, engine::Vec2 punto);
  /// The trail of one shot: call it on every frame of the flight with the shot's position.
  [[nodiscard]] std::function<void(engine::Vec2)> estela(int nivel);
  /// A puff somewhere over a wreck.
  void humoDeCamion(engine::Vec2 restos);

 private:
  void finSplash(engine::Sprite& splash, TipoTorre tipo);
  void humear(engine::Vec2 punto, const Humo& humo);

  const Campo& campo_;
  FabricaSprites& sprites_;
  const RelojBatalla& reloj_;
  engine::Random& azar_;
};

}  // namespace rojalia
