#include "monkey.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "desktop/sdl.h"
#include "support/battle_taps.h"
#include "support/raw_sql.h"

namespace rojalia {
namespace {

using engine::Platform;
using engine::TouchPhase;

/// No screen keeps a monkey for this long unless it has no way out.
constexpr long kMostEventsOnOneScreen = 15'000;

std::string kindOf(const engine::Scene& scene) {
  const desktop::Owned<char, std::free> name(
      abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, nullptr));
  const std::string qualified = name.get();
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed), rig_(chooseDevice(seed)) {
  chooseProgress();
  rig_.juego().arrancar();
}

RigOptions Monkey::chooseDevice(std::uint64_t seed) {
  constexpr std::array kPlatforms{Platform::Desktop, Platform::Android, Platform::Ios};
  const Platform platform = kPlatforms[seed % kPlatforms.size()];
  return {.pixels = anyOf(std::array<Vec2, 3>{{{1024, 768}, {1280, 800}, {1920, 1080}}}),
          .platform = platform,
          .simulator = oneIn(8),
          .language = oneIn(2) ? "es" : "en",
          .seed = seed,
          .tutorial = std::nullopt,
          .appStore = platform == Platform::Desktop ? nullptr : &appStore_};
}

void Monkey::chooseProgress() {
  if (oneIn(5)) return;  // A new player, with both tutorials ahead.
  Progreso& progreso = rig_.progreso();
  progreso.inicializarDatos();
  progreso.guardarTutorial(FaseTutorial::Terminado);
  for (int nivel = random_.between(1, kNumNiveles); nivel > 0; --nivel) {
    progreso.guardarVictoria(nivel, {.monedas = random_.between(0, 3000),
                                     .diamantes = random_.between(0, 20),
                                     .estrellas = random_.between(1, kEstrellasPorNivel)});
  }
  for (const TipoTorre tipo : kTiposTorre) {
    (void)progreso.comprarNivelTorre(tipo, random_.between(0, kNivelMaximoTorre),
                                     {Divisa::Monedas, 0});
  }
}

long Monkey::play(long events, Coverage& coverage) {
  std::string lastScreen;
  long sent = 0;
  for (long onThisScreen = 0; sent < events && !rig_.device().hasQuit; ++sent, ++onThisScreen) {
    if (const std::string now = screen(); now != lastScreen) {
      lastScreen = now;
      onThisScreen = 0;
      checkStore();
    }
    if (onThisScreen > kMostEventsOnOneScreen)
      throw std::runtime_error("no way out of " + lastScreen);
    ++coverage[{rig_.device().facts().platform, lastScreen, rig_.director().isFading()}];
    act();
    answerAsAppStore();
    if (lastScreen == "MenuPrincipal" && oneIn(40)) enterBattle();
    if (oneIn(800)) decideBattle();
    rig_.frames(oneIn(40) ? random_.between(30, 120) : random_.between(0, 4));
  }
  checkStore();
  return sent;
}

Vec2 Monkey::anywhere() {
  return rig_.stage().screen().content * Vec2{random_.unit(), random_.unit()};
}

Vec2 Monkey::somethingThatListens() {
  std::vector<Vec2> points{anywhere()};
  for (const engine::Node* node : shown<engine::Node>(rig_.stage().root())) {
    if (node->tapHandlers().empty() && node->touchHandlers().empty()) continue;
    const Vec2 centre = node->boundsOnStage().centre();
    if (rig_.stage().screen().area().contains(centre)) points.push_back(centre);
  }
  return anyOf(points);
}

void Monkey::act() {
  constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                               TouchPhase::Cancelled};
  const int roll = random_.between(0, 999);
  Vec2 point = oneIn(4) ? anywhere() : somethingThatListens();
  // Battles need time to get going, and the pause button is the way out of them.
  const auto pause = rig_.pictures("botones/pause.png");
  const bool onPause = !pause.empty() && pause.back()->boundsOnStage().contains(point);
  if (onPause && !oneIn(40)) point = anywhere();

  if (roll < 600) {
    rig_.tap(point);
  } else if (roll < 680) {
    rig_.drag(point, anywhere(), random_.between(1, 4));
  } else if (roll < 720) {
    rig_.pinch(anywhere(), point, anywhere(), random_.between(1, 4));
  } else if (roll < 770) {
    rig_.touch(TouchPhase::Began, point);
    rig_.touch(TouchPhase::Cancelled, point);
  } else if (roll < 999) {
    // Fingers that stay down, while screens come and go under them.
    rig_.touch(anyOf(kPhases), point, random_.between(0, 2));
  } else {
    rig_.press(engine::Key::Back);
  }
}

/// Late, out of order and unasked, as a store may.
void Monkey::answerAsAppStore() {
  constexpr std::array kProducts{"packmonedas1", "packmonedas5", "packdiamantes2", "packnada9"};
  if (oneIn(500)) appStore_.reachable = !appStore_.reachable;
  if (appStore_.hasOpenRequest() && oneIn(10))
    appStore_.list({{anyOf(kProducts), "1 €"}, {anyOf(kProducts), "2 €"}});
  if (appStore_.isActive() && oneIn(300)) {
    const auto state = static_cast<engine::TransactionState>(
        random_.between(0, static_cast<int>(engine::TransactionState::Unknown)));
    // Few enough ids that some purchases come again.
    appStore_.deliver({.id = std::to_string(random_.between(1, 40)),
                       .state = state,
                       .productId = anyOf(kProducts)});
  }
}

/// The way there is five right taps in a row, which would leave the battle little of the monkey.
void Monkey::enterBattle() {
  rig_.servicios().navegador.irACargando({random_.between(1, kNumNiveles), anyOf(kDificultades)},
                                         0);
}

/// A monkey leaves long before a battle ends, so now and then it gets some help either way.
void Monkey::decideBattle() {
  // A battle that is leaving has taken its enemies off the field, though they are still listed.
  const auto playing = [this] { return !rig_.director().isFading() && !rig_.director().overlay(); };
  MainGame* game = rig_.showing<MainGame>();
  if (!game || !playing() || game->reloj().enPausa() || game->oleadas().oleadaActual() == 0) return;
  if (oneIn(2)) {
    game->marcador().restarVida(game->marcador().vidaJugador() - 1);
    rig_.wait(20'000);
    return;
  }
  const engine::Handle<engine::Group> view = game->view();
  for (int second = 0; second < 600 && view && playing(); ++second) {
    for (const EnemigoRef& enemigo : std::vector(game->horda().pendientes())) {
      if (enemigo->vivo() && enemigo->figura().isVisible())
        game->horda().herir(*enemigo, enemigo->vidaRestante());
    }
    rig_.wait(1000);
  }
}

std::string Monkey::screen() {
  const engine::Director& director = rig_.director();
  const engine::Scene* top = director.overlay() ? director.overlay() : director.scene();
  // The splash is drawn before the first scene.
  return top ? kindOf(*top) : "Splash";
}

void Monkey::checkStore() {
  const auto file = rig_.device().facts().documents / "data.db";
  // There is no player table before the first start, nor after the simulator's button has dropped
  // it; the table of purchases outlives that button.
  if (!exists(file) ||
      rawSql(file, "SELECT name FROM sqlite_master WHERE name = 'datosJugador'").empty()) {
    return;
  }
  const auto negative = rawSql(file, "SELECT dato FROM datosJugador WHERE valor < 0");
  if (!negative.empty()) throw std::runtime_error(negative.front() + " is negative");
}

}  // namespace rojalia
