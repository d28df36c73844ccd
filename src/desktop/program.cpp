/*
 * Builds the desktop side of the game and runs its loop until quitting is asked for. The window
 * comes first, since the screen, the renderer and the device are made from it; the game refers to
 * these parts, so they are declared before it and outlive it. Each turn waits for the pacer,
 * handles input, advances the stage and draws it, and only then lets dialogs and the store speak.
 */
#include "desktop/program.h"

#include <array>
#include <iostream>
#include <random>
#include <string_view>

#include "desktop/controls.h"
#include "desktop/frame_pacer.h"
#include "desktop/graphics/sdl_renderer.h"
#include "desktop/sandbox_store.h"
#include "desktop/sdl_device.h"
#include "desktop/sdl_mixer.h"
#include "game/app/juego.h"
#include "game/common/config.h"

namespace desktop {
namespace {

namespace config = rojalia::config;

constexpr std::string_view kIcon = "imagenes/icono/64.png";

// Found from the program's own folder, not the working directory: a program in /usr/bin/ looks in
// /usr/share/rojalia.
DataFolder installedData() {
  const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
  if (!programFolder) throw sdlError("cannot find the game's files");
  return {(std::filesystem::path(programFolder.get()) / "../share/rojalia").lexically_normal()};
}

}  // namespace

void run(const Options& options) {
  const DataFolder data = installedData();
  Window window(options.width, options.height, options.fullscreen);
  window.showIcon(data.assets() / kIcon);
  const auto screen = engine::Screen::filling(window.devicePixels(), config::kAreaContenido);
  SdlRenderer renderer(window.renderer(), data, screen.pixelsPerUnit());
  SdlMixer mixer(data.assets(), config::kFrecuenciaAudio);
  SdlDevice device(window, options);
  SandboxStore store(
      device.facts().documents,
      [&device](const std::string& question) {
        const std::array<std::string, 2> buttons{"Buy", "Cancel"};
        // The position of "Buy" in the array. A dialog closed without a choice gives an empty
        // optional, which is not equal to 0 and so counts as a refusal.
        return device.ask("Sandbox store", question, buttons) == 0;
      },
      std::cerr);
  const bool onPhone = options.platform != engine::Platform::Desktop;

  rojalia::Juego juego({.renderer = renderer,
                        .mixer = mixer,
                        .device = device,
                        .appStore = onPhone ? &store : nullptr,
                        .assets = data.assets(),
                        .semilla = std::random_device()(),
                        .consola = std::cout,
                        .errores = std::cerr});
  options.recordWaves ? juego.grabarOleadas(*options.recordWaves) : juego.arrancar();

  Controls controls(juego.director(), screen);
  FramePacer pacer(config::kFps);
  // Checked once a turn, so a quit that arrives among the events still lets that frame finish.
  while (!device.isQuitting()) {
    const double elapsedMs = pacer.wait();
    // Empties the whole queue before the stage advances, so that input does not pile up behind the
    // frames.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      // SIGTERM and SIGINT arrive as this event too.
      if (event.type == SDL_QUIT) device.quit();
      controls.handle(event, window.size());
    }
    controls.advance();
    juego.stage().advance(elapsedMs);

    renderer.beginFrame();
    juego.stage().draw(window.viewport());
    renderer.present();
    device.showPendingAlerts();
    // May open the purchase dialog and call back into the game, so it stays outside the stage's
    // advance and draw.
    store.answer();
  }
}

}  // namespace desktop
