#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "combat/BattleServices.h"
#include "config/BrickConfig.h"
#include "enemies/Enemy.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "shell/presentation/AudioComponents.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/StandInSounds.h"
#include "support/TempPath.h"

namespace {

using engine::SoundManager;
using Quenzo::AudioBusController;
using Quenzo::SoundController;

// Holds just the groups that the tests ask for, and some gaps are relied on: there is no wood
// smash, so that request has no group to play. UI alone states a volume, 0.7, which lets a test
// tell an untouched bus from one set to 1.
const char* const cLibrary = R"({
  "buses": [{"name": "UI", "volume": 0.7}, {"name": "Game SFX"}, {"name": "EnemyVocals"}, {"name": "Snoring"},
            {"name": "MegaBarrel"}, {"name": "Music & Ambience"}],
  "groups": [
    {"name": "SFX-Ball-Added-To-Bag", "bus": "Game SFX", "clips": [{"name": "bag", "length": 0.1}]},
    {"name": "SFX-Fire-Ball", "bus": "Game SFX", "clips": [{"name": "fire", "length": 0.1}]},
    {"name": "SFX-Brick-Roll", "bus": "Game SFX", "clips": [{"name": "roll", "length": 0.1}]},
    {"name": "SFX-Fireball-Bounce", "bus": "Game SFX", "clips": [{"name": "bounce", "length": 0.1}]},
    {"name": "SFX-Trumpet-Cannon", "bus": "Game SFX", "clips": [{"name": "toot", "length": 0.1}]},
    {"name": "SFX-Brick-Smash-Explosive", "bus": "Game SFX", "clips": [{"name": "boom", "length": 0.1}]},
    {"name": "SFX-Brick-Smash-Stone", "bus": "Game SFX", "clips": [{"name": "crack", "length": 0.1}]},
    {"name": "SFX-Pow-Explode", "bus": "Game SFX", "clips": [{"name": "pow", "length": 0.1}]},
    {"name": "Footstep-Default-Left", "bus": "Game SFX", "clips": [{"name": "step", "length": 0.1}]},
    {"name": "SFX-Level-Complete-Star-Unlock-One", "bus": "UI", "clips": [{"name": "one", "length": 0.1}]},
    {"name": "SFX-Level-Complete-Star-Unlock-Two", "bus": "UI", "clips": [{"name": "two", "length": 0.1}]},
    {"name": "Music-Theme-A", "bus": "Music & Ambience", "loop": true, "clips": [{"name": "a", "length": 30}]},
    {"name": "Music-Theme-B", "bus": "Music & Ambience", "loop": true, "clips": [{"name": "b", "length": 30}]},
    {"name": "Music-Loading-Teleport-Gate", "bus": "Music & Ambience", "loop": true,
     "clips": [{"name": "gate", "length": 30}]}
  ]
})";

// The sound service with its bus controller and the analytics service, as a scene holds them.
class SoundService {
 public:
  // The library is loaded before the components are added, so the groups and buses exist by the
  // time the controllers look for them.
  SoundService() {
    SoundManager::LoadLibrary(engine::SoundLibrary::FromJson(nlohmann::json::parse(cLibrary)));
    auto* object = engine::GameObject::Create("Services");
    analytics = object->AddComponent<Quenzo::AnalyticsService>();
    sounds = object->AddComponent<SoundController>();
    engine::GameObject::Create("Audio")->AddComponent<AudioBusController>();
  }

  std::vector<Quenzo::AnalyticsEvent> Events(const std::string& name) const { return analytics->EventsNamed(name); }

  // Plain pointers to components that belong to the engine's objects; they are good only as long
  // as the world they were created in.
  Quenzo::AnalyticsService* analytics = nullptr;
  SoundController* sounds = nullptr;
};

// Returns copies of the group's requests in the order they were made, so back() is the latest. The
// manager's list keeps growing during a test, which is why some tests compare counts from before
// and after a call.
std::vector<engine::SoundRequest> RequestsOf(const std::string& group) {
  std::vector<engine::SoundRequest> found;
  for (const auto& request : SoundManager::requests())
    if (request.group == group) found.push_back(request);
  return found;
}

class SoundControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // The settings are applied some time after the service is created, so this steps the world until
  // they are, for at most 10 s. Without the wait a test could toggle or play before the stored
  // values have taken effect.
  void Start() {
    harness.emplace();
    service.emplace();
    ASSERT_TRUE(harness->StepUntil([&] { return service->sounds->SettingsApplied(); }, 10));
  }

  // Optional, so that a test can replace the world or the service in the middle. The service is
  // declared last and therefore destroyed first.
  std::optional<engine::Harness> harness;
  std::optional<SoundService> service;
};

