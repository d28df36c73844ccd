#pragma once

#include <variant>
#include <vector>

#include "game/battle/enemies/registro_enemigo.h"

namespace rojalia {

struct SinObjetivo {};
struct Cambio {};

/// Whom a tower aims at. `Cambio` means: choose again at the next chance.
using Target = std::variant<SinObjetivo, Cambio, EnemigoRef>;

/// The enemies in a tower's range, and its target among them: the one nearest to its exit. It has
/// no target exactly while the range is empty.
class Mira {
 public:
  /// Returns whether the newcomer has become the target.
  bool enemigoEntra(const EnemigoRef& enemigo);
  /// Whoever leaves, the target must be chosen again. One who was not in range changes nothing.
  void enemigoSale(const RegistroEnemigo& enemigo);
  /// Chooses a target if a choice is due, and returns whether it was.
  bool elegirObjetivo();

  /// Null while there is none, or a choice is due.
  [[nodiscard]] EnemigoRef objetivo() const;
  /// In the order in which they came.
  [[nodiscard]] const std::vector<EnemigoRef>& colaEnemigos() const { return colaEnemigos_; }

 private:
  std::vector<EnemigoRef> colaEnemigos_;
  Target target_;
};

}  // namespace rojalia
