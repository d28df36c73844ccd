#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/battle/aviso.h"
#include "game/battle/enemies/horda.h"

namespace rojalia {

/// The wave clock. It counts down to each wave, releases its enemies one by one, waits, and goes on
/// to the next. Nothing moves until `prepararOleada` is first called.
class Oleadas {
 public:
  Oleadas(engine::Node& duenio, std::span<const Oleada> oleadas, Horda& horda,
          const RelojBatalla& reloj);

  /// On every frame of a countdown, with the share of it that is left; at last with 0.
  Aviso<double> alContar;
  /// With the number of the wave whose countdown has ended.
  Aviso<int> alSoltar;

  /// Builds every enemy of every wave now, so that a release only has to show one.
  void cargarOleadas(std::span<const Camino> caminos);
  /// Starts the next wave's countdown. After the last wave it does nothing.
  void prepararOleada();
  /// While this is off, a wave whose releases begin is followed by none.
  void setEncadenadas(bool encadenadas) { encadenadas_ = encadenadas; }

  /// The wave whose countdown started last; 0 before the first.
  [[nodiscard]] int oleadaActual() const { return oleadaActual_; }
  [[nodiscard]] int numOleadas() const { return static_cast<int>(oleadas_.size()); }

 private:
  void anunciarCuenta(int ticks);
  void soltarOleada(int numero);
  void soltarDesde(int numero, std::size_t salida, int posTiempo);
  void trasTicks(int ticks, std::function<void()> accion);

  engine::Node& duenio_;
  std::span<const Oleada> oleadas_;
  Horda& horda_;
  const RelojBatalla& reloj_;
  std::vector<std::vector<EnemigoRef>> enemigosOleada_;
  int oleadaActual_ = 0;
  bool encadenadas_ = true;
};

}  // namespace rojalia
