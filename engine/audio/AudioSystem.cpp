/*
 * Runs the life of each voice: Play picks a clip and queues a VoiceState, Update counts down its
 * delay, starts it, moves its fades and ends it. Stop only marks a voice done, and Update erases
 * marked voices after its loop, so callers can stop voices while walking the list. Volume is
 * recomputed every step from voice, fade, bus and listener, and reaches the backend only when it
 * has changed enough. Update also starts the next playlist song once the current one is over.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A pitch at or below zero would play backwards or never end.
constexpr float cMinPitch = 0.01f;
// Frame times summed in floats fall a hair short of round durations.
constexpr float cSlack = 1e-5f;
}  // namespace

float VoiceState::FadeGain() const {
  float g = 1.0f;
  // Both fades are linear, and a length of zero means that fade is off.
  if (fadeIn > 0.0f) g *= Mathf::Clamp01(fadeInElapsed / fadeIn);
  if (fadeOut > 0.0f) g *= fadeOutFrom * (1.0f - Mathf::Clamp01(fadeOutElapsed / fadeOut));
  return g;
}

AudioSystem::AudioSystem() : backend(std::make_unique<RecordingAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

float AudioSystem::Effective(const VoiceState& v) const {
  float bus = 1.0f;
  if (!v.bus.empty())
    if (auto it = buses.find(v.bus); it != buses.end()) bus = it->second.volume;
  return v.volume * v.FadeGain() * bus * listenerVolume;
}

void AudioSystem::Send(VoiceState& v) {
  float e = Effective(v);
  if (v.sentVolume >= 0.0f && std::fabs(e - v.sentVolume) < 1e-4f) return;
  v.sentVolume = e;
  if (backend) backend->SetVoiceVolume(v.id, e);
}

void AudioSystem::Start(VoiceState& v) {
  v.started = true;
  v.sentVolume = Effective(v);
  if (backend) backend->StartVoice(v.id, v.group, v.clip, v.sentVolume, v.pitch, v.loop);
}

PlaySoundResult AudioSystem::Play(std::string_view name, float volume, std::optional<float> pitch, float delay) {
  auto it = groups.find(name);
  if (it == groups.end()) {
    Log::Warning("[SoundManager] No sound group '" + std::string(name) + "'");
    return {};
  }
  const SoundGroup& g = it->second;
  int busy = 0;
  // Delayed voices take up a slot, while finished ones awaiting removal do not.
  for (auto& v : voices) busy += (!v->done && v->group == g.name) ? 1 : 0;
  if (busy >= std::max(1, g.maxVoices) || g.clips.empty()) return {};

  auto v = std::make_shared<VoiceState>();
  v->id = _nextId++;
  v->group = g.name;
  const SoundClip& clip = g.clips[g.clips.size() == 1 ? 0 : Random::Range(0, static_cast<int>(g.clips.size()))];
  v->clip = clip.name;
  v->bus = g.bus;
  v->volume = Mathf::Clamp01(volume) * g.volume;
  v->pitch = std::max(cMinPitch, pitch.value_or(g.pitch));
  v->loop = g.loop;
  // A 3 second clip at pitch 1.5 lasts 2 seconds.
  v->length = clip.length / v->pitch;
  v->delayLeft = std::max(0.0f, delay);
  v->bornFrame = World::Current().clock().frameCount;
  requests.push_back({v->group, v->clip, v->volume, v->pitch, v->delayLeft, v->bornFrame});
  if (v->delayLeft <= 0.0f) Start(*v);
  voices.push_back(v);
  return {true, SoundVoice(v)};
}

void AudioSystem::Stop(VoiceState& v) {
  if (v.done) return;
  v.done = true;
  // A voice still waiting out its delay was never announced to the backend, so there is nothing to
  // stop there.
  if (v.started && backend) backend->StopVoice(v.id);
}

void AudioSystem::BeginFadeOut(VoiceState& v, float seconds) {
  if (v.done) return;
  if (seconds <= 0.0f || !v.started) {
    Stop(v);
    return;
  }
  // Fading starts from the present gain to avoid a jump: 1 second into a 4 second fade-in, it
  // falls from 0.25. The fade-in is then switched off, or it would be applied twice.
  v.fadeOutFrom = v.FadeGain();
  v.fadeIn = 0.0f;
  v.fadeOut = seconds;
  v.fadeOutElapsed = 0.0f;
}

void AudioSystem::PlayNextSong() {
  auto it = playlists.find(playlist);
  if (it == playlists.end() || it->second.songs.empty()) return;
  const auto& songs = it->second.songs;
  // The index is -1 before the first song, so this lands on 0.
  ++playlistIndex;
  if (playlistIndex >= static_cast<int>(songs.size())) {
    if (!it->second.loop) {
      playlist.clear();
      playlistIndex = -1;
      return;
    }
    playlistIndex = 0;
  }
  playlistVoice = Play(songs[playlistIndex], 1.0f, {}, 0.0f).voice;
}

void AudioSystem::Update() {
  const Clock& c = World::Current().clock();
  const float dt = c.unscaledDeltaTime;
  for (size_t i = 0; i < voices.size(); ++i) {
    VoiceState& v = *voices[i];
    // A voice made this frame waits until the next one, as this frame's time passed before it
    // existed.
    if (v.done || v.bornFrame == c.frameCount) continue;
    float step = dt;
    if (!v.started) {
      v.delayLeft -= step;
      if (v.delayLeft > cSlack) continue;
      // Time beyond the delay counts as played: with 0.05 left and a 0.08 step, the voice starts
      // 0.03 seconds in.
      step = std::max(0.0f, -v.delayLeft);
      Start(v);
    }
    v.elapsed += step;
    if (v.fadeIn > 0.0f) v.fadeInElapsed += step;
    if (v.fadeOut > 0.0f) {
      v.fadeOutElapsed += step;
      if (v.fadeOutElapsed + cSlack >= v.fadeOut) {
        Stop(v);
        continue;
      }
    }
    if (!v.loop && v.elapsed + cSlack >= v.length) {
      Stop(v);
      continue;
    }
    Send(v);
  }
  std::erase_if(voices, [](const std::shared_ptr<VoiceState>& v) { return v->done; });
  // If the song could not be played, its handle is empty and the following Update tries the next
  // one.
  if (!playlist.empty() && !playlistVoice.IsPlaying()) PlayNextSong();
}

}  // namespace engine
