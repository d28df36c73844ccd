#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/device.h"
#include "engine/ports/mixer.h"
#include "game/common/canales.h"

namespace rojalia {

/// The short sounds of a screen, by name. On Android most go through the simple media player,
/// which has no channels; elsewhere one that is given no channel takes the first free one.
class SonidosMenu {
 public:
  SonidosMenu(engine::Mixer& mixer, engine::Platform plataforma);

  void cargar(std::string_view nombre);

  void hundir(std::optional<int> canal = {}) { clic("hundir", canal); }
  void soltar(std::optional<int> canal = {}) { clic("soltar", canal); }
  /// What a picture sounds like when it is tapped without being a button.
  void toque();
  /// An effect that has no ".ogg" twin for the media player.
  void efecto(std::string_view nombre, int canal);
  /// Through the mixer on every platform.
  void enMezclador(std::string_view nombre, std::optional<int> canal = {});

  void setVolumenMusica(int porcentaje);
  void setVolumenEfectos(int porcentaje);

 private:
  void clic(std::string_view nombre, std::optional<int> canal);
  void sonarEfecto(const std::string& ruta);

  engine::Mixer& mixer_;
  bool android_;
};

}  // namespace rojalia
