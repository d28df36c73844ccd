#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "game/app/juego.h"
#include "game/common/config.h"
#include "support/fake_device.h"
#include "support/fake_mixer.h"
#include "support/files.h"
#include "support/headless_renderer.h"
#include "support/sight.h"

namespace rojalia {

inline constexpr double kFrameMs = 1000.0 / config::kFps;

struct RigOptions {
  Vec2 pixels{1280, 800};
  engine::Platform platform = engine::Platform::Desktop;
  bool simulator = false;
  std::string language = "es";
  std::uint64_t seed = 1;
  /// The store is seeded and set to this. With none it is left as it is.
  std::optional<FaseTutorial> tutorial = FaseTutorial::Terminado;
  /// By default a temporary folder.
  std::optional<std::filesystem::path> documents;
  engine::AppStore* appStore = nullptr;
  /// By default nothing is drawn or heard.
  engine::Renderer* renderer = nullptr;
  engine::Mixer* mixer = nullptr;
};

/// The real game on a hand-stepped clock, with no window and no sound card. Points are on the
/// screen, in content units. Whatever waits or searches in vain throws.
class Rig {
 public:
  explicit Rig(const RigOptions& options = {});

  [[nodiscard]] Juego& juego() { return juego_; }
  [[nodiscard]] Servicios& servicios() { return juego_.servicios(); }
  [[nodiscard]] Progreso& progreso() { return servicios().progreso; }
  [[nodiscard]] engine::Stage& stage() { return juego_.stage(); }
  [[nodiscard]] engine::Director& director() { return juego_.director(); }
  [[nodiscard]] HeadlessRenderer& renderer() { return renderer_; }
  [[nodiscard]] FakeMixer& mixer() { return mixer_; }
  [[nodiscard]] FakeDevice& device() { return device_; }
  [[nodiscard]] std::string console() const { return console_.str(); }
  [[nodiscard]] std::string errors() const { return errors_.str(); }

  // Short cuts past the splash and the loading scene.
  void openMenu(const ParametrosMenuPrincipal& parametros = {});
  void openBattle(const ParametrosPartida& partida = {});

  // Time
  void frames(int count = 1);
  void wait(double ms);
  /// Returns the number of frames that it took.
  int waitUntil(const std::function<bool()>& condition, double limitMs = 20'000);
  /// Until no scene or overlay is fading.
  void settle();
  /// Until a scene or an overlay of this kind is fully shown.
  template <class S>
  S& waitFor(double limitMs = 20'000) {
    waitUntil([this] { return showing<S>() && !director().isFading(); }, limitMs);
    return *showing<S>();
  }
  /// Runs after every frame: for a store to answer in, or to draw.
  void betweenFrames(std::function<void()> action) { betweenFrames_ = std::move(action); }

  // Input. A tap and a key take no time.
  void touch(engine::TouchPhase phase, Vec2 point, int finger = 0);
  void tap(Vec2 point);
  void tap(const engine::Node& node) { tap(node.boundsOnStage().centre()); }
  void drag(Vec2 from, Vec2 to, int steps = 10);
  /// One finger rests at `still` while another drags.
  void pinch(Vec2 still, Vec2 from, Vec2 to, int steps = 10);
  /// Down and up. Returns whether the game took it.
  bool press(engine::Key key);

  // Sight
  template <class S>
  [[nodiscard]] S* showing() {
    auto* overlay = dynamic_cast<S*>(director().overlay());
    return overlay ? overlay : dynamic_cast<S*>(director().scene());
  }
  [[nodiscard]] std::vector<engine::Picture*> pictures(std::string_view pathPart) {
    return shownPictures(stage().root(), pathPart);
  }
  [[nodiscard]] std::vector<engine::Sprite*> sprites(std::string_view pathPart) {
    return shownSprites(stage().root(), pathPart);
  }
  [[nodiscard]] std::vector<std::string> texts() { return shownTexts(stage().root()); }
  [[nodiscard]] bool showsPicture(std::string_view pathPart) { return !pictures(pathPart).empty(); }
  [[nodiscard]] bool showsText(std::string_view words);
  /// The frontmost of those that match.
  [[nodiscard]] engine::Picture& picture(std::string_view pathPart);
  [[nodiscard]] engine::Text& text(std::string_view words);

 private:
  TemporaryFolder temporary_;
  std::ostringstream console_;
  std::ostringstream errors_;
  HeadlessRenderer renderer_;
  FakeMixer mixer_;
  FakeDevice device_;
  Juego juego_;
  std::function<void()> betweenFrames_;
};

}  // namespace rojalia
