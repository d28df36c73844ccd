#pragma once

#include "game/menus/overlays/fin_partida.h"

namespace rojalia {

/// The end of a lost battle, with the coins that its playing time has earned.
class Perdida : public FinPartida {
 public:
  Perdida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
          const ParametrosPerdida& resultado);

 private:
  void mostrarResultado(Lienzo& lienzo) override;

  ParametrosPerdida resultado_;
};

}  // namespace rojalia
