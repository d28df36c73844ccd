/*
 * Plays the game's real sound files through SdlMixer on a machine made to look as if it had no
 * sound card, and checks which channels are busy, free or taken over. Some results are read back
 * from SDL_mixer itself, to see that volume and music really changed there.
 */
#include <gmock/gmock.h>

#include "desktop/sdl_mixer.h"
#include "engine/core/asset_error.h"
#include "game/common/config.h"
#include "support/files.h"

namespace desktop {
namespace {

constexpr std::string_view kMotor = "audio/efectos/otros/camion.wav";

class MixerTest : public testing::Test {
 protected:
  // A driver that does not exist, as on a machine without a sound card.
  SDL_bool noCard = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  // Must follow the hint: members are built in order, and the driver has to be chosen before audio
  // opens.
  SdlMixer mixer{rojalia::assetsFolder(), rojalia::config::kFrecuenciaAudio};
};

TEST_F(MixerTest, EveryShippedSoundPlays) {
  std::map<std::string, int> kinds;
  const auto assets = rojalia::assetsFolder();
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "audio")) {
    if (file.is_directory()) continue;
    const std::string path = file.path().lexically_relative(assets);
    ++kinds[file.path().extension()];
    // All files share channel 1, so each one also has to replace the sound before it.
    path.ends_with(".mp3") ? mixer.stream(path, 1) : mixer.play(path, 1, engine::Repeat::Forever);
    EXPECT_TRUE(mixer.isBusy(1)) << path;
  }
  // The exact counts keep the loop from passing on a folder that is empty or lacks files.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{".mp3", 4}, {".ogg", 39}, {".wav", 62}}));
}

TEST_F(MixerTest, TheSearchForAChannelSkipsTheReservedTheBusyAndThePaused) {
  mixer.stream("audio/musica/menu.mp3", 1);
  EXPECT_EQ(mixer.findFreeChannel(), 2);
  mixer.stop(1);
  mixer.playMedia(kMotor);
  EXPECT_EQ(mixer.findFreeChannel(), 1);

  mixer.reserveChannels(5);
  // With 1 to 5 reserved and 6 paused, the first free channel is 7.
  mixer.play(kMotor, 6, engine::Repeat::Forever);
  mixer.pause(6);
  EXPECT_EQ(mixer.findFreeChannel(), 7);
  mixer.play(kMotor, 32, engine::Repeat::Forever);
  EXPECT_EQ(mixer.findFreeChannel(32), std::nullopt);
}

TEST_F(MixerTest, ASoundTakesOverTheStreamsChannelInMidFadeAtItsVolume) {
  mixer.setVolume(1, 0.5);
  mixer.stream("audio/musica/parque.mp3", 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  mixer.fadeOut(1, 60'000);
  mixer.play(kMotor, 1, engine::Repeat::Forever);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Channel 1 of the mixer is channel 0 in SDL_mixer. The volume must be the one set at the start,
  // not what the unfinished fade had reached.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerTest, AMissingOrBrokenFileIsNamed) {
  for (const char* path : {"audio/nada.wav", "niveles/nivel1.txt"}) {
    EXPECT_THAT([&] { mixer.load(path); },
                testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(path)));
  }
}

}  // namespace
}  // namespace desktop
