/*
 * Declares the per-world store that the sound facade reads and changes directly, along with the
 * record kept for each voice. The system shares ownership of the voices while handles given to the
 * game refer to them weakly, so a handle goes empty once its voice is erased.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/System.h"

namespace engine {

class AudioBackend;

struct VoiceState {
  int id = 0;
  std::string group, clip, bus;
  float volume = 1.0f;  // request x group
  float pitch = 1.0f;
  bool loop = false;
  float delayLeft = 0.0f;
  float length = 1.0f;  // seconds at its pitch
  float elapsed = 0.0f;
  float fadeIn = 0.0f;
  float fadeInElapsed = 0.0f;
  float fadeOut = 0.0f;  // > 0 while fading out
  float fadeOutElapsed = 0.0f;
  // Gain at the moment the fade-out began; the fade scales down from it.
  float fadeOutFrom = 1.0f;
  bool started = false;
  bool done = false;
  int bornFrame = 0;
  // Last volume given to the backend; negative until the voice starts.
  float sentVolume = -1.0f;

  float FadeGain() const;
};

// The state behind SoundManager, one per world.
class AudioSystem : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;
  void Update() override;

  // The transparent comparator allows lookup by string_view without building a string.
  std::map<std::string, SoundGroup, std::less<>> groups;
  std::map<std::string, SoundBus, std::less<>> buses;
  std::map<std::string, Playlist, std::less<>> playlists;
  std::vector<std::shared_ptr<VoiceState>> voices;
  std::vector<SoundRequest> requests;
  std::unique_ptr<AudioBackend> backend;
  float listenerVolume = 1.0f;

  std::string playlist;
  // Position in the current playlist's songs, or -1 before the first.
  int playlistIndex = -1;
  SoundVoice playlistVoice;

  PlaySoundResult Play(std::string_view group, float volume, std::optional<float> pitch, float delay);
  void Stop(VoiceState& v);
  void BeginFadeOut(VoiceState& v, float seconds);
  void PlayNextSong();

 private:
  void Start(VoiceState& v);
  float Effective(const VoiceState& v) const;
  void Send(VoiceState& v);
  int _nextId = 1;
};

}  // namespace engine
