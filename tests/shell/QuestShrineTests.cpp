// The quest shrine the first level's meadow holds, in the game booted from its first scene:
// built from the part's record by the game's template, counting the player's completed quests.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/WorldText.h"
#include "level/sections/SpawnableObjectsData.h"
#include "progression/ProgressionService.h"
#include "progression/QuestUnlockedBuildable.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Builds one saved buildable record as JSON. Each required id also becomes an Item1/Item2 pair
// with an amount of 1, so "quest-1" gives {"Item1": "quest-1", "Item2": 1}. Starting from an
// explicit array keeps the field an empty list, not null, when no quest is required.
nlohmann::json ShrineRecord(const std::vector<std::string>& required, const std::vector<std::string>& remaining) {
  nlohmann::json full = nlohmann::json::array();
  for (const auto& id : required) full.push_back({{"Item1", id}, {"Item2", 1}});
  return {{"ID", "buildable-quest-shrine"},
          {"FullRequiredResourceForUnlock", full},
          {"RemainingResourceForUnlock", nlohmann::json::object()},
          {"RemainingQuestsForUnlock", remaining},
          {"QuestIDsRequiredForUnlock", required},
          {"BuildableIsBuilt", false}};
}

// Wraps the record in a one-element list and sends it through text, so the shrine gets data parsed
// by the same reader that takes a whole GenericBuildableData section.
GenericBuildableData Read(const nlohmann::json& record) {
  const auto objects = SpawnableObjectsData::FromJsonValue(
      nlohmann::ordered_json::parse(nlohmann::json{{"GenericBuildableData", {record}}}.dump()));
  return objects.GenericBuildableData.at(0);
}

class QuestShrineInPlay : public BootChainTest {
 protected:
  QuestShrineInPlay() : BootChainTest("questshrine") {}
  // Replaces the player's whole quest history, so nothing carries over from an earlier case. The
  // id is both the map key and the entry's QuestID, and a repeated id leaves a single entry.
  static void Completed(const std::vector<std::string>& quests) {
    auto& history = Service<ProgressionService>::Get()->PlayerData()->PlayerQuestHistoryData()->QuestHistory;
    history.clear();
    for (const auto& id : quests) {
      auto done = std::make_shared<ClientServerShared::CompletedQuestData>();
      done->QuestID = id;
      history[id] = done;
    }
  }
  // A child that does not exist counts as not shown, so a false result alone does not prove that
  // the child is there but hidden.
  static bool Shows(const QuestUnlockedBuildable& shrine, const char* child) {
    const engine::Transform* t = shrine.transform().Find(child);
    return t && t->gameObject().activeSelf();
  }
};

TEST_F(QuestShrineInPlay, TheFirstLevelBuildsTheShrineFromItsPartAndItCountsTheQuestsCompleted) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  auto* shrine = engine::GameObject::FindObjectOfType<QuestUnlockedBuildable>();
  ASSERT_NE(shrine, nullptr) << harness.log().Dump();
  ASSERT_EQ(shrine->QuestsRequiredForUnlock().size(), 1u);
  // A fresh player has completed nothing yet.
  EXPECT_FALSE(shrine->IsBuilt());
  EXPECT_TRUE(Shows(*shrine, "QuestRequirement"));
  EXPECT_EQ(shrine->transform().Find("QuestRequirement")->GetComponent<WorldText>()->text, "QUESTS 0/1");
  EXPECT_TRUE(harness.log().Contains("[QuestUnlockedBuildable] '"));

  struct Case {
    const char* name;
    std::vector<std::string> required, remaining, completed;
    bool complete;
    const char* shown;  // the requirement's count, or null when it is hidden
  };
  // The remaining list equals the required list in every case, even the completed one, so the
  // expected counts can only come from the player's history. The first case also completes its
  // quests in reverse order, to show that order does not matter.
  const std::vector<Case> cases{
      {"both required quests completed",
       {"quest-1", "quest-2"},
       {"quest-1", "quest-2"},
       {"quest-2", "quest-1"},
       true,
       nullptr},
      {"one of two completed", {"quest-1", "quest-2"}, {"quest-1", "quest-2"}, {"quest-1"}, false, "QUESTS 1/2"},
      {"no quest required", {}, {}, {}, true, nullptr},
      {"a quest the catalogue lacks never counts",
       {"quest-1", "quest-9"},
       {"quest-1", "quest-9"},
       {"quest-1", "quest-9"},
       false,
       "QUESTS 1/2"},
  };
  // One shrine is reused throughout, so Init must also undo the previous state: the second case
  // needs the requirement shown again after the first hid it. The history is set before Init
  // because the results are read straight after it, with no step in between.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Completed(c.completed);
    shrine->Init(Read(ShrineRecord(c.required, c.remaining)));
    EXPECT_EQ(shrine->IsBuilt(), c.complete);
    EXPECT_EQ(Shows(*shrine, "ShrineComplete"), c.complete);
    if (c.shown) {
      // Stops the test if the child is missing or hidden, before the next line dereferences it.
      ASSERT_TRUE(Shows(*shrine, "QuestRequirement"));
      EXPECT_EQ(shrine->transform().Find("QuestRequirement")->GetComponent<WorldText>()->text, c.shown);
    } else {
      EXPECT_FALSE(Shows(*shrine, "QuestRequirement"));
    }
  }
  // Only the last case names quest-9, so this ties its 1/2 count to a failed catalogue lookup,
  // although the history holds both ids.
  EXPECT_TRUE(harness.log().Contains("GetQuestConfigFromID(): 'quest-9' could not be found in list of quests"));
}

}  // namespace
}  // namespace ShellTest
