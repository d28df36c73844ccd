#pragma once

#include "game/battle/enemies/colisiones.h"
#include "game/battle/enemies/horda.h"
#include "game/battle/sound/sonido_batalla.h"
#include "game/battle/targeting/registro_torre.h"

namespace rojalia {

/// The three ways in which a tower hurts enemies, and the cries of those who fall.
class Impactos {
 public:
  Impactos(engine::Group& grupoProyectiles, Horda& horda, Colisiones& colisiones,
           SonidoBatalla& sonido, const RelojBatalla& reloj);

  /// A bullet, a water drop or a missile has reached its target.
  void impactoDisparo(const RegistroTorre& torre, RegistroEnemigo& enemigo);
  /// Hurts everyone in the tower's range, wherever the drops fell.
  void danioArea(const RegistroTorre& torre);
  /// Leaves a short-lived square where a shell has landed, which hurts whoever touches it.
  void impactoMortero(const TorreRef& torre, engine::Vec2 punto, const EnemigoRef& objetivo);

 private:
  void danioMortero(const RegistroTorre& torre, RegistroEnemigo& enemigo, int cont, bool directo);
  void herir(const RegistroTorre& torre, RegistroEnemigo& enemigo, double factor);
  void gritar(TipoEnemigo tipo);

  engine::Group& grupoProyectiles_;
  Horda& horda_;
  Colisiones& colisiones_;
  SonidoBatalla& sonido_;
  const RelojBatalla& reloj_;
};

}  // namespace rojalia
