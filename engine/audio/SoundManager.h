#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBackend;
class RecordingAudioBackend;
struct SoundBus;
struct SoundGroup;
struct SoundLibrary;
struct Playlist;
struct VoiceState;

// One playing (or delayed) sound. Empty handles are valid and never playing.
class SoundVoice {
 public:
  SoundVoice() = default;
  explicit SoundVoice(std::weak_ptr<VoiceState> v) : _voice(std::move(v)) {}

  // True from the play request (delay included) until it ends or is stopped.
  bool IsPlaying() const;
  void Stop();
  // Fades to silence over `seconds` (real time), then stops.
  void FadeOutNow(float seconds);
  // The voice rises from silence over `seconds` when it starts (or from now, if it has).
  void SetFadeInTime(float seconds);
  std::string groupName() const;
  std::string clipName() const;
  explicit operator bool() const { return !_voice.expired(); }

 private:
  std::weak_ptr<VoiceState> _voice;
};

struct PlaySoundResult {
  bool soundPlayed = false;
  SoundVoice voice;
};

// A play request as the game made it, for tests.
struct SoundRequest {
  std::string group;
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  float delay = 0.0f;
  int frame = 0;
};

// The game's sound facade over named groups, buses and playlists. Voices run on real time
// (sound does not slow with the game). Headless the backend records what would play.
class SoundManager {
 public:
  static void LoadLibrary(const SoundLibrary& library);
  static void AddGroup(SoundGroup group);
  static void AddBus(SoundBus bus);
  static void AddPlaylist(Playlist playlist);
  static bool SoundGroupExists(std::string_view group);

  // Plays one clip of the group at `volume` (0..1) x the group's volume, at `pitch` (the
  // group's when none), after `delay` seconds. An unknown group logs a warning and plays
  // nothing; so does a group whose voices are all busy (without the warning).
  static PlaySoundResult PlaySound(std::string_view group, float volume = 1.0f, std::optional<float> pitch = {},
                                   float delay = 0.0f);
  static bool IsSoundGroupPlaying(std::string_view group);
  static void StopAllOfSound(std::string_view group);
  static void FadeOutAllOfSound(std::string_view group, float seconds);
  static void StopAllSounds();

  static void SetBusVolume(std::string_view bus, float volume);
  static float GetBusVolume(std::string_view bus);
  static void StopBus(std::string_view bus);

  // Plays the playlist's songs one after another (from the first); false when unknown.
  static bool StartPlaylist(std::string_view playlist);
  static void StopPlaylist();
  static std::string currentPlaylist();
  static std::string currentSong();

  static int voicesPlaying();
  static const std::vector<SoundRequest>& requests();
  // Replaces the backend (the window's audio); the default records.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The recording backend, or null when another backend is in use.
  static RecordingAudioBackend* recorder();
};

// The listener's master volume (0..1) over every voice.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
