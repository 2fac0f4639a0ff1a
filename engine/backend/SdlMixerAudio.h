#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer. Until the content has sound files, each clip plays as a short
// tone of its own (its note picked from its name, raised by the voice's pitch).
class SdlMixerAudio : public AudioBackend {
 public:
  // Opens the default audio device; null, after one log line, when there is none.
  static std::unique_ptr<SdlMixerAudio> Open();
  // Puts the device behind the current world's sound manager; false (the game stays
  // silent) when there is no device.
  static bool Install();
  ~SdlMixerAudio() override;

  void StartVoice(int voiceId, const std::string& group, const std::string& clip, float volume, float pitch,
                  bool loop) override;
  void SetVoiceVolume(int voiceId, float volume) override;
  void StopVoice(int voiceId) override;

  // The mixer channel a voice plays on, or -1 once it is stopped or finished.
  int ChannelOf(int voiceId) const;
  // The tone's frequency in Hz for a clip at pitch 1.
  static float ToneFrequency(const std::string& clip);

 private:
  SdlMixerAudio() = default;
  struct Tone;
  Tone* ToneFor(const std::string& clip, float pitch, bool loop);
  int _rate = 44100;
  int _channels = 2;
  std::map<std::string, std::unique_ptr<Tone>> _tones;
  std::map<int, int> _voiceChannel;
  std::vector<int> _channelVoice;  // which voice last started on each channel
};

}  // namespace engine
