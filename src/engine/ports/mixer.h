#pragma once

#include <optional>
#include <string_view>

#include "engine/core/repeat.h"

namespace engine {

/// Channels are numbered from 1 and volumes go from 0 to 1. Paths are relative to the assets
/// folder; a missing or broken file throws AssetError.
class Mixer {
 public:
  static constexpr int kChannels = 32;

  virtual ~Mixer() = default;

  /// Decodes a sound ahead of its first use. Sounds are small, and stay loaded.
  virtual void load(std::string_view path) = 0;
  /// Cuts off what the channel was playing.
  virtual void play(std::string_view path, int channel, Repeat repeat) = 0;
  /// Loops a long piece from its file. There is one stream at a time; stopping releases it.
  virtual void stream(std::string_view path, int channel) = 0;
  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void fadeOut(int channel, double ms) = 0;
  /// A paused channel is busy too.
  [[nodiscard]] virtual bool isBusy(int channel) const = 0;
  [[nodiscard]] virtual double volume(int channel) const = 0;
  virtual void setVolume(int channel, double volume) = 0;

  // The simple media player, which plays short files apart from the channels.
  virtual void playMedia(std::string_view path) = 0;
  [[nodiscard]] virtual double mediaVolume() const = 0;
  virtual void setMediaVolume(double volume) = 0;

  /// Keeps channels 1 to `count` out of the search for a free one.
  void reserveChannels(int count) { reserved_ = count; }
  [[nodiscard]] std::optional<int> findFreeChannel(int from = 1) const;
  /// Plays once on the first free channel, or not at all when there is none.
  void playAnywhere(std::string_view path);

 private:
  int reserved_ = 0;
};

}  // namespace engine
