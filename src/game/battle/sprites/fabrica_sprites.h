#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "game/battle/sprites/secuencias.h"
#include "game/content/contenido.h"

namespace rojalia {

/// Makes the battle's sprites, at the front of a group, neither placed nor playing. Each sheet is
/// cut into its sequences once.
class FabricaSprites {
 public:
  explicit FabricaSprites(Contenido& contenido) : contenido_(contenido) {}

  /// Cuts a kind's sheets, and those of its cargo, ahead of their use.
  void preparar(TipoEnemigo tipo);

  engine::Sprite& crearSpriteEnemigo(engine::Group& grupo, TipoEnemigo tipo,
                                     std::string_view accion);
  engine::Sprite& crearSpriteTorre(engine::Group& grupo, TipoTorre tipo, int nivel);
  engine::Sprite& crearProyectil(engine::Group& grupo, TipoTorre tipo, const std::string& modulo);
  engine::Sprite& crearSplash(engine::Group& grupo, TipoTorre tipo, int nivel);
  engine::Sprite& crearBandera(engine::Group& grupo, TipoHueco tipo);

 private:
  using Hoja = std::shared_ptr<const engine::SpriteSheet>;

  const Hoja& hoja(const std::string& modulo,
                   const std::function<Secuencias(const Descriptor&)>& cortar);
  const Hoja& hojaEnemigo(TipoEnemigo tipo, std::string_view accion);

  Contenido& contenido_;
  std::map<std::string, Hoja> hojas_;
};

}  // namespace rojalia
