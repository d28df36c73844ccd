#pragma once

#include <string_view>

#include "engine/display/node.h"
#include "engine/ports/mixer.h"
#include "game/battle/time/reloj_batalla.h"

namespace rojalia {

/// Android's media player chokes on many sounds at once. This drops those that come too fast.
class Limitador {
 public:
  Limitador(engine::Node& duenio, engine::Mixer& mixer, const RelojBatalla& reloj);

  void sonarEfectoLimitado(std::string_view archivo);
  /// Machine guns have an allowance of their own, so that they cannot silence everything else.
  void sonarDisparo(std::string_view archivo, double frecuencia);

 private:
  /// Counts the sound among those `sonando` for `ms` of battle time, unless they are `maximo`.
  void sonar(std::string_view archivo, int& sonando, int maximo, double ms);

  engine::Node& duenio_;
  engine::Mixer& mixer_;
  const RelojBatalla& reloj_;
  bool sonidoLibre_ = true;
  int sonidosSonando_ = 0;
  int disparosSonando_ = 0;
};

}  // namespace rojalia
