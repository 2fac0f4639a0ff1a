// Enemies fighting for the player: set up as allies by the ally manager, lining up on the
// aiming line and attacking the board on their own turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/SkillConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGraphs.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/actions/FriendFindPointOnLine.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "level/LevelFixture.h"
#include "level/objects/Brick.h"
#include "loadout/CharacterSkills.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "support/ShippedContent.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

struct SlotCase {
  int index, count;
  float x;
};

TEST(FriendSlots, AlliesStandSpacedApartCentredOnTheTriggerBelowItAndAnUnlistedOneLeftOfTheFirst) {
  // The height of 4 is there to show that a slot ignores it and lies at y 0. With the spacing of 3
  // passed below, x follows 10 + (index − (count − 1) / 2) × 3: the first of two gets 10 − 1.5 =
  // 8.5, and index −1 of three gets 10 − 6 = 4.
  const engine::Vector3 trigger{10, 4, 20};
  const std::vector<SlotCase> cases = {
      {0, 1, 10},     // one ally stands at the trigger's x
      {0, 2, 8.5f},   // two at half a spacing either side
      {1, 2, 11.5f},  //
      {0, 3, 7},      // three at −s, 0, +s
      {1, 3, 10},     //
      {2, 3, 13},     //
      {-1, 3, 4},     // not listed: a spacing left of the first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
    const engine::Vector3 slot = FriendFindPointOnLine::SlotOnLine(trigger, c.index, c.count, 3);
    EXPECT_FLOAT_EQ(slot.x, c.x);
    EXPECT_FLOAT_EQ(slot.y, 0);
    // Each slot lies 2.5 before the trigger on z, 20 − 2.5 = 17.5, whatever its index and count.
    EXPECT_FLOAT_EQ(slot.z, 17.5f);
  }
}

// A 10 × 12 section before the character, and the shipped frog as an ally through the ally
// manager the character carries, summoned by a one-level friend skill.
class AllyOnBoard : public LevelTest::LevelFixture {
 protected:
  // The base fixture has to run first, since the controller and the character used here come from
  // it. The manager is added and bound to the character by hand, before a test builds its board or
  // grants a skill.
  void SetUp() override {
    LevelFixture::SetUp();
    controller->SetGameInProgress(true);
    friends = character->gameObject().AddComponent<FriendManager>();
    friends->InitPart(*character);
  }

  // The frog kind under a template of its own, with `friendGraph` as its ally graph.
  void RegisterFrog(const nlohmann::json& friendGraph) {
    // The counter outlives a single test, so each call in the process gets a graph file and a
    // template name that no earlier call has used.
    static int counter = 0;
    const std::string suffix = std::to_string(++counter);
    LevelTest::WriteContent("graphs/FSM-ally-" + suffix, friendGraph);
    kind = EnemyConfig::FromJson(Shipped("enemies/frog.json"));
    // Only the ally graph is replaced; the rest of the kind stays as shipped, which is why the
    // summoned frog still has its shipped name.
    kind->FriendFSMPrefab.name = "FSM-ally-" + suffix;
    DamageablePrefab entry;
    entry.Prefab.name = "AllyTest-" + suffix;
    entry.EnemyConfig = kind;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    // Registration reads the catalogue it is handed, so the new entry has to be in the list before
    // this call.
    RegisterEnemyTemplates(catalogue);
    skill = std::make_shared<SkillConfig>();
    skill->UniqueID = "friend-test";
    auto element = std::make_shared<FriendEquipableSkillElementConfig>();
    // Both prefab fields carry the name of the template registered above. That name is the link
    // from the granted skill to this frog, so it must match the catalogue entry exactly.
    element->Read({{"EquipableSkillPrefab", entry.Prefab.name}, {"Prefab", entry.Prefab.name}, {"HasPrefab", true}});
    skill->SetSkillElements({element});
    skill->Init();
  }

  // Grants level 1 of the skill and returns the newest active friend. The result is null when
  // nothing was summoned or when the friend is no EnemyAnimated, so callers assert on it first.
  // RegisterFrog must have run, as it creates the skill.
  EnemyAnimated* Summon() {
    friends->SkillLevelGranted(*skill, 1);
    const auto& list = friends->ActiveFriends();
    return list.empty() ? nullptr : dynamic_cast<EnemyAnimated*>(list.back().Get());
  }

