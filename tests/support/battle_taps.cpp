/*
 * Plays a battle through taps and drags, and reads the game's own objects to find where to tap and
 * how long to wait. Work on a tower follows one path: the world is dragged to the slot, the slot
 * is tapped at a free point, the ring is awaited, an item is tapped and the ring is closed. The
 * tower functions then look at the slot again, so their answer comes from the state of the game
 * and not from the taps having been sent.
 */
#include "support/battle_taps.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace rojalia {
namespace {

using engine::Rect;
using engine::TouchPhase;

void waitForRing(Rig& rig, Anillo::Estado state) {
  const MenuTorres& menu = battle(rig).menuTorres();
  // Twice the sliding time is the limit, so a ring that never gets there throws long before the
  // usual 20 seconds.
  rig.waitUntil([&] { return menu.estado() == state; }, 2 * Anillo::kMsDeslizar);
}

Rect tapArea(const Hueco& hueco) {
  return hueco.torre() ? hueco.torre()->boundsOnStage() : hueco.zona().boundsOnStage();
}

/// Taps a point of `area` that none of the obstacles covers, nor a button of the HUD.
void tapUncovered(Rig& rig, const Rect& area, std::vector<Rect> obstacles = {}) {
  for (const char* button : {"gameplay/start.png", "botones/pause.png", "botones/rewind.png"}) {
    for (const engine::Picture* shown : rig.pictures(button)) {
      obstacles.push_back(shown->boundsOnStage());
    }
  }
  // The middle is tried first, then points a tenth in from the edges. For an area at (100, 200) of
  // 50 by 40 these are (125, 220), (105, 220), (145, 220), and then the upper and lower rows.
  for (const double y : {0.5, 0.1, 0.9}) {
    for (const double x : {0.5, 0.1, 0.9}) {
      const Vec2 point = area.min + area.size() * Vec2{x, y};
      const auto covers = [point](const Rect& obstacle) { return obstacle.contains(point); };
      if (std::ranges::none_of(obstacles, covers)) return rig.tap(point);
    }
  }
  throw std::runtime_error("what was to be tapped is covered");
}

int levelOf(const Hueco& hueco) {
  return hueco.torre() ? hueco.torre()->registro().nivel : 0;
}

}  // namespace

MainGame& battle(Rig& rig) {
  auto* scene = rig.showing<MainGame>();
  if (scene == nullptr) throw std::runtime_error("no battle is shown");
  return *scene;
}

Hueco& slot(Rig& rig, int number) {
  return *battle(rig).defensa().huecos().at(desdeUno(number));
}

void tapStart(Rig& rig) {
  rig.tap(rig.picture("gameplay/start.png"));
}

void tapSpeed(Rig& rig) {
  const RelojBatalla& reloj = battle(rig).reloj();
  // Read before the tap, as the wait below ends once the speed differs from it.
  const int before = reloj.velocidadJuego();
  rig.tap(rig.picture("botones/rewind.png"));
  rig.waitUntil([&] { return reloj.velocidadJuego() != before; });
}

void tapPause(Rig& rig) {
  rig.tap(rig.picture("botones/pause.png"));
  rig.settle();
}

void lookAt(Rig& rig, Vec2 point) {
  const Vec2 middle = rig.stage().screen().area().centre();
  // How far the world has to move. A point shown at (840, 400) with the middle at (640, 400) gives
  // (-200, 0), so the finger goes 200 to the left.
  const Vec2 offset = middle - battle(rig).campo().grupoMundo().toStage().apply(point);
  // A shorter drag would be a tap.
  if (length(offset) <= engine::InputRouter::kTapSlop) return;
  rig.touch(TouchPhase::Began, middle);
  rig.touch(TouchPhase::Moved, middle + offset);
  rig.touch(TouchPhase::Ended, middle + offset);
}

void tapSlot(Rig& rig, int number) {
  const Hueco& wanted = slot(rig, number);
  std::vector<Rect> neighbours;
  for (const Hueco* other : battle(rig).defensa().huecos()) {
    // As its own obstacle, the slot would leave no point free.
    if (other == &wanted) continue;
    // A tower need not fill its zone, so both areas are avoided. Without a tower they are the
    // same.
    neighbours.insert(neighbours.end(), {tapArea(*other), other->zona().boundsOnStage()});
  }
  tapUncovered(rig, tapArea(wanted), neighbours);
}

void openRing(Rig& rig, int number) {
  // The drag comes first, because the tap area is measured where the slot then lies on the stage.
  lookAt(rig, slot(rig, number).punto());
  tapSlot(rig, number);
  waitForRing(rig, Anillo::Estado::Listo);
}

void tapRingItem(Rig& rig, std::string_view name) {
  tapUncovered(rig, rig.picture(fmt::format("botones/{}.png", name)).boundsOnStage());
}

void closeRing(Rig& rig) {
  constexpr Rect kMiddle = Rect::around({}, {150, 110});  // It holds no item.
  // A ring in another state gets no tap, only the wait.
  if (battle(rig).menuTorres().estado() == Anillo::Estado::Listo) {
    tapUncovered(rig, battle(rig).campo().menuBotones().toStage().apply(kMiddle));
  }
  waitForRing(rig, Anillo::Estado::Quitado);
}

bool buildTower(Rig& rig, int number, TipoTorre type) {
  if (slot(rig, number).torre()) return false;
  openRing(rig, number);
  tapRingItem(rig, clave(type));
  // Looked for first, as tapping a picture that is not shown throws.
  if (rig.showsPicture("botones/tick.png")) tapRingItem(rig, "tick");
  closeRing(rig);
  return slot(rig, number).torre() != nullptr;
}

bool upgradeTower(Rig& rig, int number) {
  const int before = levelOf(slot(rig, number));
  openRing(rig, number);
  // A tower of level 2 taps "nl3". When no level is offered, the ring is just closed and the
  // result is false.
  if (rig.showsPicture("botones/nl")) tapRingItem(rig, fmt::format("nl{}", before + 1));
  closeRing(rig);
  return levelOf(slot(rig, number)) > before;
}

bool sellTower(Rig& rig, int number) {
  if (!slot(rig, number).torre()) return false;
  openRing(rig, number);
  tapRingItem(rig, "vender");
  closeRing(rig);
  return slot(rig, number).torre() == nullptr;
}

void ownTowers(Rig& rig, int level) {
  for (const TipoTorre type : kTiposTorre) {
    if (rig.progreso().comprarNivelTorre(type, level, {Divisa::Monedas, 0}) !=
        ResultadoCompra::Comprado) {
      throw std::runtime_error("the tower levels could not be stored");
    }
  }
}

}  // namespace rojalia
