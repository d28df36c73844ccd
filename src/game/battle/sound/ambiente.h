#pragma once

#include "game/battle/sound/sonido_batalla.h"

namespace rojalia {

/// The sounds that last as long as someone is on the field: the trucks' motor and the laughter of
/// the biggest giants.
class Ambiente {
 public:
  Ambiente(engine::Node& duenio, engine::Mixer& mixer, SonidoBatalla& sonido,
           const RelojBatalla& reloj);

  void entra(TipoEnemigo tipo);
  void sale(TipoEnemigo tipo);

  void setMotorEnPausa(bool enPausa);
  /// For good: both would play on in the next scene.
  void callar();

 private:
  void arrancarMotor();
  void pararMotor();
  void reproducirRisas();
  void pararRisas();

  engine::Node& duenio_;
  engine::Mixer& mixer_;
  SonidoBatalla& sonido_;
  const RelojBatalla& reloj_;
  int camionesActivos_ = 0;
  int tochadosRiendo_ = 0;
  engine::Job parada_;
  engine::Job risas_;
};

}  // namespace rojalia
