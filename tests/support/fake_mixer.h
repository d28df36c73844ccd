#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/mixer.h"

namespace rojalia {

/// Keeps channels as the real mixer does, on the test's clock, and notes all that is played. It
/// insists that files exist.
class FakeMixer : public engine::Mixer {
 public:
  /// How long any sound that is played once keeps its channel.
  static constexpr double kSoundMs = 400;

  struct Played {
    std::string path;
    /// None for the media player.
    std::optional<int> channel;
    double atMs;
  };

  void advance(double elapsedMs);

  [[nodiscard]] const std::vector<Played>& played() const { return played_; }
  /// The file names, such as "hundir.wav", of all that was played since the last call.
  [[nodiscard]] std::vector<std::string> takePlayed();
  /// The path of what is on a channel, paused or not; empty when it is free.
  [[nodiscard]] std::string playing(int channel) const;
  [[nodiscard]] bool isPaused(int channel) const;

  void load(std::string_view path) override;
  void play(std::string_view path, int channel, engine::Repeat repeat) override;
  void stream(std::string_view path, int channel) override {
    play(path, channel, engine::Repeat::Forever);
  }
  void stop(int channel) override { sounds_.erase(channel); }
  void pause(int channel) override { setPaused(channel, true); }
  void resume(int channel) override { setPaused(channel, false); }
  void fadeOut(int channel, double ms) override;
  [[nodiscard]] bool isBusy(int channel) const override { return sounds_.contains(channel); }
  [[nodiscard]] double volume(int channel) const override;
  void setVolume(int channel, double volume) override { volumes_[channel] = volume; }
  void playMedia(std::string_view path) override;
  [[nodiscard]] double mediaVolume() const override { return mediaVolume_; }
  void setMediaVolume(double volume) override { mediaVolume_ = volume; }

 private:
  struct Sound {
    std::string path;
    double remainingMs = std::numeric_limits<double>::infinity();
    bool paused = false;
  };

  void setPaused(int channel, bool paused);

  double now_ = 0;
  std::set<std::string, std::less<>> loaded_;
  std::map<int, Sound> sounds_;
  std::map<int, double> volumes_;
  double mediaVolume_ = 1;
  std::vector<Played> played_;
};

}  // namespace rojalia
