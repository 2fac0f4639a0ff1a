/*
 * Runs the SDL audio backend without real sound hardware, once with a driver name that cannot open
 * and once with SDL's dummy driver. The driver is chosen through an environment variable, which
 * has to be set before the backend opens its device. The second test then follows voices from the
 * sound manager to the mixer's channels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/core/Harness.h"

using namespace engine;

namespace {

// Picks SDL's audio driver for one test and puts the previous choice back.
struct AudioDriver {
  explicit AudioDriver(const char* name) {
    // Copied into a string at once, because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (_old.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
  }
  std::string _old;
};

}  // namespace

TEST(SdlMixerAudio, WithoutADeviceTheGameRunsSilentAfterOneLogLine) {
  // Declared before the harness, so it is destroyed after it and the variable stays in place for
  // the harness's whole life.
  AudioDriver none("no-such-driver");
  Harness h;
  EXPECT_FALSE(SdlMixerAudio::Install());
  ASSERT_EQ(h.log().Lines().size(), 1u) << h.log().Dump();
  EXPECT_TRUE(h.log().Contains("[SdlMixerAudio] No audio device, the game runs silent"));
  // The sound manager goes on with its own bookkeeping.
  SoundManager::AddGroup({"Click", "", 1.0f, 1.0f, false, 4, {{"click", 0.2f}}});
  EXPECT_TRUE(SoundManager::PlaySound("Click").soundPlayed);
  EXPECT_NE(SoundManager::recorder(), nullptr);
}

TEST(SdlMixerAudio, VoicesPlayAsTonesAndStopWithTheSoundManager) {
  AudioDriver dummy("dummy");
  Harness h;
  auto device = SdlMixerAudio::Open();
  ASSERT_TRUE(device) << h.log().Dump();
  // Taken before the move below, which hands ownership to the sound manager; the pointer is good
  // only while that backend stays installed.
  SdlMixerAudio* mixer = device.get();
  SoundManager::SetBackend(std::move(device));
  SoundManager::AddGroup({"Theme", "", 0.5f, 1.0f, true, 1, {{"theme", 30.0f}}});
  SoundManager::AddGroup({"Hit", "", 1.0f, 1.0f, false, 4, {{"hit", 0.2f}}});

  PlaySoundResult theme = SoundManager::PlaySound("Theme");
  PlaySoundResult hit = SoundManager::PlaySound("Hit");
  ASSERT_TRUE(theme.soundPlayed && hit.soundPlayed);
  h.Step();
  // Voices are numbered from 1 in the order they were played: 1 is the theme, 2 the hit. A voice
  // without a channel gives -1. The hit lasts 0.2 s, so it is still playing after one frame.
  EXPECT_GE(mixer->ChannelOf(1), 0);
  EXPECT_GE(mixer->ChannelOf(2), 0);
  EXPECT_NE(mixer->ChannelOf(1), mixer->ChannelOf(2));

  theme.voice.Stop();
  EXPECT_EQ(mixer->ChannelOf(1), -1);
  EXPECT_GE(mixer->ChannelOf(2), 0);
  SoundManager::StopAllSounds();
  EXPECT_EQ(mixer->ChannelOf(2), -1);
}
