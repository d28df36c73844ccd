#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "game/content/divisa.h"

namespace rojalia {

/// The player's total of one currency, onto which the battle's reward drops.
class ContadorPremio : public engine::Group {
 public:
  /// Starts transparent, and fades in at once.
  ContadorPremio(engine::Stage& stage, int anterior, Importe ganado);

 private:
  void sumar();

  long long nuevoTotal_;
  engine::Text& total_;
  engine::Text& premio_;
};

}  // namespace rojalia