  // The ally graph of the tests: ready, then its attack on its turn and a state to show it ended.
  static nlohmann::json AttackGraph() {
    // Ready and Begun both start the attack on the friend turn; they differ only in whether BATTLE
    // BEGIN was heard, which lets a test read that from the state name. Wait takes that event as
    // well, so one that comes before the ally is ready is not lost. Attacked has no way out of its
    // own, so it stays visible until a kill.
    return nlohmann::json::parse(R"({"start": "Wait", "events": ["FINISHED"], "anyState": {"KILLED": "Dead"},
      "states": [
        {"name": "Wait", "actions": [{"action": "WaitForEnemyReady", "FinishedEvent": "FINISHED"}],
         "transitions": {"FINISHED": "Ready", "BATTLE BEGIN": "Begun"}},
        {"name": "Ready", "transitions": {"FRIEND TURN BEGIN": "Attack", "BATTLE BEGIN": "Begun"}},
        {"name": "Begun", "transitions": {"FRIEND TURN BEGIN": "Attack"}},
        {"name": "Attack", "actions": [{"action": "FriendAttack", "FinishedEvent": "FINISHED"}],
         "transitions": {"FINISHED": "Attacked"}},
        {"name": "Attacked"},
        {"name": "Dead", "actions": [{"action": "PlayDeathAnimation"}]}]})");
  }

  // The character's game object owns this component; the fixture only points at it.
  FriendManager* friends = nullptr;
  std::shared_ptr<EnemyConfig> kind;
  std::shared_ptr<SkillConfig> skill;
};

TEST_F(AllyOnBoard, ASummonedAllyIsReadyBesideTheCharacterOnNoBoardWithItsAllyGraphAndName) {
  Build(LevelTest::Record(10, 12));
  RegisterFrog(AttackGraph());
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  EXPECT_TRUE(ally->IsFriend());
  EXPECT_TRUE(ally->IsReady());
  EXPECT_EQ(ally->Board(), nullptr);
  EXPECT_EQ(ally->FriendCharacter(), character);
  EXPECT_EQ(ally->FriendEquipableSkillElementConfig(), skill->SkillElements()[0]->FriendElement());
  EXPECT_EQ(ally->Name(), "Frog Spirit");
  EXPECT_EQ(ally->gameObject().layer(), engine::LayerMask::NameToLayer("FriendAI"));
  engine::Vector3 apart = ally->transform().position() - character->transform().position();
  EXPECT_FLOAT_EQ(apart.y, 0);
  // The ally may stand up to 2 units off in any direction on the character's own height; the small
  // extra allows for rounding.
  EXPECT_LE(apart.Magnitude(), 2.0f + 1e-4f);
  harness.Step(3);
  ASSERT_NE(ally->BehaviourGraph(), nullptr);
  // Not aiming: no battle has begun for it.
  EXPECT_EQ(ally->BehaviourGraph()->ActiveStateName(), "Ready");

  // A second grant of the skill's level replaces it rather than adding one.
  EnemyAnimated* again = Summon();
  harness.Step(1);
  // The list still holds one friend after two grants, and the check below shows that it is a new
  // object and not the old one kept.
  EXPECT_EQ(friends->ActiveFriends().size(), 1u);
  EXPECT_NE(again, ally);
}

TEST_F(AllyOnBoard, OneSummonedWhileTheCharacterAimsAtALiveBoardJoinsItsBattleAtOnce) {
  LevelSectionData record = LevelTest::Record(10, 12);
  // A single brick with 50 health keeps the board alive, so there is a battle to join.
  record.BrickData = {LevelTest::BrickRecord("standard", 4, 0, 9, 50)};
  Build(record);
  RegisterFrog(AttackGraph());
  // Aiming starts before the summoning, so the ally was not there when the battle began and has to
  // be told of it on arrival. Begun instead of Ready at the end shows that it was.
  character->EnterAimingMode(engine::Vector3::forward);
  ASSERT_EQ(character->GetCharacterMode(), CharacterMode::Aiming);
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  harness.Step(3);
  EXPECT_EQ(ally->BehaviourGraph()->ActiveStateName(), "Begun");
}

TEST_F(AllyOnBoard, ItsAttackHitsTheBoardHoldingTheTurnWhileItRunsAndNeverTheCharacter) {
  LevelSectionData record = LevelTest::Record(10, 12);
  // With 500 health the brick outlasts the attack, so its loss can still be read from it
  // afterwards.
  record.BrickData = {LevelTest::BrickRecord("standard", 4, 0, 9, 500)};
  Build(record);
  RegisterFrog(AttackGraph());
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  harness.Step(3);
  Brick* brick = BrickAt(4, 0, 9);
  ASSERT_NE(brick, nullptr);
  const float health = brick->Health();
  character->SetHealth(100, 100);
  // The turn is started through the manager, so the ally's own flag and the manager's view of the
  // turn are both checked, before any frame has passed.
  friends->StartFriendTurnBegin();
  EXPECT_TRUE(ally->IsDoingSpecialRoutine()) << "the turn waits for its attack";
  EXPECT_TRUE(friends->DoingTurnRoutine());
  ASSERT_TRUE(harness.StepUntil([&] { return ally->BehaviourGraph()->ActiveStateName() == "Attacked"; }, 2000));
  // The graph may move on before every effect of the attack has shown, so some more frames pass
  // before the two health values are compared.
  harness.Step(30);
  EXPECT_LT(brick->Health(), health) << "the spit hit the brick";
  EXPECT_FLOAT_EQ(character->Health(), 100);
  // The action leaves the flag to the graph, which lets it go with a later action.
  EXPECT_TRUE(ally->IsDoingSpecialRoutine());
}

