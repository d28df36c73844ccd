#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/common/idioma.h"
#include "game/content/datos_info.h"
#include "game/menus/toolkit/boton.h"

namespace rojalia {

/// What the shop says about the item in view: an info panel above it and a button below.
class PanelesArticulo : public engine::Group {
 public:
  PanelesArticulo(engine::Stage& stage, Botonera& botonera, Idioma idioma);

  void vaciar();

  void describirTorre(TipoTorre tipo, int nivel);
  void describirPack(std::size_t articulo, Importe contenido);

  void ofrecerFicha(TipoTorre tipo, Accion accion);
  void ofrecerNivel(Importe precio, Accion accion);
  /// Without a price the button is grey and does nothing.
  void ofrecerPack(const std::optional<std::string>& precio, Accion accion);

 private:
  Botonera& botonera_;
  Idioma idioma_;
  engine::Group& info_;
  engine::Group& compra_;
};

}  // namespace rojalia
