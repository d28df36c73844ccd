#pragma once

#include <iosfwd>
#include <vector>

#include "game/battle/time/reloj_batalla.h"
#include "game/content/info_nivel.h"

namespace rojalia {

/// The releases that a level author has made, wave by wave, and the clock that times them.
class Grabacion {
 public:
  static constexpr int kFramesPorTick = 10;

  /// Counts one frame, unless it is paused.
  void contarFrame();
  void anotar(TipoEnemigo tipo, int camino);

  /// Empties the wave that is being recorded.
  void resetear();
  void siguienteOleada() { oleadasGrabadas_.emplace_back(); }
  void alternarPausa() { grabacionPausada_ = !grabacionPausada_; }
  [[nodiscard]] bool pausada() const { return grabacionPausada_; }

  /// Writes every wave as lines of a level file.
  void printar(std::ostream& consola) const;

 private:
  std::vector<std::vector<Salida>> oleadasGrabadas_{1};
  Cadencia tick_{kFramesPorTick};
  int ticksGrabacion_ = 0;
  bool grabacionPausada_ = false;
};

}  // namespace rojalia
