#pragma once

#include "game/common/parametros.h"

namespace rojalia {

/// What an overlay may ask of the battle beneath it, which always outlives it.
class ControlesPartida {
 public:
  virtual ~ControlesPartida() = default;

  virtual void reanudarPartida() = 0;
  virtual void reiniciarPartida() = 0;
  virtual void salirPartida() = 0;
};

/// The ways between the menus and the battle, neither of which knows the other.
class Navegador {
 public:
  virtual ~Navegador() = default;

  virtual void irAMenuPrincipal(const ParametrosMenuPrincipal& parametros, double fundidoMs) = 0;
  virtual void irACargando(const ParametrosPartida& partida, double fundidoMs) = 0;
  virtual void irAMainGame(const ParametrosPartida& partida, double fundidoMs) = 0;
  virtual void irAReiniciar(const ParametrosPartida& partida, double fundidoMs) = 0;

  virtual void mostrarPausa(ControlesPartida& partida, double fundidoMs) = 0;
  virtual void mostrarGanada(ControlesPartida& partida, const ParametrosGanada& resultado,
                             double fundidoMs) = 0;
  virtual void mostrarPerdida(ControlesPartida& partida, const ParametrosPerdida& resultado,
                              double fundidoMs) = 0;
};

}  // namespace rojalia
