/*
 * Moves through the menus by finding what is shown, tapping it and waiting a fixed time for the
 * change. The longer routes are chains of such taps, so each has to start on the page it expects,
 * and throws when a picture is not there.
 */
#include "support/menu_taps.h"

#include <fmt/format.h>

#include "game/battle/main_game.h"
#include "game/menus/niveles/desbloqueos.h"

namespace rojalia {
namespace {

/// Longer than any change from one layer of a menu to the next.
constexpr double kLayerChangeMs = 1400;

void tapCorner(Rig& rig, std::string_view panel) {
  // A share of the panel's size: on a panel at (100, 50) of 500 by 300 the tap lands at (560, 80).
  constexpr Vec2 kCross{0.92, 0.1};
  const engine::Rect bounds = rig.picture(panel).boundsOnStage();
  rig.tap(bounds.min + bounds.size() * kCross);
  rig.wait(kLayerChangeMs);
}

}  // namespace

void tapPicture(Rig& rig, std::string_view pathPart) {
  rig.tap(rig.picture(pathPart));
  rig.wait(kLayerChangeMs);
}

void tapText(Rig& rig, std::string_view words) {
  rig.tap(rig.text(words));
  rig.wait(kLayerChangeMs);
}

void closeOptions(Rig& rig) {
  tapCorner(rig, "menuopciones");
}

void closeDialog(Rig& rig) {
  tapCorner(rig, "verificacion");
}

void openWorld(Rig& rig, int mundo) {
  tapPicture(rig, "botones/play");
  // World 1 needs no arrow, world 3 needs two.
  for (int passed = 1; passed < mundo; ++passed) tapPicture(rig, "flechadcha");
  tapPicture(rig, fmt::format("mundos/mundo{}", mundo));
}

void enterLevel(Rig& rig, const ParametrosPartida& partida) {
  const int mundo = mundoDe(partida.nivel);
  // Pictures number the levels within their world: if world 2 began at level 11, level 13 would be
  // "nivel2-3".
  tapPicture(rig, fmt::format("nivel{}-{}", mundo, partida.nivel - primerNivelDe(mundo) + 1));
  if (partida.dificultad == Dificultad::Experto) {
    tapText(rig, rig.servicios().idioma.elegir({"experto", "expert"}));
  }
  rig.tap(rig.picture("dificultad/jugar"));
  rig.waitFor<MainGame>();
}

}  // namespace rojalia
