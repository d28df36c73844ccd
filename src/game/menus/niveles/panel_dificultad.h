#pragma once

#include <array>
#include <functional>

#include "game/common/idioma.h"
#include "game/content/tipos.h"
#include "game/menus/toolkit/boton.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

/// One level, with a tab for each difficulty and the play button. It opens on the normal tab.
class PanelDificultad : public Lienzo {
 public:
  PanelDificultad(engine::Stage& stage, Botonera& botonera, Idioma idioma, int nivel, int estrellas,
                  const std::function<void(Dificultad)>& alJugar);

 private:
  /// What belongs to one difficulty.
  struct Hoja {
    engine::Group& pestana;
    engine::Group& estrellas;
  };

  Hoja crearHoja(Dificultad dificultad, Idioma idioma);
  void elegir(Dificultad dificultad);
  void mostrarHoja();
  [[nodiscard]] double xPestana(Dificultad dificultad) const;

  SonidosMenu& sonidos_;
  int estrellas_;
  Dificultad dificultad_ = Dificultad::Normal;
  engine::Group& pestanas_;
  engine::Group& panel_;
  /// In the order of `kDificultades`.
  std::array<Hoja, kDificultades.size()> hojas_;
  Boton& jugar_;
  engine::Group& aviso_;
};

}  // namespace rojalia
