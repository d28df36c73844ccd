#include "desktop/sdl_mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/asset_error.h"

namespace desktop {
namespace {

/// The media player has voices of its own, after those of the channels.
constexpr int kMediaVoices = 8;
constexpr int kBufferSamples = 512;
constexpr int kEndlessly = -1;

int voice(int channel) {
  return channel - 1;
}
std::size_t slot(int channel) {
  return static_cast<std::size_t>(voice(channel));
}
int sdlVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Sound drivers that find no card print a screenful about it.
class MutedStderr {
 public:
  MutedStderr() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;
  ~MutedStderr() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

/// SDL picks its sample converters on the first conversion, by the processor's features, which
/// it too reads on first use and without a lock. A picture decoded on another thread at that
/// moment can make it see none, pick no converter, and fail to load the sound ("No conversion
/// from source format to float available"). So the first conversion is made here, before the
/// device's thread or any decoder runs.
void chooseConverters(int sampleRate) {
  SDL_AudioCVT conversion{};
  if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, sampleRate, AUDIO_S16SYS, 2, sampleRate) < 0)
    throw sdlError("cannot convert sounds");
}

bool openAudio(int sampleRate) {
  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlMixer::Output::Output(int sampleRate) {
  chooseConverters(sampleRate);
  if (!openAudio(sampleRate)) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openAudio(sampleRate)) throw sdlError("cannot start the mixer");
  }
  Mix_AllocateChannels(kChannels + kMediaVoices);
}

SdlMixer::Output::~Output() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixer::SdlMixer(std::filesystem::path assets, int sampleRate)
    : output_(sampleRate), assets_(std::move(assets)) {
  volumes_.fill(1);
}

Mix_Chunk& SdlMixer::chunk(std::string_view path) {
  if (const auto found = chunks_.find(path); found != chunks_.end()) return *found->second;
  const auto file = assets_ / path;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) throw sdlError<engine::AssetError>("cannot load " + file.string());
  return *chunks_.emplace(path, loaded).first->second;
}

void SdlMixer::play(std::string_view path, int channel, engine::Repeat repeat) {
  Mix_Chunk& sound = chunk(path);
  stop(channel);
  Mix_Volume(voice(channel), sdlVolume(volume(channel)));
  Mix_PlayChannel(voice(channel), &sound, repeat == engine::Repeat::Forever ? kEndlessly : 0);
}

void SdlMixer::stream(std::string_view path, int channel) {
  if (streamChannel_) stop(*streamChannel_);
  stop(channel);
  const auto file = assets_ / path;
  stream_.reset(Mix_LoadMUS(file.c_str()));
  if (!stream_) throw sdlError<engine::AssetError>("cannot load " + file.string());
  streamChannel_ = channel;
  Mix_VolumeMusic(sdlVolume(volume(channel)));
  Mix_PlayMusic(stream_.get(), kEndlessly);
}

void SdlMixer::stop(int channel) {
  Mix_HaltChannel(voice(channel));
  if (streamChannel_ != channel) return;
  Mix_HaltMusic();
  stream_.reset();
  streamChannel_.reset();
}

void SdlMixer::pause(int channel) {
  streamChannel_ == channel ? Mix_PauseMusic() : Mix_Pause(voice(channel));
}

void SdlMixer::resume(int channel) {
  streamChannel_ == channel ? Mix_ResumeMusic() : Mix_Resume(voice(channel));
}

void SdlMixer::fadeOut(int channel, double ms) {
  const int wholeMs = static_cast<int>(ms);
  streamChannel_ == channel ? Mix_FadeOutMusic(wholeMs)
                            : Mix_FadeOutChannel(voice(channel), wholeMs);
}

bool SdlMixer::isBusy(int channel) const {
  return (streamChannel_ == channel ? Mix_PlayingMusic() : Mix_Playing(voice(channel))) != 0;
}

double SdlMixer::volume(int channel) const {
  return volumes_.at(slot(channel));
}

void SdlMixer::setVolume(int channel, double volume) {
  volumes_.at(slot(channel)) = volume;
  Mix_Volume(voice(channel), sdlVolume(volume));
  if (streamChannel_ == channel) Mix_VolumeMusic(sdlVolume(volume));
}

void SdlMixer::playMedia(std::string_view path) {
  Mix_PlayChannel(kChannels + nextMediaVoice_, &chunk(path), 0);
  nextMediaVoice_ = (nextMediaVoice_ + 1) % kMediaVoices;
}

void SdlMixer::setMediaVolume(double volume) {
  mediaVolume_ = volume;
  for (int i = 0; i < kMediaVoices; ++i) Mix_Volume(kChannels + i, sdlVolume(volume));
}

}  // namespace desktop
