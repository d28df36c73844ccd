#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "desktop/sdl.h"
#include "engine/ports/mixer.h"

namespace desktop {

/// Without a sound card it mixes into nothing, so the game behaves the same.
class SdlMixer : public engine::Mixer {
 public:
  SdlMixer(std::filesystem::path assets, int sampleRate);

  void load(std::string_view path) override { chunk(path); }
  void play(std::string_view path, int channel, engine::Repeat repeat) override;
  void stream(std::string_view path, int channel) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void fadeOut(int channel, double ms) override;
  [[nodiscard]] bool isBusy(int channel) const override;
  [[nodiscard]] double volume(int channel) const override;
  void setVolume(int channel, double volume) override;

  void playMedia(std::string_view path) override;
  [[nodiscard]] double mediaVolume() const override { return mediaVolume_; }
  void setMediaVolume(double volume) override;

 private:
  struct Output {
    explicit Output(int sampleRate);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();
  };

  Mix_Chunk& chunk(std::string_view path);

  Output output_;
  std::filesystem::path assets_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> chunks_;
  Owned<Mix_Music, Mix_FreeMusic> stream_;
  /// SDL streams apart from its channels; this is the one that the stream stands in for.
  std::optional<int> streamChannel_;
  std::array<double, kChannels> volumes_{};
  double mediaVolume_ = 1;
  int nextMediaVoice_ = 0;
};

}  // namespace desktop