TEST_F(SoundControllerTest, FirstRunStoresBothSettingsOnAndLeavesTheBusesAndAnalyticsAlone) {
  EXPECT_EQ(engine::PlayerPrefs::GetString("sound"), "true");
  EXPECT_EQ(engine::PlayerPrefs::GetString("music"), "true");
  // With both settings on, start-up does not write the buses at all: UI keeps the library's 0.7
  // and is not raised to 1.
  EXPECT_FLOAT_EQ(SoundManager::GetBusVolume("UI"), 0.7f);
  EXPECT_FALSE(service->sounds->SoundMuted());
  EXPECT_FALSE(service->sounds->MusicMuted());
  EXPECT_TRUE(service->analytics->RecordedEvents().empty());
}

// One on/off setting: its preference key, how to switch and read it, which buses it silences and
// which it must leave audible. The event string serves twice, as the event's name and as the key
// of its one checked property.
struct SettingCase {
  const char* key;
  std::function<void(SoundController&, const std::string&)> toggle;
  std::function<bool(const SoundController&)> muted;
  std::vector<std::string> mutedBuses;
  std::vector<std::string> untouchedBuses;
  const char* event;
};

class SoundSettingPersists : public ::testing::TestWithParam<SettingCase> {
 protected:
  // The world goes first, then the preferences return to memory, and only then is the folder that
  // held their file deleted.
  void TearDown() override {
    harness.reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove_all(folder);
  }

  // A fresh world reading the preferences file, as the game does after a restart.
  void Launch() {
    service.reset();
    harness.reset();
    harness.emplace();
    // The file is opened after the new harness exists and before the service does, so that the
    // controller reads the saved values at start-up and not an empty store.
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder / "prefs.json"));
    service.emplace();
    ASSERT_TRUE(harness->StepUntil([&] { return service->sounds->SettingsApplied(); }, 10));
  }

  std::filesystem::path folder = quenzo_test::ThisTestsTempPath("quenzo_sound");
  std::optional<engine::Harness> harness;
  std::optional<SoundService> service;
};

TEST_P(SoundSettingPersists, TurningItOffMutesItsBusesSendsOneEventAndSurvivesARestartSilently) {
  const SettingCase& c = GetParam();
  // Clears whatever an interrupted earlier run may have left, so that the first launch finds no
  // stored setting.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Launch();

  c.toggle(*service->sounds, "False");
  // The text is stored exactly as it was passed, capital letter included.
  EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), "False");
  EXPECT_TRUE(c.muted(*service->sounds));
  for (const auto& bus : c.mutedBuses) EXPECT_FLOAT_EQ(SoundManager::GetBusVolume(bus), 0.0f) << bus;
  for (const auto& bus : c.untouchedBuses) EXPECT_GT(SoundManager::GetBusVolume(bus), 0.0f) << bus;
  const auto events = service->Events(c.event);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].properties.at(c.event), true);
  // Written to disk explicitly, because the next launch knows only what the file holds.
  ASSERT_TRUE(engine::PlayerPrefs::Save());

  Launch();
  EXPECT_TRUE(c.muted(*service->sounds));
  for (const auto& bus : c.mutedBuses) EXPECT_FLOAT_EQ(SoundManager::GetBusVolume(bus), 0.0f) << bus;
  // Applying a stored mute at start-up is not a change by the player, so it silences the buses
  // without sending an event.
  EXPECT_TRUE(service->analytics->RecordedEvents().empty());

  c.toggle(*service->sounds, "True");
  // Switching on sets each bus to full volume and does not bring back the library's level: UI ends
  // at 1 and not at 0.7.
  for (const auto& bus : c.mutedBuses) EXPECT_FLOAT_EQ(SoundManager::GetBusVolume(bus), 1.0f) << bus;
  // The relaunch made a new analytics service with no events, so this one event comes from
  // switching on. Both directions report.
  EXPECT_EQ(service->Events(c.event).size(), 1u);
}

