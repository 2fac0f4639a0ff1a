/*
 * Runs VibrationController beside a DataStore on one "Services" object in a Harness world, and
 * judges it by the shared engine::Haptics history and the stored preference. Launch builds that
 * world over a prefs.json in a temp folder, so a second Launch within a test acts as a restart
 * that reads the preferences from the file again. Close and TearDown take the world and the
 * preferences down in the reverse order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Haptics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "foundation/DataStore.h"
#include "shell/presentation/VibrationController.h"
#include "support/TempPath.h"

namespace {

using engine::HapticType;
using Quenzo::DataStore;
using Quenzo::VibrationController;

std::vector<HapticType> Felt() {
  std::vector<HapticType> types;
  for (const auto& record : engine::Haptics::history()) types.push_back(record.type);
  return types;
}

void AskForAll(VibrationController& vibration) {
  vibration.SmallVibration();
  vibration.MediumVibration();
  vibration.LargeVibration();
  vibration.ButtonVibration();
}

class VibrationControllerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Close needs a living world to destroy the object in, so it comes before the harness is
    // reset.
    Close();
    harness.reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove_all(folder);
  }

  // A fresh world on the preferences file: the game starting again.
  void Launch(std::optional<std::vector<Quenzo::DataStoreData>> defaults = std::nullopt) {
    Close();
    harness.reset();
    harness.emplace();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder / "prefs.json"));
    auto* object = engine::GameObject::Create("Services");
    // With nullopt the DataStore keeps its own default records; a list given here takes their
    // place.
    if (defaults)
      object->AddComponent<DataStore>(std::move(*defaults));
    else
      object->AddComponent<DataStore>();
    vibration = object->AddComponent<VibrationController>();
    // Without this step the controller has not begun running, and its requests are not felt.
    harness->Step();
  }

  // The services leave their slots as the game's objects do when it quits.
  void Close() {
    if (!harness || !vibration) return;
    engine::Destroy(&vibration->gameObject());
    harness->Step();
    vibration = nullptr;
  }

  std::filesystem::path folder = quenzo_test::ThisTestsTempPath("quenzo_vibration");
  std::optional<engine::Harness> harness;
  VibrationController* vibration = nullptr;
};

TEST_F(VibrationControllerTest, WithVibrationOffNoRequestIsFelt) {
  Launch();
  vibration->EnableVibration(false);
  AskForAll(*vibration);
  EXPECT_TRUE(Felt().empty());
}

TEST_F(VibrationControllerTest, EachRequestIsFeltAtItsStrengthWhileVibrationIsOn) {
  Launch();
  ASSERT_TRUE(vibration->Vibration());  // the game's default is on
  AskForAll(*vibration);
  EXPECT_EQ(Felt(), (std::vector{HapticType::Light, HapticType::Medium, HapticType::Heavy, HapticType::Selection}));
}

TEST_F(VibrationControllerTest, TheSettingIsStoredAsOneOrZeroAndReadBackAfterARestart) {
  Launch();
  vibration->EnableVibration(false);
  // The fallback of -1 differs from both stored values, so a missing key cannot pass for "off".
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 0);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  Launch();
  EXPECT_FALSE(vibration->Vibration());

  vibration->EnableVibration(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 1);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  Launch();
  EXPECT_TRUE(vibration->Vibration());
}

TEST_F(VibrationControllerTest, AStoreWithoutTheRecordReadsOffAndKeepsTheChangeOnlyForTheSession) {
  // Only "level" exists in this store, so the setting reads off although the game's default is on.
  // The later change reaches the running value, but no preference key is created for it.
  Launch(std::vector<Quenzo::DataStoreData>{{"level", "1", Quenzo::DataStoreData::ValueType::Int}});
  EXPECT_FALSE(vibration->Vibration());
  vibration->EnableVibration(true);
  EXPECT_TRUE(vibration->Vibration());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("vibration"));
  EXPECT_TRUE(harness->log().Contains("Datastore does not contain a record for vibration"));
}

TEST_F(VibrationControllerTest, ARequestBeforeTheServiceBeginsRunningIsNotFelt) {
  harness.emplace();
  auto* object = engine::GameObject::Create("Services");
  object->AddComponent<DataStore>();
  vibration = object->AddComponent<VibrationController>();
  // No Step has run since the components were added, which is the state under test.
  AskForAll(*vibration);
  EXPECT_TRUE(Felt().empty());
}

}  // namespace
