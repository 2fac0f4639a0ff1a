#include "engine/backend/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr int cMixChannels = 32;
constexpr float cToneSeconds = 0.25f;
constexpr float cLoopSeconds = 1.0f;
// A pentatonic scale over two octaves from A3, so any two clips sound well together.
constexpr int cSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
}  // namespace

// While alive, the C library's standard error goes nowhere: the sound libraries below SDL
// print their own complaints there when there is no device, and one log line is enough.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    _saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (_saved >= 0) {
      dup2(_saved, STDERR_FILENO);
      close(_saved);
    }
  }

 private:
  int _saved = -1;
};

struct SdlMixerAudio::Tone {
  std::vector<int16_t> samples;
  Mix_Chunk* chunk = nullptr;
  ~Tone() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
  std::string error;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      error = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!error.empty()) {
    Log::Info("[SdlMixerAudio] No audio device, the game runs silent: " + error);
    return nullptr;
  }
  auto out = std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
  Uint16 format = 0;
  Mix_QuerySpec(&out->_rate, &format, &out->_channels);
  if (format != AUDIO_S16SYS || out->_channels < 1) {
    Log::Info("[SdlMixerAudio] The audio device takes no 16-bit samples, the game runs silent");
    return nullptr;  // the destructor closes the device
  }
  Mix_AllocateChannels(cMixChannels);
  out->_channelVoice.assign(cMixChannels, 0);
  return out;
}

bool SdlMixerAudio::Install() {
  auto device = Open();
  if (!device) return false;
  SoundManager::SetBackend(std::move(device));
  return true;
}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  _tones.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SdlMixerAudio::ToneFrequency(const std::string& clip) {
  uint32_t h = 2166136261u;  // FNV-1a: the same clip keeps its note from run to run
  for (unsigned char c : clip) h = (h ^ c) * 16777619u;
  int step = cSteps[h % (sizeof cSteps / sizeof cSteps[0])];
  return 220.0f * std::exp2(float(step) / 12.0f);
}

SdlMixerAudio::Tone* SdlMixerAudio::ToneFor(const std::string& clip, float pitch, bool loop) {
  std::string key = clip + '@' + std::to_string(pitch) + (loop ? "~" : "");
  if (auto it = _tones.find(key); it != _tones.end()) return it->second.get();
  auto tone = std::make_unique<Tone>();
  float freq = ToneFrequency(clip) * std::max(0.01f, pitch);
  // A loop is a whole number of cycles, so it joins up without a click.
  int frames = loop ? std::max(1, int(std::lround(std::round(freq * cLoopSeconds) / freq * float(_rate))))
                    : std::max(1, int(float(_rate) * cToneSeconds));
  tone->samples.resize(size_t(frames) * _channels);
  for (int i = 0; i < frames; ++i) {
    float t = float(i) / float(_rate);
    // A short attack and release so a single tone starts and ends without a click.
    float env = loop ? 1.0f : std::min({1.0f, t / 0.01f, float(frames - i) / (0.05f * float(_rate))});
    auto sample = static_cast<int16_t>(std::sin(2.0f * Mathf::PI * freq * t) * env * 9000.0f);
    for (int c = 0; c < _channels; ++c) tone->samples[size_t(i) * _channels + c] = sample;
  }
  tone->chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone->samples.data()), Uint32(tone->samples.size() * sizeof(int16_t)));
  Tone* raw = tone.get();
  _tones[key] = std::move(tone);
  return raw;
}

void SdlMixerAudio::StartVoice(int voiceId, const std::string& /*group*/, const std::string& clip, float volume,
                               float pitch, bool loop) {
  Tone* tone = ToneFor(clip, pitch, loop);
  if (!tone || !tone->chunk) return;
  int channel = Mix_PlayChannel(-1, tone->chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= int(_channelVoice.size())) return;  // every channel busy: this one is not heard
  _channelVoice[channel] = voiceId;
  _voiceChannel[voiceId] = channel;
  Mix_Volume(channel, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

int SdlMixerAudio::ChannelOf(int voiceId) const {
  auto it = _voiceChannel.find(voiceId);
  if (it == _voiceChannel.end() || _channelVoice[it->second] != voiceId || !Mix_Playing(it->second)) return -1;
  return it->second;
}

void SdlMixerAudio::SetVoiceVolume(int voiceId, float volume) {
  int channel = ChannelOf(voiceId);
  if (channel >= 0) Mix_Volume(channel, int(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::StopVoice(int voiceId) {
  int channel = ChannelOf(voiceId);
  if (channel >= 0) Mix_HaltChannel(channel);
  _voiceChannel.erase(voiceId);
}

}  // namespace engine