// The two settings split the buses between them: the sound case must leave the music bus audible,
// and the music case must leave UI and the game effects audible. The key names each test instance.
INSTANTIATE_TEST_SUITE_P(
    Settings, SoundSettingPersists,
    ::testing::Values(SettingCase{"sound",
                                  [](SoundController& s, const std::string& on) { s.ToggleSound(on, true); },
                                  [](const SoundController& s) { return s.SoundMuted(); },
                                  {"UI", "Game SFX", "EnemyVocals", "Snoring", "MegaBarrel"},
                                  {"Music & Ambience"},
                                  "Sound Muted"},
                      SettingCase{"music",
                                  [](SoundController& s, const std::string& on) { s.ToggleMusic(on, true); },
                                  [](const SoundController& s) { return s.MusicMuted(); },
                                  {"Music & Ambience"},
                                  {"UI", "Game SFX"},
                                  "Music Muted"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(SoundControllerTest, AStoredSettingThatIsNeitherTrueNorFalseIsTakenAsOnAndRewritten) {
  // Replaces the world that SetUp started, since its controller has already applied its settings.
  // The odd values have to be stored before the new service reads them.
  harness.emplace();
  engine::PlayerPrefs::SetString("sound", "maybe");
  engine::PlayerPrefs::SetString("music", "FALSE");
  service.emplace();
  ASSERT_TRUE(harness->StepUntil([&] { return service->sounds->SettingsApplied(); }, 10));
  EXPECT_TRUE(harness->log().Contains("[SoundController] Stored 'sound' setting 'maybe'"));
  EXPECT_FALSE(service->sounds->SoundMuted());
  EXPECT_EQ(engine::PlayerPrefs::GetString("sound"), "true");
  // Case does not matter when reading: FALSE counts as off. Being valid, it is also left as
  // written, whereas the unreadable value was logged and replaced by true.
  EXPECT_TRUE(service->sounds->MusicMuted());
  EXPECT_EQ(engine::PlayerPrefs::GetString("music"), "FALSE");
}

// One sound call, the group it should reach and the pitch expected there.
struct PitchCase {
  const char* name;
  std::function<void(SoundController&)> request;
  const char* group;
  float pitch;
};

// Takes the running service from SoundControllerTest and adds only the parameter, which
// WithParamInterface allows without a second Test base.
class SoundPitchRules : public SoundControllerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(SoundPitchRules, PlayAtTheirRulesPitchNeverBelowTheLowest) {
  GetParam().request(*service->sounds);
  const auto played = RequestsOf(GetParam().group);
  // Checked before indexing, and it also shows that one call makes one request.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NEAR(played[0].pitch, GetParam().pitch, 1e-5f);
  EXPECT_GT(played[0].pitch, 0.0f);
}

// Pitches are added up in equal steps and not multiplied: a bag of three gives 1 + 3 x 0.059463 =
// 1.178389, and the tenth ball gives 1 + 2 x 0.059463 = 1.118926. Rolling goes down by 0.019821 a
// step, so step 2 gives 0.960358 and step 60 would fall below zero, where the lowest pitch takes
// over. The fourth bounce is 1 - 0.05 x 4 = 0.8.
INSTANTIATE_TEST_SUITE_P(
    Rules, SoundPitchRules,
    ::testing::Values(
        PitchCase{"BagOfThree", [](SoundController& s) { s.PlayBallAddedToBag(3); }, "SFX-Ball-Added-To-Bag",
                  1.178389f},
        PitchCase{"TenthBall", [](SoundController& s) { s.PlayFireBall(10); }, "SFX-Fire-Ball", 1.118926f},
        PitchCase{"RollStepTwo", [](SoundController& s) { s.PlayRollBrick(0, 2); }, "SFX-Brick-Roll", 0.960358f},
        PitchCase{"FourthBounce",
                  [](SoundController& s) { s.PlayEnemyProjectileFireballBounce("SFX-Fireball-Bounce", 4); },
                  "SFX-Fireball-Bounce", 0.8f},
        // 1 - 0.05 x 20 is zero and past it negative: the pitch stops at the lowest.
        PitchCase{"TwentiethBounce",
                  [](SoundController& s) { s.PlayEnemyProjectileFireballBounce("SFX-Fireball-Bounce", 20); },
                  "SFX-Fireball-Bounce", SoundController::cLowestPitch},
        PitchCase{"ThirtiethBounce",
                  [](SoundController& s) { s.PlayEnemyProjectileFireballBounce("SFX-Fireball-Bounce", 30); },
                  "SFX-Fireball-Bounce", SoundController::cLowestPitch},
        PitchCase{"SixtiethRollStep", [](SoundController& s) { s.PlayRollBrick(0, 60); }, "SFX-Brick-Roll",
                  SoundController::cLowestPitch}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundControllerTest, FootstepsAreSilentUpToHalfSpeedThenGetLouderWithSpeed) {
  struct Step {
    float speed;
    std::optional<float> volume;
  };
  // Speed and the volume expected for it. No value means that no request is made at all, which is
  // different from a request at volume 0.
  const Step steps[] = {{0.5f, std::nullopt}, {1, 0.25f}, {4, 0.5f}, {12, 1.0f}};
  for (const Step& step : steps) {
    // Requests from earlier rows stay in the list, so each row is judged by how far the count
    // grows.
    const auto before = RequestsOf("Footstep-Default-Left").size();
    service->sounds->PlayFootStep(Quenzo::FootstepStype::Left, 0, step.speed);
    const auto played = RequestsOf("Footstep-Default-Left");
    if (!step.volume) {
      EXPECT_EQ(played.size(), before) << step.speed;
      continue;
    }
    ASSERT_EQ(played.size(), before + 1) << step.speed;
    EXPECT_FLOAT_EQ(played.back().volume, *step.volume) << step.speed;
  }
}

TEST_F(SoundControllerTest, ExplosionsCloserThanTheLimitSoundOnceOtherSmashesEveryTime) {
  using Quenzo::BrickMaterialSFXType;
  auto& sounds = *service->sounds;
  // The first of the session sounds even right after start-up.
  sounds.PlayBrickSmash(BrickMaterialSFXType::Explosive);
  // Sounds although a brick explosion was requested in the same frame: the two kinds of explosion
  // are limited separately.
  sounds.PlayPowExplode();
  sounds.PlayBrickSmash(BrickMaterialSFXType::Stone);
  harness->StepSeconds(0.1f);
  // Only 0.1 s after the first pair, so both explosions are dropped, while the stone smash has no
  // limit and is heard a second time.
  sounds.PlayBrickSmash(BrickMaterialSFXType::Explosive);
  sounds.PlayPowExplode();
  sounds.PlayBrickSmash(BrickMaterialSFXType::Stone);
  EXPECT_EQ(RequestsOf("SFX-Brick-Smash-Explosive").size(), 1u);
  EXPECT_EQ(RequestsOf("SFX-Pow-Explode").size(), 1u);
  EXPECT_EQ(RequestsOf("SFX-Brick-Smash-Stone").size(), 2u);

  // The dropped requests did not move the stamp: 0.25 s after the second one is past the limit.
  harness->StepSeconds(0.25f);
  // 0.1 + 0.25 = 0.35 s have now passed since the explosions that were heard, so both kinds sound
  // again.
  sounds.PlayBrickSmash(BrickMaterialSFXType::Explosive);
  sounds.PlayPowExplode();
  EXPECT_EQ(RequestsOf("SFX-Brick-Smash-Explosive").size(), 2u);
  EXPECT_EQ(RequestsOf("SFX-Pow-Explode").size(), 2u);
}

TEST_F(SoundControllerTest, SmashesOfNoMaterialOrOfAMissingGroupPlayNothing) {
  using Quenzo::BrickMaterialSFXType;
  service->sounds->PlayBrickSmash(BrickMaterialSFXType::None);
  // The library has no group for wood. The controller has to notice that before it asks the
  // manager, because the log must stay free of the missing-group message too.
  service->sounds->PlayBrickSmash(BrickMaterialSFXType::Wood);
  EXPECT_TRUE(SoundManager::requests().empty());
  EXPECT_FALSE(harness->log().Contains("No sound group"));
}

TEST_F(SoundControllerTest, TheCannonMelodyAdvancesWrapsAndRestartsAfterAPause) {
  service->sounds->SetTrumpetCannonNotes({0, 4, 7});
  // The expected pitch for a note: 1 plus one cSemiTone for each semitone, so note 0 plays at 1.
  auto note = [](int semitones) { return 1 + SoundController::cSemiTone * static_cast<float>(semitones); };
  std::vector<float> expected;
  // One second between shots is short enough to carry the melody on, so the three calls give notes
  // 0, 4 and 7.
  for (int semitones : {0, 4, 7}) {
    service->sounds->PlayTrumpetCannon();
    expected.push_back(note(semitones));
    harness->StepSeconds(1);
  }
  service->sounds->PlayTrumpetCannon();  // wraps
  expected.push_back(note(0));
  service->sounds->PlayTrumpetCannon();
  expected.push_back(note(4));
  // Without the pause the next note would be 7, the one after 4. Six seconds are enough to send
  // the melody back to note 0.
  harness->StepSeconds(6);
  service->sounds->PlayTrumpetCannon();  // after the pause: from the start
  expected.push_back(note(0));

  const auto played = RequestsOf("SFX-Trumpet-Cannon");
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(played[i].pitch, expected[i], 1e-5f) << i;
}

TEST_F(SoundControllerTest, ASongAskedForWhileOneIsPlayingChangesNothingNotEvenTheLoadingSong) {
  auto& sounds = *service->sounds;
  // The loading song runs first so that the accepted theme has something to fade out.
  sounds.PlayLoadingSong();
  sounds.PlaySong("Music-Theme-A", 0);
  EXPECT_TRUE(sounds.ThemeSongIsPlaying());
  harness->StepSeconds(0.5f);
  EXPECT_FALSE(SoundManager::IsSoundGroupPlaying("Music-Loading-Teleport-Gate"));  // faded out over 0.3 s

  // This time a theme is already playing. The refused song must not fade the loading song on its
  // way out, so both the loading song and theme A are still heard half a second later.
  sounds.PlayLoadingSong();
  sounds.PlaySong("Music-Theme-B", 0);
  harness->StepSeconds(0.5f);
  EXPECT_TRUE(RequestsOf("Music-Theme-B").empty());
  EXPECT_TRUE(SoundManager::IsSoundGroupPlaying("Music-Loading-Teleport-Gate"));
  EXPECT_TRUE(SoundManager::IsSoundGroupPlaying("Music-Theme-A"));

  sounds.FadeOutThemeSong(0.25f);
  // The theme counts as stopped as soon as its fade begins, not when it ends, so the next song is
  // accepted in the same frame.
  EXPECT_FALSE(sounds.ThemeSongIsPlaying());
  sounds.PlaySong("Music-Theme-B", 0);
  EXPECT_EQ(RequestsOf("Music-Theme-B").size(), 1u);
}

TEST_F(SoundControllerTest, StarUnlocksOutsideTwoAndThreePlayTheFirstStar) {
  // 0, 1 and 4 fall back to the first star, which makes three requests, and only 2 reaches the
  // second. Star 3 is left out because this library has no group for it.
  for (int star : {0, 1, 2, 4}) service->sounds->PlayLevelCompleteUnlockStar(star);
  EXPECT_EQ(RequestsOf("SFX-Level-Complete-Star-Unlock-One").size(), 3u);
  EXPECT_EQ(RequestsOf("SFX-Level-Complete-Star-Unlock-Two").size(), 1u);
}

TEST_F(SoundControllerTest, BattleRequestsByNameReachTheirRules) {
  // The controller also registers itself as the SoundPlayer service, which is how battle code
  // reaches it by name without knowing the class.
  EXPECT_EQ(Quenzo::Service<Quenzo::SoundPlayer>::Get(), service->sounds);
  Quenzo::Battle::PlaySound("BallAddedToBag", 3);
  // The number means something different for each name: here it is the material, for the bag it is
  // the count and for the footstep it is the speed.
  Quenzo::Battle::PlaySound("BrickSmash", static_cast<int>(Quenzo::BrickMaterialSFXType::Stone));
  Quenzo::Battle::PlaySoundWithValue("FootStepLeft", 4);
  ASSERT_EQ(RequestsOf("SFX-Ball-Added-To-Bag").size(), 1u);
  EXPECT_NEAR(RequestsOf("SFX-Ball-Added-To-Bag")[0].pitch, 1.178389f, 1e-5f);
  EXPECT_EQ(RequestsOf("SFX-Brick-Smash-Stone").size(), 1u);
  // Speed 4 gives volume 0.5, the same as when the footstep is called directly.
  EXPECT_FLOAT_EQ(RequestsOf("Footstep-Default-Left").at(0).volume, 0.5f);

  // An unknown name is only reported as a warning; the call itself returns normally.
  Quenzo::Battle::PlaySound("NoSuchSound");
  EXPECT_TRUE(harness->log().Has(engine::LogLevel::Warning, "[SoundController] Unknown sound request 'NoSuchSound'"));
}

TEST_F(SoundControllerTest, ADestroyedServiceLeavesBothSlots) {
  engine::Destroy(&service->sounds->gameObject());
  // A frame has to pass for the destruction to be carried out, and the slots are checked after
  // that.
  harness->Step();
  EXPECT_EQ(Quenzo::Service<SoundController>::Get(), nullptr);
  EXPECT_EQ(Quenzo::Service<Quenzo::SoundPlayer>::Get(), nullptr);
  Quenzo::Battle::PlaySound("BallAddedToBag", 3);  // nothing to reach, nothing breaks
}

TEST_F(SoundControllerTest, TheListenerVolumeIsSetOnlyWhileSoundIsOn) {
  service->sounds->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
  service->sounds->ToggleSound("false", false);
  // While muted the new volume is remembered by the controller but not passed on: Volume() reads
  // 0.8 and the listener stays at 0.5.
  service->sounds->SetVolume(0.8f);
  EXPECT_FLOAT_EQ(service->sounds->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
}

TEST_F(SoundControllerTest, TheListenerFollowsTheMainCameraAndComplainsEveryFrameWithoutOne) {
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<Quenzo::AudioListenerObject>();
  harness->Step(2);
  // Two frames without a camera give exactly two errors, so the message is repeated each frame and
  // nothing else has logged an error since start-up.
  EXPECT_EQ(harness->log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(harness->log().Has(engine::LogLevel::Error,
                                 "No Main Camera passed in as reference on AudioListenerObject script in Main Scene"));
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->transform().SetPosition({3, 10, -4});
  listener->SetMainCamera(&camera->transform());
  // The listener takes over the camera's position during its update, so it needs a frame after the
  // camera is set.
  harness->Step();
  EXPECT_NEAR(engine::Distance(listener->transform().position(), {3, 10, -4}), 0, 1e-5f);
}

TEST_F(SoundControllerTest, AnAnimationEventPlaysItsNamedGroup) {
  auto* handler = engine::GameObject::Create("Animated")->AddComponent<Quenzo::AnimationSoundEventHandler>();
  handler->SetSfxString("SFX-Pow-Explode");
  harness->Step();
  handler->AnimationSoundEvent();
  EXPECT_EQ(RequestsOf("SFX-Pow-Explode").size(), 1u);
}

TEST_F(SoundControllerTest, OnlyAnimatedEnemiesMakeASectionSnoreAndStoppingClearsIt) {
  auto* brick = engine::GameObject::Create("Brick")->AddComponent<Quenzo::Brick>();
  auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<Quenzo::EnemyAnimated>();
  // An ordinary brick alone does not start the snoring; one animated enemy among the objects is
  // enough.
  service->sounds->UpdateSnoringSection({brick});
  EXPECT_FALSE(service->sounds->SnoreresArePlaying());
  service->sounds->UpdateSnoringSection({brick, enemy});
  EXPECT_TRUE(service->sounds->SnoreresArePlaying());
  service->sounds->StopAllSnorers();
  EXPECT_FALSE(service->sounds->SnoreresArePlaying());
}

// Uses a harness of its own, because the fixture would load the test library in place of the one
// under test here.
TEST(StandInSounds, EveryRequestFindsItsGroupAndAuthoredSoundsWin) {
  engine::Harness harness;
  SoundManager::LoadLibrary(engine::SoundLibrary::FromJson(nlohmann::json::parse(R"({
    "buses": [{"name": "UI", "volume": 0.7}],
    "groups": [{"name": "ClaimButton", "bus": "UI", "clips": [{"name": "authored-click", "length": 0.1}]}]
  })")));
  // Loaded on top of the authored library. It has to fill in the missing groups and leave existing
  // ones alone, which the 0.7 on UI and the authored click clip confirm at the end.
  Quenzo::LoadStandInSounds();
  auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<SoundController>();
  // Runs through the controller's own list of names, so a name added there without a matching
  // sound fails this test.
  for (const auto& name : SoundController::BattleRequestNames()) sounds->Play(name, 1);
  for (int material = 0; material <= 4; ++material)
    sounds->PlayBrickSmash(static_cast<Quenzo::BrickMaterialSFXType>(material));
  sounds->PlayFootStep(Quenzo::FootstepStype::Right, 0, 3);
  sounds->PlayLoadingSong();
  sounds->PlayBossDefeatedTheme();
  sounds->PlayGenericClick();
  sounds->PlayLevelCompleteUnlockStar(3);
  EXPECT_FALSE(harness.log().Contains("No sound group")) << harness.log().Dump();
  EXPECT_FALSE(harness.log().Contains("Unknown sound request"));
  EXPECT_FLOAT_EQ(SoundManager::GetBusVolume("UI"), 0.7f);
  EXPECT_EQ(RequestsOf("ClaimButton").at(0).clip, "authored-click");
  // Guards against a hollow pass: the log would also be free of complaints if the calls above had
  // played nothing.
  EXPECT_GT(SoundManager::requests().size(), 40u);
}

}  // namespace
