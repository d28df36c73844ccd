#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "game/app/escenas.h"
#include "game/common/servicios.h"
#include "game/common/venta_packs.h"
#include "game/content/contenido.h"

namespace rojalia {

/// What the game runs on: the desktop program's devices, or those of a test.
struct Entorno {
  engine::Renderer& renderer;
  engine::Mixer& mixer;
  engine::Device& device;
  /// Null on a device that has no store.
  engine::AppStore* appStore;
  std::filesystem::path assets;
  std::uint64_t semilla;
  std::ostream& consola;
  std::ostream& errores;
};

/// The whole game. Whoever runs it gives input to the director, and advances and draws the stage.
class Juego {
 public:
  explicit Juego(const Entorno& entorno);

  /// The splash, then the loading scene, then the main menu.
  void arrancar();
  /// Opens a level in the wave recorder instead.
  void grabarOleadas(int nivel);

  [[nodiscard]] engine::Stage& stage() { return stage_; }
  [[nodiscard]] engine::Director& director() { return director_; }
  [[nodiscard]] Servicios& servicios() { return servicios_; }

 private:
  engine::Random random_;
  Contenido contenido_;
  Progreso progreso_;
  VentaPacks ventaPacks_;
  Escenas escenas_;
  engine::Stage stage_;
  engine::Director director_;
  Servicios servicios_;
};

}  // namespace rojalia
