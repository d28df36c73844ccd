// Plays the heaviest battle with the real renderer and mixer, and prints what it costs.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "bare_loop.h"
#include "desktop/graphics/sdl_renderer.h"
#include "desktop/sdl_mixer.h"
#include "desktop/window.h"
#include "measure.h"
#include "support/battle_taps.h"

namespace bench {
namespace {

using namespace rojalia;

constexpr ParametrosPartida kHeaviest{.nivel = kNumNiveles, .dificultad = Dificultad::Experto};
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBattles = 20;
constexpr int kFramesPerComparison = 40;
/// The battles after the first are played for their memory, and draw only now and then.
constexpr int kFramesPerGlance = 300;

/// A frame that takes longer than two refreshes at 60 Hz is seen as a hitch.
constexpr double kHitchMs = 33;
constexpr double kMaxHitchesPer10k = 2;

struct FrameTime {
  double logic = 0;
  double drawing = 0;

  [[nodiscard]] double total() const { return logic + drawing; }
};

struct Timings {
  double entry = 0;
  std::vector<FrameTime> frames;
  double ourDrawing = 0;
  double bareDrawing = 0;

  /// One figure of every frame: `&FrameTime::logic` or `&FrameTime::total`.
  [[nodiscard]] std::vector<double> each(auto figure) const {
    std::vector<double> ms;
    for (const FrameTime& frame : frames) ms.push_back(std::invoke(figure, frame));
    return ms;
  }

  /// Tells each hitch on stderr, with what it was spent on, and returns how many there were.
  int tellHitches() const {
    int hitches = 0;
    for (std::size_t number = 0; number < frames.size(); ++number) {
      const FrameTime& frame = frames[number];
      if (frame.total() <= kHitchMs) continue;
      fmt::print(stderr,
                 "hitch at frame {} of {}: {:.2f} ms, {:.2f} of logic and {:.2f} of drawing\n",
                 number, frames.size(), frame.total(), frame.logic, frame.drawing);
      ++hitches;
    }
    return hitches;
  }
};

class Bench {
 public:
  Bench() {
    SDL_RenderSetVSync(&window_.renderer(), 0);
    ownTowers(rig_, kNivelMaximoTorre);
    // As in the game, a battle is never the first thing that is drawn.
    rig_.openMenu();
    draw();
  }

  Timings timeBattle() {
    Timings timings{.entry = enterBattle()};
    for (int frame = 0; !isOver(); ++frame) {
      FrameTime& time = timings.frames.emplace_back();
      time.logic = millisecondsOf([this] { rig_.frames(); });
      time.drawing = millisecondsOf([this] { draw(); });
      if (frame % kFramesPerComparison == 0) compareDrawing(timings);
    }
    return timings;
  }

  void playBattle() {
    enterBattle();
    while (!isOver()) {
      rig_.frames(kFramesPerGlance);
      draw();
    }
  }

 private:
  /// Returns how long it took to build the battle and draw its first frame.
  double enterBattle() {
    rig_.servicios().navegador.irACargando(kHeaviest, 0);
    rig_.settle();
    draw();
    const double ms = millisecondsOf([this] {
      rig_.openBattle(kHeaviest);
      draw();
    });

    Defensa& defensa = battle(rig_).defensa();
    for (std::size_t i = 0; i < defensa.huecos().size(); ++i) {
      defensa.colocarTorre(*defensa.huecos()[i], kTiposTorre[i % kTiposTorre.size()],
                           kNivelMaximoTorre);
    }
    tapSpeed(rig_);
    tapStart(rig_);
    return ms;
  }

  [[nodiscard]] bool isOver() { return rig_.director().overlay() != nullptr; }

  void draw() {
    renderer_.beginFrame();
    rig_.stage().draw(window_.viewport());
    renderer_.present();
    finishDrawing();
  }

  /// OpenGL draws on threads of its own, and reading a pixel waits for them.
  void finishDrawing() {
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&window_.renderer(), &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
  }

  void compareDrawing(Timings& timings) {
    const BareLoop bare([this] { draw(); });
    timings.ourDrawing += millisecondsOf([this] { draw(); });
    timings.bareDrawing += millisecondsOf([&] {
      bare.draw(window_.renderer());
      finishDrawing();
    });
  }

  desktop::Window window_{kWidth, kHeight, false};
  desktop::SdlRenderer renderer_{window_.renderer(), dataFolder(),
                                 kWidth / config::kAreaContenido.x};
  desktop::SdlMixer mixer_{assetsFolder(), config::kFrecuenciaAudio};
  Rig rig_{{.pixels = window_.devicePixels(), .renderer = &renderer_, .mixer = &mixer_}};
};

/// Returns whether every figure is within its limit.
bool run() {
  bool within = true;
  const auto report = [&within](std::string_view name, double value,
                                std::optional<double> limit = std::nullopt) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
    if (!limit || value <= *limit) return;
    fmt::print(stderr, "{} is over its limit of {}\n", name, *limit);
    within = false;
  };

  Bench bench;
  const Timings timings = bench.timeBattle();
  const std::vector<double> frameMs = timings.each(&FrameTime::total);
  report("logic_p99_ms", percentile(timings.each(&FrameTime::logic), 99), 1);
  report("frame_p99_ms", percentile(frameMs, 99), 16.7);
  report("frame_max_ms", percentile(frameMs, 100));
  report("hitches_per_10k_frames",
         10'000.0 * timings.tellHitches() / static_cast<double>(timings.frames.size()),
         kMaxHitchesPer10k);
  report("draw_ratio", timings.ourDrawing / timings.bareDrawing, 1.5);
  report("battle_entry_ms", timings.entry, 1000);

  std::vector<double> residentAfter;
  for (int number = 2; number <= kBattles; ++number) {
    bench.playBattle();
    residentAfter.push_back(megabytesOf("VmRSS:"));
  }
  report("peak_rss_mb", megabytesOf("VmHWM:"), 512);
  // What the memory would grow by from the second battle to the last at its steady rate.
  const double growth = robustSlope(residentAfter) * static_cast<double>(residentAfter.size() - 1);
  report("rss_growth_percent", 100 * growth / median(residentAfter), 5);
  return within;
}

}  // namespace
}  // namespace bench

int main() {
  // Nothing here reads the event that SDL would turn Ctrl+C into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return bench::run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
