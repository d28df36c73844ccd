#pragma once

#include "game/common/idioma.h"
#include "game/menus/opciones/enlaces.h"
#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

/// The credits roll. After its first second a tap removes it.
class Creditos : public Lienzo {
 public:
  Creditos(engine::Stage& stage, SonidosMenu& sonidos, Idioma idioma, Ambito ambito,
           Accion alCerrar);

 private:
  void rodar(Ambito ambito);

  engine::Rectangle& velo_;
  engine::Picture& logo_;
  engine::Picture& logos_;
  engine::Group& rodillo_;
};

}  // namespace rojalia
