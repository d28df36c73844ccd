/*
 * Plays the splash as timers and tweens on one temporary group: white fades in until 1000 ms and
 * the logo until 1600, both hold until 3600 and fade out by 4600.
 */
#include "game/app/splash.h"

#include <utility>

#include "engine/display/picture.h"
#include "engine/display/shapes.h"

namespace rojalia {
namespace {

constexpr engine::SizedPicture kLogo{"imagenes/cargando/logo.png", {690, 552}};
constexpr double kEntradaFondoMs = 1000;
constexpr double kEntradaLogoMs = 600;
constexpr double kEsperaMs = 2000;
constexpr double kSalidaMs = 1000;

}  // namespace

void mostrarSplash(engine::Group& escenario, const Layout& layout,
                   std::function<void()> alTerminar) {
  auto& splash = escenario.place({.at = layout.centro});
  auto& fondo = splash.place<engine::Rectangle>({.alpha = 0}, layout.visible, engine::kWhite);
  auto& logo =
      splash.place<engine::Picture>({.scale = layout.contenidoPorDisenoX, .alpha = 0}, kLogo);

  // Removes the group first, so that alTerminar starts with the splash gone.
  const auto terminar = [&splash, alTerminar = std::move(alTerminar)] {
    splash.remove();
    alTerminar();
  };
  fondo.tween({.ms = kEntradaFondoMs, .alpha = 1});
  splash.after(kEntradaFondoMs, [&logo] { logo.tween({.ms = kEntradaLogoMs, .alpha = 1}); });
  // Counted from the start, not from the previous timer: 1000 + 600 + 2000 = 3600 ms.
  splash.after(kEntradaFondoMs + kEntradaLogoMs + kEsperaMs, [&splash, terminar] {
    splash.tween({.ms = kSalidaMs, .alpha = 0, .onComplete = terminar});
  });
}

}  // namespace rojalia
