#pragma once

#include <functional>

#include "game/common/idioma.h"
#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"
#include "game/store/progreso.h"

namespace rojalia {

/// The three worlds, a screen apart, and the arrows that slide from one to the next.
class TiraMundos : public Lienzo {
 public:
  TiraMundos(engine::Stage& stage, Botonera& botonera, Idioma idioma,
             const EstrellasNiveles& estrellas, const std::function<void(int mundo)>& alElegir);

 private:
  engine::Picture& crearMundo(int mundo, Idioma idioma);
  void deslizar(int sentido);
  void mostrarFlechas();

  engine::Group& mundos_;
  Boton& flechaIzquierda_;
  Boton& flechaDerecha_;
  int mundoActual_ = 1;
};

}  // namespace rojalia
