// Plays the heaviest battle with the real renderer and mixer, and prints what it costs.

#include <fmt/core.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "bare_loop.h"
#include "decoded_pixels.h"
#include "desktop/graphics/sdl_renderer.h"
#include "desktop/sdl_mixer.h"
#include "desktop/window.h"
#include "draw_work.h"
#include "measure.h"
#include "renderer_kind.h"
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
/// Only a graphics card is held to a refresh at 60 Hz: on the processor, the time is the host's.
constexpr double kMaxFrameP99Ms = 16.7;
/// About 1.2 times what the heaviest battle sent, on any machine, when they were set: 1,122
/// triangles over 1.52 screens.
constexpr double kMaxTrianglesP99 = 1350;
constexpr double kMaxOverdrawP99 = 1.8;
/// Entering the battle is mostly decoding and uploading pictures on the processor, so its time
/// too is judged only on a graphics card.
constexpr double kMaxBattleEntryMs = 1000;
/// About 1.2 times what entering the heaviest battle decoded when it was set: 149.96 million
/// pixels, on any machine.
constexpr double kMaxEntryMegapixels = 180;
/// Ten runs read -0.03 to 0.11 when it was set, while a leak of 1 MB a battle read 5.8 and one of
/// 0.2 MB 1.3.
constexpr double kMaxRssGrowthPercent = 1;

struct Frame {
  double logic = 0;
  double drawing = 0;
  int triangles = 0;
  /// The area of the triangles, in screens.
  double screens = 0;

  [[nodiscard]] double total() const { return logic + drawing; }
};

/// What entering a battle cost.
struct Entry {
  /// Building the battle and drawing its first frame, once the loading screen is on.
  double ms = 0;
  /// The pictures decoded from the loading screen until that frame, in millions of pixels.
  double megapixels = 0;
};

/// What the timed battle cost, frame by frame.
struct TimedBattle {
  Entry entry;
  std::vector<Frame> frames;
  double ourDrawing = 0;
  double bareDrawing = 0;

  /// One figure of every frame, such as `&Frame::logic` or `&Frame::total`.
  [[nodiscard]] std::vector<double> each(auto figure) const {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(std::invoke(figure, frame));
    return values;
  }

  /// Tells each hitch on stderr, with what it was spent on, and returns how many there were.
  int tellHitches() const {
    int hitches = 0;
    for (std::size_t number = 0; number < frames.size(); ++number) {
      const Frame& frame = frames[number];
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
    fmt::print(stderr, "{}\n", kind_.describe());
    ownTowers(rig_, kNivelMaximoTorre);
    // As in the game, a battle is never the first thing that is drawn.
    rig_.openMenu();
    draw();
  }

  [[nodiscard]] const RendererKind& rendererKind() const { return kind_; }

  TimedBattle timeBattle() {
    TimedBattle timed{.entry = enterBattle()};
    for (int number = 0; !isOver(); ++number) {
      Frame& frame = timed.frames.emplace_back();
      frame.logic = millisecondsOf([this] { rig_.frames(); });
      work_.restart();
      frame.drawing = millisecondsOf([this] { listen(work_, [this] { draw(); }); });
      frame.triangles = work_.triangleCount();
      frame.screens = work_.screens();
      if (number % kFramesPerComparison == 0) compareDrawing(timed);
    }
    return timed;
  }

  void playBattle() {
    enterBattle();
    while (!isOver()) {
      rig_.frames(kFramesPerGlance);
      draw();
    }
  }

 private:
  /// A picture that is drawn before it was prepared is decoded then and there, so every picture
  /// is in place once the first frame is drawn.
  Entry enterBattle() {
    const std::int64_t pixelsBefore = decodedPixels();
    rig_.servicios().navegador.irACargando(kHeaviest, 0);
    rig_.settle();
    draw();
    Entry entry{.ms = millisecondsOf([this] {
                  rig_.openBattle(kHeaviest);
                  draw();
                })};
    entry.megapixels = static_cast<double>(decodedPixels() - pixelsBefore) / 1e6;

    Defensa& defensa = battle(rig_).defensa();
    for (std::size_t i = 0; i < defensa.huecos().size(); ++i) {
      defensa.colocarTorre(*defensa.huecos()[i], kTiposTorre[i % kTiposTorre.size()],
                           kNivelMaximoTorre);
    }
    tapSpeed(rig_);
    tapStart(rig_);
    return entry;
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

  void compareDrawing(TimedBattle& timed) {
    const BareLoop bare([this] { draw(); });
    timed.ourDrawing += millisecondsOf([this] { draw(); });
    timed.bareDrawing += millisecondsOf([&] {
      bare.draw(window_.renderer());
      finishDrawing();
    });
  }

  desktop::Window window_{kWidth, kHeight, false};
  desktop::SdlRenderer renderer_{window_.renderer(), dataFolder(),
                                 kWidth / config::kAreaContenido.x};
  /// After the renderer, which makes its context current.
  RendererKind kind_ = RendererKind::of(window_.renderer());
  DrawWork work_{window_.outputSize()};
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
  // A time that the processor's drawing decides is the host's more than the game's.
  const auto onGraphicsCard = [&bench](double limit) {
    return bench.rendererKind().software ? std::nullopt : std::optional(limit);
  };
  const TimedBattle timed = bench.timeBattle();
  const std::vector<double> frameMs = timed.each(&Frame::total);
  report("logic_p99_ms", percentile(timed.each(&Frame::logic), 99), 1);
  report("frame_p99_ms", percentile(frameMs, 99), onGraphicsCard(kMaxFrameP99Ms));
  report("frame_max_ms", percentile(frameMs, 100));
  report("hitches_per_10k_frames",
         10'000.0 * timed.tellHitches() / static_cast<double>(timed.frames.size()),
         kMaxHitchesPer10k);
  report("triangles_p99", percentile(timed.each(&Frame::triangles), 99), kMaxTrianglesP99);
  report("overdraw_p99", percentile(timed.each(&Frame::screens), 99), kMaxOverdrawP99);
  report("draw_ratio", timed.ourDrawing / timed.bareDrawing, 1.5);
  report("battle_entry_ms", timed.entry.ms, onGraphicsCard(kMaxBattleEntryMs));
  report("entry_megapixels", timed.entry.megapixels, kMaxEntryMegapixels);

  std::vector<double> residentAfter;
  for (int number = 2; number <= kBattles; ++number) {
    bench.playBattle();
    residentAfter.push_back(settledResidentMegabytes());
  }
  report("peak_rss_mb", megabytesOf("VmHWM:"), 512);
  // What the memory would grow by from the second battle to the last at its steady rate.
  const double growth = robustSlope(residentAfter) * static_cast<double>(residentAfter.size() - 1);
  report("rss_growth_percent", 100 * growth / median(residentAfter), kMaxRssGrowthPercent);
  return within;
}

}  // namespace
}  // namespace bench

int main() {
  // Nothing here reads the event that SDL would turn Ctrl+C into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return bench::run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
