#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "game/battle/enemies/figura_enemigo.h"
#include "game/battle/enemies/marcha.h"

namespace rojalia {

/// The record of one enemy. Shots share it, so it outlives its figure and then tells where the
/// enemy left play.
class RegistroEnemigo {
 public:
  RegistroEnemigo(FiguraEnemigo& figura, const DatosEnemigo& datos, const Marcha& marcha);

  [[nodiscard]] TipoEnemigo tipo() const { return tipo_; }
  [[nodiscard]] const DatosEnemigo& datos() const { return datos_; }
  [[nodiscard]] const Marcha& marcha() const { return marcha_; }
  [[nodiscard]] engine::Vec2 posicion() const { return marcha_.posicion(); }
  [[nodiscard]] double vidaRestante() const { return vidaRestante_; }
  [[nodiscard]] double velocidad() const;
  [[nodiscard]] bool vivo() const { return vivo_; }
  /// Only while it lives.
  [[nodiscard]] FiguraEnemigo& figura() const { return *figura_; }

  void salir();
  /// One frame of its walk.
  Marcha::Suceso andar(int velocidadJuego);
  void perderVida(double danio);
  /// Slows it from its next segment on. A later call starts the count again.
  void ralentizar();
  void retirar() { vivo_ = false; }

 private:
  engine::Handle<FiguraEnemigo> figura_;
  TipoEnemigo tipo_;
  DatosEnemigo datos_;
  Marcha marcha_;
  double vidaRestante_;
  /// The frames for which it stays slowed.
  int contEstado_ = 0;
  bool vivo_ = true;
};

using EnemigoRef = std::shared_ptr<RegistroEnemigo>;

}  // namespace rojalia
