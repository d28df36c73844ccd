/*
 * Models the channels as a map in which a channel is busy just while it has an entry. Playing sets
 * the entry, and advance counts down its time and drops it when none is left. Each start is also
 * logged with the time of the clock, so the log outlives the sounds.
 */
#include "support/fake_mixer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "support/files.h"

namespace rojalia {

void FakeMixer::advance(double elapsedMs) {
  now_ += elapsedMs;
  for (auto& [channel, sound] : sounds_) {
    // A paused sound keeps its time, and a repeated one has infinity left, which no subtraction
    // lowers.
    if (!sound.paused) sound.remainingMs -= elapsedMs;
  }
  std::erase_if(sounds_, [](const auto& pair) { return pair.second.remainingMs <= 0; });
}

std::vector<std::string> FakeMixer::takePlayed() {
  std::vector<std::string> names;
  for (const Played& sound : std::exchange(played_, {}))
    names.push_back(std::filesystem::path(sound.path).filename());
  return names;
}

std::string FakeMixer::playing(int channel) const {
  return isBusy(channel) ? sounds_.at(channel).path : "";
}

bool FakeMixer::isPaused(int channel) const {
  return isBusy(channel) && sounds_.at(channel).paused;
}

void FakeMixer::load(std::string_view path) {
  if (loaded_.contains(path)) return;
  requireAsset(path);
  // Noted only after the check, so a missing file throws at each attempt.
  loaded_.emplace(path);
}

void FakeMixer::play(std::string_view path, int channel, engine::Repeat repeat) {
  if (channel < 1 || channel > kChannels) throw std::out_of_range("no such channel");
  load(path);
  // Replaces whatever the channel held, its pause included. The volume is kept apart and stays.
  Sound& sound = sounds_[channel] = {std::string(path)};
  if (repeat == engine::Repeat::Once) sound.remainingMs = kSoundMs;
  played_.push_back({sound.path, channel, now_});
}

void FakeMixer::fadeOut(int channel, double ms) {
  // A fade never prolongs a sound: with 150 ms left, a fade of 500 ms still ends after 150. The
  // check matters, since indexing a free channel would add an entry and make it busy.
  if (isBusy(channel)) sounds_[channel].remainingMs = std::min(sounds_[channel].remainingMs, ms);
}

double FakeMixer::volume(int channel) const {
  return volumes_.contains(channel) ? volumes_.at(channel) : 1;
}

void FakeMixer::playMedia(std::string_view path) {
  load(path);
  played_.push_back({std::string(path), std::nullopt, now_});
}

void FakeMixer::setPaused(int channel, bool paused) {
  if (isBusy(channel)) sounds_[channel].paused = paused;
}

}  // namespace rojalia
