#pragma once

#include "game/menus/opciones/panel_opciones.h"
#include "game/menus/overlays/overlay_partida.h"

namespace rojalia {

/// Resume, Options, Restart and Exit, over the frozen battle.
class Pause : public OverlayPartida {
 public:
  Pause(engine::Group& root, Servicios& servicios, ControlesPartida& partida);

  void didShow() override;

 private:
  void crearBotonesPausa();
  void mostrarOpciones();
  void mostrarColumna();

  Idioma idioma_;
  Lienzo& columna_;
  PanelOpciones& opciones_;
};

}  // namespace rojalia
