/*
 * Forwards the static sound calls to the AudioSystem of the current world, which holds all the
 * state. Handles lock their weak pointer on each call, so one whose voice is gone does nothing or
 * returns an empty value. Calls on a group or bus walk the voice list and mark matches, leaving
 * removal to the next Update. Volume setters just store a clamped number, which AudioSystem reads
 * when it next computes a voice's volume.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

namespace {
AudioSystem& Sys() { return World::Current().Get<AudioSystem>(); }
}  // namespace

bool SoundVoice::IsPlaying() const {
  auto v = _voice.lock();
  // A finished voice can stay in the list until the next Update, so the done flag is tested as
  // well as the pointer.
  return v && !v->done;
}

void SoundVoice::Stop() {
  if (auto v = _voice.lock()) Sys().Stop(*v);
}

void SoundVoice::FadeOutNow(float seconds) {
  if (auto v = _voice.lock()) Sys().BeginFadeOut(*v, seconds);
}

void SoundVoice::SetFadeInTime(float seconds) {
  auto v = _voice.lock();
  if (!v || v->done) return;
  // Zero turns the fade off. On a voice already sounding, a positive time drops it to silence and
  // raises it again.
  v->fadeIn = std::max(0.0f, seconds);
  v->fadeInElapsed = 0.0f;
}

std::string SoundVoice::groupName() const {
  auto v = _voice.lock();
  return v ? v->group : std::string();
}

std::string SoundVoice::clipName() const {
  auto v = _voice.lock();
  return v ? v->clip : std::string();
}

void SoundManager::LoadLibrary(const SoundLibrary& library) {
  // Buses go first so that AddGroup finds the authored ones and need not create its own.
  for (const auto& b : library.buses) AddBus(b);
  for (const auto& g : library.groups) AddGroup(g);
  for (const auto& p : library.playlists) AddPlaylist(p);
}

void SoundManager::AddGroup(SoundGroup group) {
  auto& s = Sys();
  // An undeclared bus is created at full volume, so SetBusVolume and StopBus can find it by name.
  if (!group.bus.empty() && !s.buses.count(group.bus)) s.buses[group.bus] = SoundBus{group.bus, 1.0f};
  std::string name = group.name;
  // An existing group of that name is replaced; voices already playing keep the volume, pitch and
  // length copied when they began.
  s.groups[name] = std::move(group);
}

void SoundManager::AddBus(SoundBus bus) {
  std::string name = bus.name;
  Sys().buses[name] = std::move(bus);
}

void SoundManager::AddPlaylist(Playlist playlist) {
  std::string name = playlist.name;
  Sys().playlists[name] = std::move(playlist);
}

bool SoundManager::SoundGroupExists(std::string_view group) { return Sys().groups.count(group) > 0; }

PlaySoundResult SoundManager::PlaySound(std::string_view group, float volume, std::optional<float> pitch, float delay) {
  return Sys().Play(group, volume, pitch, delay);
}

bool SoundManager::IsSoundGroupPlaying(std::string_view group) {
  // Voices still in their delay count as playing.
  for (auto& v : Sys().voices)
    if (!v->done && v->group == group) return true;
  return false;
}

void SoundManager::StopAllOfSound(std::string_view group) {
  auto& s = Sys();
  for (auto& v : s.voices)
    if (v->group == group) s.Stop(*v);
}

void SoundManager::FadeOutAllOfSound(std::string_view group, float seconds) {
  auto& s = Sys();
  for (auto& v : s.voices)
    if (v->group == group) s.BeginFadeOut(*v, seconds);
}

void SoundManager::StopAllSounds() {
  auto& s = Sys();
  for (auto& v : s.voices) s.Stop(*v);
  // With the name left in place, the next Update would see a silent playlist and start another
  // song.
  s.playlist.clear();
  s.playlistIndex = -1;
}

void SoundManager::SetBusVolume(std::string_view bus, float volume) {
  auto& s = Sys();
  auto it = s.buses.find(bus);
  if (it == s.buses.end()) {
    Log::Warning("[SoundManager] No bus '" + std::string(bus) + "'");
    return;
  }
  it->second.volume = Mathf::Clamp01(volume);
}

float SoundManager::GetBusVolume(std::string_view bus) {
  auto& s = Sys();
  auto it = s.buses.find(bus);
  // An unknown bus reads as 0, the same as a muted one.
  return it == s.buses.end() ? 0.0f : it->second.volume;
}

void SoundManager::StopBus(std::string_view bus) {
  auto& s = Sys();
  if (!s.buses.count(bus)) {
    Log::Warning("[SoundManager] No bus '" + std::string(bus) + "'");
    return;
  }
  for (auto& v : s.voices)
    if (v->bus == bus) s.Stop(*v);
}

bool SoundManager::StartPlaylist(std::string_view playlist) {
  auto& s = Sys();
  if (!s.playlists.count(playlist)) {
    Log::Warning("[SoundManager] No playlist '" + std::string(playlist) + "'");
    return false;
  }
  // The old song is stopped first, or it would sound over the new playlist's first one.
  s.playlistVoice.Stop();
  s.playlist = std::string(playlist);
  s.playlistIndex = -1;
  s.PlayNextSong();
  // True means the playlist is known, not that a song has begun.
  return true;
}

void SoundManager::StopPlaylist() {
  auto& s = Sys();
  s.playlistVoice.Stop();
  s.playlist.clear();
  s.playlistIndex = -1;
}

std::string SoundManager::currentPlaylist() { return Sys().playlist; }

std::string SoundManager::currentSong() {
  auto& s = Sys();
  // Empty when the song has ended or none could be played, even if a playlist is still current.
  return s.playlistVoice.IsPlaying() ? s.playlistVoice.groupName() : std::string();
}

int SoundManager::voicesPlaying() {
  int n = 0;
  for (auto& v : Sys().voices) n += v->done ? 0 : 1;
  return n;
}

const std::vector<SoundRequest>& SoundManager::requests() { return Sys().requests; }

// Voices already started are not started again on the new backend. Null is accepted: AudioSystem
// tests the pointer before each use and keeps time without sound.
void SoundManager::SetBackend(std::unique_ptr<AudioBackend> backend) { Sys().backend = std::move(backend); }

RecordingAudioBackend* SoundManager::recorder() { return dynamic_cast<RecordingAudioBackend*>(Sys().backend.get()); }

float AudioListener::volume() { return Sys().listenerVolume; }
void AudioListener::SetVolume(float volume) { Sys().listenerVolume = Mathf::Clamp01(volume); }

}  // namespace engine
