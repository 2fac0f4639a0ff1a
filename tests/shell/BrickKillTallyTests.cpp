// What a brick's kill reports reaches the running quest.
#include <gtest/gtest.h>

#include "data/ClientPlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/BrickKillTally.h"

namespace Quenzo {
namespace {

// The count is compared with a starting value because the loaded player data may already hold
// broken bricks. Adding 1 and then 2 must raise it by 3, so the calls add up and don't overwrite
// each other.
TEST(BrickKillTally, CountsBrokenBricksForTheRunningQuestWhileItLives) {
  engine::testing::Harness harness;
  auto* go = engine::GameObject::Create("Services");
  auto* progression = go->AddComponent<ProgressionService>();
  ClientPlayerData data;
  data.LoadDataFromStorage();
  // Progression receives a pointer to a local, so the object is destroyed below while the data is
  // still in scope.
  progression->SetPlayerData(&data);
  go->AddComponent<BrickKillTally>();
  ASSERT_NE(progression->QuestProgression(), nullptr);
  const int before = progression->QuestProgression()->BricksBrokenFromQuest();

  auto* counters = Service<BrickKillCounters>::Get();
  ASSERT_NE(counters, nullptr);
  counters->AddBricksBrokenFromQuest(1);
  counters->AddBricksBrokenFromQuest(2);
  EXPECT_EQ(progression->QuestProgression()->BricksBrokenFromQuest(), before + 3);

  engine::DestroyImmediate(go);
  EXPECT_EQ(Service<BrickKillCounters>::Get(), nullptr);
}

// The tally registers itself as the counters service even with no progression to pass the count
// to.
TEST(BrickKillTally, WithoutProgressionABrokenBrickIsNotCountedAndNothingBreaks) {
  engine::testing::Harness harness;
  auto* go = engine::GameObject::Create("Services");
  auto* tally = go->AddComponent<BrickKillTally>();
  tally->AddBricksBrokenFromQuest(1);
  EXPECT_EQ(Service<BrickKillCounters>::Get(), tally);
  engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace Quenzo
