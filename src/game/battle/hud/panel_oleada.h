#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "game/common/idioma.h"
#include "game/common/texto_sombra.h"

namespace rojalia {

/// The wave label at the top of the screen, over the bar that shrinks during a countdown.
class PanelOleada : public engine::Group {
 public:
  /// It places itself, in a group that has the screen's coordinates.
  PanelOleada(engine::Stage& stage, Idioma idioma, int numOleadas);

  /// `parte` goes from 1, a full bar, to 0, none.
  void mostrarCuenta(double parte);
  void mostrarOleada(int numero);

 private:
  Idioma idioma_;
  int numOleadas_;
  engine::Picture& barra_;
  TextoSombra& txtOleada_;
};

}  // namespace rojalia
