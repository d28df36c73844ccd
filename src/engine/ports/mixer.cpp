/*
 * Searches upwards for a channel that is neither reserved nor busy.
 */
#include "engine/ports/mixer.h"

#include <algorithm>

namespace engine {

std::optional<int> Mixer::findFreeChannel(int from) const {
  // With 4 channels reserved, a search from 1 starts at 5.
  for (int channel = std::max(from, reserved_ + 1); channel <= kChannels; ++channel) {
    if (!isBusy(channel)) return channel;
  }
  return std::nullopt;
}

void Mixer::playAnywhere(std::string_view path) {
  if (const auto channel = findFreeChannel()) play(path, *channel, Repeat::Once);
}

}  // namespace engine
