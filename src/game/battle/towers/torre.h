#pragma once

#include <memory>

#include "engine/display/group.h"
#include "game/battle/attacks/ataques.h"
#include "game/battle/enemies/colisiones.h"
#include "game/battle/targeting/registro_torre.h"

namespace rojalia {

/// A tower on the field. It watches its range and runs the fire loop; how it aims and fires is up
/// to its kind. Selling or upgrading removes it, and all that it was doing ends with it.
class Torre : public engine::Group {
 public:
  Torre(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
        Arsenal& arsenal);

  [[nodiscard]] const RegistroTorre& registro() const { return *registro_; }

  /// After a moment for building it, the tower starts to sense enemies.
  void activarTorre(Colisiones& colisiones);
  /// An enemy has left its range, or left play.
  void enemigoSale(const RegistroEnemigo& enemigo) { registro_->mira.enemigoSale(enemigo); }

 protected:
  /// An enemy that has entered the range has become the target.
  virtual void apuntar() { iniciarDisparos(); }
  /// Begins every frame of the fire loop.
  virtual void revisarObjetivo() {}
  /// No shot leaves while it turns.
  [[nodiscard]] virtual bool girando() const { return false; }
  /// One fire step, with an enemy in range. Returns whether the reload time starts.
  virtual bool disparar() = 0;

  /// The loop fires as soon as the tower is loaded, and stops when it finds the range empty.
  void iniciarDisparos();

  std::shared_ptr<RegistroTorre> registro_;
  engine::Sprite& sprite_;
  Arsenal& arsenal_;

 private:
  engine::Step pasoDeDisparo(int velocidad);

  engine::Job bucle_;
  double framesDeRecarga_ = 0;
};

}  // namespace rojalia
