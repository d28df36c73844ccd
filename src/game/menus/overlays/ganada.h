#pragma once

#include "game/menus/overlays/fin_partida.h"

namespace rojalia {

/// The end of a won battle: its stars, its diamonds and coins, and the share buttons.
class Ganada : public FinPartida {
 public:
  Ganada(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
         const ParametrosGanada& resultado);

 private:
  void mostrarResultado(Lienzo& lienzo) override;
  void mostrarEstrellas(engine::Group& fila);
  void mostrarCompartir(Lienzo& lienzo);

  engine::Device& device_;
  ParametrosGanada resultado_;
};

}  // namespace rojalia
