#pragma once

#include <functional>

#include "engine/display/node.h"
#include "game/common/config.h"

namespace rojalia {

inline constexpr int kFramesPorSegundo = config::kFps;
inline constexpr double kMsPorSegundo = 1000;

/// The frames that a time lasts at normal speed; it need not be a whole number.
[[nodiscard]] constexpr double aFrames(double ms) {
  return ms * kFramesPorSegundo / kMsPorSegundo;
}

/// Battle time: it is counted in frames, doubled by the speed button and held by the pause. Tweens,
/// timers and sprites run on the engine's clock instead, and know of neither.
class RelojBatalla {
 public:
  /// One frame of a task. It is given the frames of battle time that have passed: 1 or 2.
  using Paso = std::function<engine::Step(int velocidad)>;

  /// 0 while the battle is paused.
  [[nodiscard]] int velocidadJuego() const { return enPausa_ ? 0 : velocidadPrevia_; }
  [[nodiscard]] bool enPausa() const { return enPausa_; }
  [[nodiscard]] bool escenaTerminada() const { return escenaTerminada_; }

  void setDoble(bool doble) { velocidadPrevia_ = doble ? 2 : 1; }
  void setPausa(bool enPausa) { enPausa_ = enPausa; }
  /// Ends every task on its next frame.
  void terminar() { escenaTerminada_ = true; }

  /// Runs `paso` on every frame that is not paused, until it is done or `duenio` is removed.
  engine::Job cadaFrame(engine::Node& duenio, Paso paso) const;
  /// The same for something in motion, which is removed if the battle ends before the task.
  engine::Job conducir(engine::Node& movil, Paso paso) const;
  /// Calls `accion` after `ms` of battle time; even for 0, not at once.
  engine::Job esperar(engine::Node& duenio, double ms, std::function<void()> accion) const;

 private:
  enum class AlTerminar { Dejar, Quitar };

  engine::Job registrar(engine::Node& nodo, AlTerminar alTerminar, Paso paso) const;

  /// The speed apart from the pause, to which a resume returns.
  int velocidadPrevia_ = 1;
  bool enPausa_ = false;
  bool escenaTerminada_ = false;
};

/// Counts frames of battle time in rounds of one length. What goes beyond a round is dropped.
class Cadencia {
 public:
  explicit Cadencia(int frames) : frames_(frames) {}

  /// Whether this frame completes a round.
  bool avanzar(int velocidad) {
    contados_ += velocidad;
    if (contados_ < frames_) return false;
    contados_ = 0;
    return true;
  }

 private:
  int frames_;
  int contados_ = 0;
};

}  // namespace rojalia
