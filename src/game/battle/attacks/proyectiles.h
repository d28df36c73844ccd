#pragma once

#include <functional>
#include <string>

#include "game/battle/sprites/fabrica_sprites.h"
#include "game/battle/targeting/registro_torre.h"
#include "game/battle/time/reloj_batalla.h"

namespace rojalia {

/// A straight shot is aimed this many times its flight ahead: see `Marcha::prever`.
inline constexpr double kAdelanto = 2;

/// Where shots leave a turret: an ellipse around it, at a share of its height.
struct Boca {
  engine::Vec2 radios;
  double altura;

  /// From the tower's position.
  [[nodiscard]] engine::Vec2 punto(const RegistroTorre& torre, double grados) const;
};

/// What a shot does on its way. It is removed when it has arrived.
struct Vuelo {
  /// On every frame in which it moves.
  std::function<void()> alMover = [] {};
  std::function<void()> alLlegar;
};

/// Makes shots, above all the depth layers, and flies them.
class Proyectiles {
 public:
  Proyectiles(engine::Group& grupo, FabricaSprites& sprites, const RelojBatalla& reloj);

  /// A tower's shot that points along `grados`. It is not playing.
  engine::Sprite& crear(const RegistroTorre& torre, double grados);
  /// An empty group for shots that fly and hit as one. It stands on the centre of its members.
  engine::Group& crearRacimo();
  engine::Sprite& crearEn(engine::Group& racimo, TipoTorre tipo, const std::string& modulo,
                          double grados);

  /// `velocidad` is in pixels per millisecond. The shot spends a frame on `meta`, and arrives one
  /// step beyond it.
  void volarRecto(engine::Node& disparo, engine::Vec2 meta, double velocidad, Vuelo vuelo);
  /// The shot plays while it flies, and holds still in a pause.
  void volarEnParabola(engine::Sprite& disparo, engine::Vec2 meta, int numPuntos, Vuelo vuelo);

 private:
  engine::Group& grupo_;
  FabricaSprites& sprites_;
  const RelojBatalla& reloj_;
};

}  // namespace rojalia
