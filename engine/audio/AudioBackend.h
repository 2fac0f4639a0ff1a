#pragma once
#include <string>
#include <vector>

namespace engine {

// What actually makes sound. The sound manager keeps all the bookkeeping (delays, fades,
// ends, buses) and tells the backend only when a voice starts, changes volume or stops.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void StartVoice(int voiceId, const std::string& group, const std::string& clip, float volume, float pitch,
                          bool loop) = 0;
  virtual void SetVoiceVolume(int voiceId, float volume) = 0;
  virtual void StopVoice(int voiceId) = 0;
};

// The headless backend: writes down what would have been heard, for tests.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Entry {
    enum Kind { Start, Volume, Stop } kind;
    int voiceId;
    std::string group, clip;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
  };

  void StartVoice(int voiceId, const std::string& group, const std::string& clip, float volume, float pitch,
                  bool loop) override {
    entries.push_back({Entry::Start, voiceId, group, clip, volume, pitch, loop});
  }
  void SetVoiceVolume(int voiceId, float volume) override {
    entries.push_back({Entry::Volume, voiceId, {}, {}, volume, 1.0f, false});
  }
  void StopVoice(int voiceId) override { entries.push_back({Entry::Stop, voiceId, {}, {}, 0.0f, 1.0f, false}); }

  std::vector<Entry> entries;
};

}  // namespace engine
