#pragma once

#include "engine/core/random.h"
#include "engine/display/node.h"
#include "engine/ports/device.h"
#include "engine/ports/mixer.h"
#include "game/battle/sound/limitador.h"
#include "game/battle/sound/sonidos.h"

namespace rojalia {

/// Plays the battle's music and short sounds, each by the way that the platform wants. Once the
/// battle has begun to leave, it starts no more.
class SonidoBatalla {
 public:
  SonidoBatalla(engine::Node& duenio, engine::Mixer& mixer, engine::Platform plataforma,
                const RelojBatalla& reloj, engine::Random& azar);

  /// Loads the bank and starts the level's music.
  void cargarAudioPartida(int nivel);
  /// Returns the volume that the music had.
  double apagarMusica(double ms);
  void pararMusica();

  void sonar(const Sonido& sonido);
  /// `frecuencia` is the machine gun's reload time.
  void sonarMetralleta(double frecuencia);

  [[nodiscard]] bool enAndroid() const { return enAndroid_; }

 private:
  [[nodiscard]] bool porReproductor(const Sonido& sonido) const;
  [[nodiscard]] std::string elegirArchivo(const Sonido& sonido);
  void empezar(const Sonido& sonido);

  engine::Node& duenio_;
  engine::Mixer& mixer_;
  bool enAndroid_;
  const RelojBatalla& reloj_;
  engine::Random& azar_;
  Limitador limitador_;
};

}  // namespace rojalia
