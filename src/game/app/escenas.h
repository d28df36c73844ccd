#pragma once

#include "game/common/navegador.h"
#include "game/common/servicios.h"

namespace rojalia {

/// The table of scenes: the one place that knows both the menus and the battle.
class Escenas : public Navegador {
 public:
  /// The services hold the table in turn, so they need not have been built yet.
  explicit Escenas(Servicios* servicios) : servicios_(*servicios) {}

  /// The loading scene on its way to the main menu.
  void irAArranque(double fundidoMs);

  void irAMenuPrincipal(const ParametrosMenuPrincipal& parametros, double fundidoMs) override;
  void irACargando(const ParametrosPartida& partida, double fundidoMs) override;
  void irAMainGame(const ParametrosPartida& partida, double fundidoMs) override;
  void irAReiniciar(const ParametrosPartida& partida, double fundidoMs) override;

  void mostrarPausa(ControlesPartida& partida, double fundidoMs) override;
  void mostrarGanada(ControlesPartida& partida, const ParametrosGanada& resultado,
                     double fundidoMs) override;
  void mostrarPerdida(ControlesPartida& partida, const ParametrosPerdida& resultado,
                      double fundidoMs) override;

 private:
  template <class Escena, class... Parametros>
  void cambiarA(double fundidoMs, const Parametros&... parametros);
  template <class Escena, class... Parametros>
  void superponer(double fundidoMs, ControlesPartida& partida, const Parametros&... parametros);

  Servicios& servicios_;
};

}  // namespace rojalia