TEST_F(AllyOnBoard, OnABoardWithNothingToHitItsAttackFinishesAtOnceAndHoldsNothing) {
  Build(LevelTest::Record(10, 12));
  RegisterFrog(AttackGraph());
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  harness.Step(3);
  // The turn event goes straight to the ally here, without the manager. As there are no bricks,
  // one frame is enough to reach Attacked. The graph has no action that clears the flag, so
  // finding it down means the attack did not leave it raised.
  ally->GraphFriendTurnBegin();
  harness.Step(1);
  EXPECT_EQ(ally->BehaviourGraph()->ActiveStateName(), "Attacked");
  EXPECT_FALSE(ally->IsDoingSpecialRoutine());
}

TEST_F(AllyOnBoard, TheShippedFrogAllyAttacksOnItsTurnAndItsGraphLetsTheTurnGo) {
  LevelSectionData record = LevelTest::Record(10, 12);
  record.BrickData = {LevelTest::BrickRecord("standard", 4, 0, 9, 500)};
  Build(record);
  RegisterFrog(Shipped("graphs/FSM-frog-friend.json"));
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  harness.Step(3);
  ally->GraphFriendTurnBegin();
  EXPECT_TRUE(friends->FriendsDoingSpecialRoutine());
  // Unlike the small test graph, the shipped one lowers the flag itself, so the wait is for the
  // flag and not for a state name.
  ASSERT_TRUE(harness.StepUntil([&] { return !ally->IsDoingSpecialRoutine(); }, 2000));
  EXPECT_LT(BrickAt(4, 0, 9)->Health(), 500);
  // The board won, an ally never holds a turn.
  ally->SetIsDoingSpecialRoutine(true);
  // The ally's flag was raised again just above and stays up. The manager still answers false, so
  // it is the finished battle that decides and not the ally.
  section->_battleComplete = true;
  EXPECT_FALSE(friends->FriendsDoingSpecialRoutine());
}

TEST_F(AllyOnBoard, PlacedAnewWithTheCharacterItStandsBesideItAndHearsReset) {
  Build(LevelTest::Record(10, 12));
  RegisterFrog(nlohmann::json::parse(R"({"start": "Wait", "events": ["FINISHED"], "anyState": {"KILLED": "Dead"},
      "states": [
        {"name": "Wait", "actions": [{"action": "WaitForEnemyReady", "FinishedEvent": "FINISHED"}],
         "transitions": {"FINISHED": "Ready"}},
        {"name": "Ready", "transitions": {"RESET": "Reset"}},
        {"name": "Reset"},
        {"name": "Dead", "actions": [{"action": "PlayDeathAnimation"}]}]})"));
  EnemyAnimated* ally = Summon();
  ASSERT_NE(ally, nullptr);
  harness.Step(3);
  // The character is moved first, because the ally is placed relative to where the character
  // stands when CharacterTeleported runs. No frame passes before the checks, so both the new place
  // and the RESET event come from within that call.
  character->transform().SetPosition({30, 0, 40});
  friends->CharacterTeleported();
  EXPECT_LE((ally->transform().position() - character->transform().position()).Magnitude(), 2.0f + 1e-4f);
  EXPECT_EQ(ally->BehaviourGraph()->ActiveStateName(), "Reset");
}

TEST_F(AllyOnBoard, LiningUpWithoutAnAllyUnderTheGraphLogsAndFails) {
  Build(LevelTest::Record(10, 12));
  // Arrival and failure lead to different states, so the final state name tells which answer the
  // action gave.
  LevelTest::WriteContent("graphs/FSM-line-alone", nlohmann::json::parse(R"({"start": "Line",
      "events": ["FINISHED", "FAILED"], "states": [
        {"name": "Line", "actions": [{"action": "FriendFindPointOnLine", "FinishedEvent": "FINISHED",
                                      "FailedEvent": "FAILED"}],
         "transitions": {"FINISHED": "There", "FAILED": "Failed"}},
        {"name": "There"}, {"name": "Failed"}]})"));
  engine::LogCapture log;
  // A bare object carries the graph, with no enemy component on it, so the action finds nobody to
  // line up. It must answer FAILED and log why.
  auto* lonely = engine::GameObject::Create("NoEnemy");
  auto* graph = AddEnemyGraph(*lonely, "FSM-line-alone");
  ASSERT_NE(graph, nullptr);
  graph->Restart();
  harness.Step(2);
  EXPECT_EQ(graph->ActiveStateName(), "Failed");
  EXPECT_TRUE(log.Contains("Enemy is null")) << log.Dump();
  EXPECT_TRUE(log.Contains("[FindPointOnLine] FAILED"));
}

}  // namespace
