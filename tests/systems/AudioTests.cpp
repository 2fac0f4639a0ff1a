/*
 * Tests sound playback through a backend that records requests instead of making sound, and checks
 * the haptics history. Each sound test loads the same small library, plays groups through
 * SoundManager, steps the harness at 60 frames a second and then reads the recorded entries or the
 * voice's own state. The clip lengths in the library fix the step counts, so a half-second clip is
 * over after 30 frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/Profiler.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"

using namespace engine;
using engine::testing::Harness;
using Entry = RecordingAudioBackend::Entry;

namespace {

struct SoundTest : ::testing::Test {
  Harness h;
  RecordingAudioBackend* rec = nullptr;
  void SetUp() override {
    // The tests below lean on these numbers: the brick sound has two voices and lasts half a
    // second, the quest music loops, and the two songs last half a second each.
    SoundManager::LoadLibrary(SoundLibrary::FromJson(nlohmann::json::parse(R"({
      "buses": [{"name": "Game SFX"}, {"name": "Music & Ambience"}],
      "groups": [
        {"name": "SFX-Brick-Hit", "bus": "Game SFX", "voices": 2, "clips": [{"name": "hit", "length": 0.5}]},
        {"name": "Music-Quest-1", "bus": "Music & Ambience", "loop": true, "clips": [{"name": "q1", "length": 60}]},
        {"name": "Song-A", "bus": "Music & Ambience", "clips": [{"name": "a", "length": 0.5}]},
        {"name": "Song-B", "bus": "Music & Ambience", "clips": [{"name": "b", "length": 0.5}]}
      ],
      "playlists": [{"name": "Overworld", "songs": ["Song-A", "Song-B"]}]
    })")));
    rec = SoundManager::recorder();
    // A fatal failure in SetUp keeps the test body from running with a null recorder.
    ASSERT_NE(rec, nullptr);
  }
  int Count(Entry::Kind kind) const {
    int n = 0;
    for (auto& e : rec->entries) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // Walks back from the newest entry and skips stops, so a fade can still be read after its voice
  // has ended. Returns -1, which no real volume equals, when nothing was recorded.
  float LastVolume() const {
    for (auto it = rec->entries.rbegin(); it != rec->entries.rend(); ++it)
      if (it->kind != Entry::Stop) return it->volume;
    return -1.0f;
  }
};

TEST_F(SoundTest, PlayIsRecordedWithVolumePitchAndDelay) {
  PlaySoundResult r = SoundManager::PlaySound("SFX-Brick-Hit", 0.5f, 1.25f, 0.1f);
  EXPECT_TRUE(r.soundPlayed);
  ASSERT_EQ(SoundManager::requests().size(), 1u);
  EXPECT_EQ(SoundManager::requests()[0].group, "SFX-Brick-Hit");
  EXPECT_FLOAT_EQ(SoundManager::requests()[0].pitch, 1.25f);
  EXPECT_TRUE(r.voice.IsPlaying());  // waiting out its delay counts as playing
  EXPECT_EQ(Count(Entry::Start), 0);
  // The 0.1 s delay is six frames: still silent after five, started on the sixth.
  h.Step(5);
  EXPECT_EQ(Count(Entry::Start), 0);
  h.Step(1);
  ASSERT_EQ(Count(Entry::Start), 1);
  EXPECT_EQ(rec->entries[0].clip, "hit");
  EXPECT_FLOAT_EQ(rec->entries[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(rec->entries[0].pitch, 1.25f);
  // 0.5 s of clip at 1.25 times speed: 0.4 s.
  h.Step(23);
  EXPECT_TRUE(SoundManager::IsSoundGroupPlaying("SFX-Brick-Hit"));
  h.Step(1);
  EXPECT_FALSE(r.voice.IsPlaying());
  EXPECT_EQ(Count(Entry::Stop), 1);
}

// The 31 frames run just past the half-second clip. With the time scale at zero, a voice on game
// time would still be playing.
TEST_F(SoundTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
  auto r = SoundManager::PlaySound("SFX-Brick-Hit");
  Time::SetTimeScale(0.0f);
  h.Step(31);
  EXPECT_FALSE(r.voice.IsPlaying());
}

TEST_F(SoundTest, FadeOutLowersTheVolumeThenStops) {
  // This group loops a 60 s clip, so only the fade can end the voice. One second is 60 frames, so
  // the volume is about half after 30.
  auto theme = SoundManager::PlaySound("Music-Quest-1").voice;
  h.Step(10);
  theme.FadeOutNow(1.0f);
  h.Step(30);
  EXPECT_NEAR(LastVolume(), 0.5f, 0.02f);
  EXPECT_TRUE(theme.IsPlaying());
  h.Step(30);
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_EQ(Count(Entry::Stop), 1);
}

TEST_F(SoundTest, FadeInRisesFromSilence) {
  auto song = SoundManager::PlaySound("Music-Quest-1").voice;
  // Set after the play call but before the first step. The rise takes 30 frames, so 15 give half
  // volume and 45 leave it at full.
  song.SetFadeInTime(0.5f);
  h.Step(15);
  EXPECT_NEAR(LastVolume(), 0.5f, 0.02f);
  h.Step(30);
  EXPECT_FLOAT_EQ(LastVolume(), 1.0f);
}

// Stopping takes effect at once, without a step. The 0.2 s fade lasts 12 frames, so its group
// still counts as playing until then.
TEST_F(SoundTest, FadeOutAllOfAGroupAndStopAllOfAnother) {
  SoundManager::PlaySound("Music-Quest-1");
  SoundManager::PlaySound("SFX-Brick-Hit");
  SoundManager::FadeOutAllOfSound("Music-Quest-1", 0.2f);
  SoundManager::StopAllOfSound("SFX-Brick-Hit");
  EXPECT_FALSE(SoundManager::IsSoundGroupPlaying("SFX-Brick-Hit"));
  EXPECT_TRUE(SoundManager::IsSoundGroupPlaying("Music-Quest-1"));
  h.Step(13);
  EXPECT_FALSE(SoundManager::IsSoundGroupPlaying("Music-Quest-1"));
  EXPECT_EQ(SoundManager::voicesPlaying(), 0);
}

TEST_F(SoundTest, UnknownGroupPlaysNothingAndIsLogged) {
  EXPECT_TRUE(SoundManager::SoundGroupExists("SFX-Brick-Hit"));
  EXPECT_FALSE(SoundManager::SoundGroupExists("SFX-Brick-Smash-None"));
  // A failed request still returns a voice that can be queried and reports that it is not playing.
  auto r = SoundManager::PlaySound("SFX-Brick-Smash-None");
  EXPECT_FALSE(r.soundPlayed);
  EXPECT_FALSE(r.voice.IsPlaying());
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[SoundManager] No sound group 'SFX-Brick-Smash-None'"));
}

TEST_F(SoundTest, GroupPlaysAtMostItsVoiceCountAtOnce) {
  EXPECT_TRUE(SoundManager::PlaySound("SFX-Brick-Hit").soundPlayed);
  EXPECT_TRUE(SoundManager::PlaySound("SFX-Brick-Hit").soundPlayed);
  // Both voices are busy, so the third request is refused and does not cut off an older sound.
  // After 31 frames the two have finished and a new one gets through.
  EXPECT_FALSE(SoundManager::PlaySound("SFX-Brick-Hit").soundPlayed);
  h.Step(31);
  EXPECT_TRUE(SoundManager::PlaySound("SFX-Brick-Hit").soundPlayed);
}

TEST_F(SoundTest, MutedBusKeepsPlayingSilentlyAndStopBusStopsOnlyItsOwn) {
  auto music = SoundManager::PlaySound("Music-Quest-1").voice;
  SoundManager::PlaySound("SFX-Brick-Hit");
  SoundManager::SetBusVolume("Music & Ambience", 0.0f);
  h.Step(2);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(SoundManager::GetBusVolume("Music & Ambience"), 0.0f);
  // Searches the whole record, because the muting entry need not be the last one.
  bool mutedSent = false;
  for (auto& e : rec->entries) mutedSent |= e.kind == Entry::Volume && e.volume == 0.0f;
  EXPECT_TRUE(mutedSent);
  SoundManager::StopBus("Game SFX");
  EXPECT_FALSE(SoundManager::IsSoundGroupPlaying("SFX-Brick-Hit"));
  EXPECT_TRUE(music.IsPlaying());
  SoundManager::SetBusVolume("Snoring", 0.0f);
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[SoundManager] No bus 'Snoring'"));
}

TEST_F(SoundTest, ListenerVolumeScalesEveryVoice) {
  AudioListener::SetVolume(0.5f);
  SoundManager::PlaySound("SFX-Brick-Hit", 0.8f);
  // 0.8 times the listener's 0.5 is 0.4. With no delay the start is recorded within the call, so
  // no step is needed.
  EXPECT_FLOAT_EQ(rec->entries.back().volume, 0.4f);
}

TEST_F(SoundTest, PlaylistPlaysItsSongsInTurnAndLoops) {
  EXPECT_TRUE(SoundManager::StartPlaylist("Overworld"));
  EXPECT_EQ(SoundManager::currentSong(), "Song-A");
  // Each song lasts 30 frames: the second is current by frame 31, and the first comes round again
  // by frame 61.
  h.Step(31);
  EXPECT_EQ(SoundManager::currentSong(), "Song-B");
  h.Step(30);
  EXPECT_EQ(SoundManager::currentSong(), "Song-A");
  SoundManager::StopPlaylist();
  EXPECT_EQ(SoundManager::currentSong(), "");
  // Two more song lengths pass, so a playlist that kept queuing after the stop would show up as a
  // playing voice.
  h.Step(60);
  EXPECT_EQ(SoundManager::voicesPlaying(), 0);
  EXPECT_FALSE(SoundManager::StartPlaylist("Nope"));
}

TEST(HapticsTest, EveryRequestIsRecordedInOrder) {
  Harness h;
  Haptics::LightImpact();
  // Moves the frame count from 0 to 1, which separates the first request from the three that
  // follow.
  h.Step();
  Haptics::HeavyImpact();
  Haptics::Selection();
  Haptics::MediumImpact();
  const auto& hist = Haptics::history();
  ASSERT_EQ(hist.size(), 4u);
  EXPECT_EQ(hist[0].type, HapticType::Light);
  EXPECT_EQ(hist[0].frame, 0);
  EXPECT_EQ(hist[1].type, HapticType::Heavy);
  EXPECT_EQ(hist[1].frame, 1);
  EXPECT_EQ(hist[2].type, HapticType::Selection);
  EXPECT_EQ(hist[3].type, HapticType::Medium);
  Profiler::BeginSample("LevelLoad");  // markers cost nothing and change nothing
  Profiler::EndSample();
  Haptics::ClearHistory();
  EXPECT_TRUE(Haptics::history().empty());
}

}  // namespace
