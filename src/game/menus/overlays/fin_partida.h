#pragma once

#include <string_view>

#include "game/menus/overlays/overlay_partida.h"
#include "game/menus/toolkit/lienzo.h"

namespace rojalia {

/// What tells a won battle's overlay from a lost one's.
struct Desenlace {
  std::string_view sintonia;
  engine::SizedPicture titulo;
  double yTitulo;
  Bilingue<> reintentar;
};

/// What the won and the lost overlay share: a jingle, a title, and the buttons Restart and Exit.
class FinPartida : public OverlayPartida {
 public:
  void didShow() final;

 protected:
  /// `volumen` is that of the music before the battle faded it out.
  FinPartida(engine::Group& root, Servicios& servicios, ControlesPartida& partida,
             const Desenlace& desenlace, double volumen);

  virtual void mostrarResultado(Lienzo& lienzo) = 0;

 private:
  void crearBotonesFin(Idioma idioma);

  Desenlace desenlace_;
  Lienzo& lienzo_;
  engine::Group& botones_;
};

}  // namespace rojalia
