// The quest level the boot chain builds, as the game plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "enemies/boss/BossBattleBorgKingBattleOne.h"
#include "enemies/boss/BossBattleBorgKingFinal.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/generation/LevelLoader.h"
#include "level/objects/Brick.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionConnections.h"
#include "level/sections/LevelSectionCustomLogics.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "level/sections/LevelSectionWarningArea.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "progression/MiniBossEnterCutsceneTrigger.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/boot/StandaloneLevel.h"

namespace Quenzo {
namespace {

// The quest's boss level, built on its own from one seed; null when it cannot be.
Level* BuildBossLevelOfQuest(const std::string& questID) {
  for (const auto& q : ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs)
    if (q && q->ID == questID) {
      LevelLoader* loader = BuildQuestLevelAlone(q, q->TotalLevelsInQuest(), 221992);
      return loader ? loader->GetLevel() : nullptr;
    }
  return nullptr;
}

// The running quest's boss level.
Level* BuildCurrentQuestsBossLevel() {
  return BuildBossLevelOfQuest(Service<ProgressionService>::Get()->QuestProgression()->GetCurrentQuestConfig()->ID);
}

class PlayedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    SetMainSceneOptions(MainSceneOptions{});
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness.StepUntil(ShellTest::BootLoaded, 3000)) << harness.log().Dump();
    level = Service<LevelController>::Get()->ActiveLevel();
    ASSERT_NE(level, nullptr);
  }

  engine::Harness harness;
  PlayedLevel* level = nullptr;
};

// What a level is made of, for comparing two builds of it: its bricks (a played section
// rewrites its record's multipliers and cells, not its bricks' kinds, places and healths) and
// the items its chests offer.
std::vector<std::string> Contents(const std::vector<const LevelSectionData*>& sections) {
  std::vector<std::string> out;
  for (const LevelSectionData* section : sections) {
    const std::string id = section->UniqueID.value_or("");
    for (const auto& brick : section->BrickData)
      out.push_back(id + " " + brick.ID.value_or("") + " at (" + std::to_string(brick.PositionX) + ", " +
                    std::to_string(brick.PositionY) + ", " + std::to_string(brick.PositionZ) + ") health " +
                    std::to_string(brick.Health));
    for (const auto& chest : section->ObjectsData.ItemSelectionChestData)
      for (const std::string& item : chest.ItemIDs.value_or(std::vector<std::string>{}))
        out.push_back(id + " chest offers " + item);
  }
  return out;
}

TEST_F(PlayedLevelTest, EverySectionHasItsOwnGraphAndKnowsTheSectionsTouchingIt) {
  const auto sections = level->PlayedSections();
  ASSERT_GT(sections.size(), 2u);
  int withGraphs = 0;
  for (LevelSection* section : sections) {
    SCOPED_TRACE(section->UniqueID());
    ASSERT_NE(section->Pathfinding(), nullptr);
    EXPECT_TRUE(section->Pathfinding()->Initiated());
    if (!section->HasPathfinding()) continue;
    platform::GridGraph* graph = section->Pathfinding()->Graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->Scanned());
    EXPECT_EQ(graph->Width(), section->GridSize().x);
    ++withGraphs;
  }
  // Each battle warns of the bricks about to strike.
  for (LevelSection* section : sections)
    if (section->GetLevelSectionData()->IsBattle) {
      EXPECT_NE(section->WarningArea(), nullptr) << section->UniqueID();
    }
  // The level's graphs and no others: the ones of the loading chain's earlier builds are gone.
  EXPECT_EQ(static_cast<int>(platform::PathfindingSystem::Active().Graphs().size()), withGraphs);
  // A level is one chain of parts: every section but the last touches one further along.
  int linked = 0;
  for (LevelSection* section : sections)
    if (!section->Connections()->GetConnectingLevelSectionsAbove().empty()) ++linked;
  EXPECT_GE(linked, static_cast<int>(sections.size()) - 1);
  EXPECT_FALSE(harness.log().Contains("[PathfindingSystem]")) << harness.log().Dump();
}

// The next level's sections are built while the old ones are still being destroyed: an old
// section must not remove a new section's graph that took its graph's place.
TEST_F(PlayedLevelTest, TheNextLevelKeepsEveryGraphWhileTheOldSectionsGo) {
  Service<LevelController>::Get()->CompleteLevelAndContinue();
  ASSERT_TRUE(harness.StepUntil([] { return !Service<LevelController>::Get()->IsLoading(); }, 3000));
  level = Service<LevelController>::Get()->ActiveLevel();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(Service<ProgressionService>::Get()->QuestProgression()->CurrentLevelInQuest(), 2);
  harness.Step(3);
  int withGraphs = 0;
  for (LevelSection* section : level->PlayedSections()) {
    if (!section->HasPathfinding()) continue;
    EXPECT_NE(section->Pathfinding()->Graph(), nullptr) << section->UniqueID();
    ++withGraphs;
  }
  EXPECT_EQ(static_cast<int>(platform::PathfindingSystem::Active().Graphs().size()), withGraphs);
  EXPECT_FALSE(harness.log().Contains("[PathfindingSystem]")) << harness.log().Dump();
}

// The level tool builds a seed's level with fresh catalogues: it must set them up as the boot
// chain does, or the boss level's chest and the brick stacks come out otherwise.
TEST_F(PlayedLevelTest, TheLevelToolBuildsTheBossLevelTheGameBuilds) {
  auto* quest = Service<ProgressionService>::Get()->QuestProgression();
  const int bossLevel = quest->GetCurrentQuestConfig()->TotalLevelsInQuest();
  auto* levels = Service<LevelController>::Get();
  while (quest->CurrentLevelInQuest() < bossLevel) {
    levels->CompleteLevelAndContinue();
    ASSERT_TRUE(harness.StepUntil([&] { return levels->ActiveLevel() && !levels->IsLoading(); }, 3000));
  }
  level = levels->ActiveLevel();
  const int seed = quest->GetCurrentQuestProgression()->QuestGenerationData.Seed;
  const std::string questID = quest->GetCurrentQuestConfig()->ID;
  const std::string gameHash = level->PartsHash();
  std::vector<const LevelSectionData*> gameSections;
  for (LevelSection* section : level->PlayedSections()) gameSections.push_back(section->GetLevelSectionData().get());
  const std::vector<std::string> gameContents = Contents(gameSections);
  ASSERT_FALSE(gameContents.empty());
  ASSERT_TRUE(std::any_of(gameContents.begin(), gameContents.end(),
                          [](const std::string& s) { return s.find("chest offers") != std::string::npos; }));

  // As a separate program finds them: the configuration loaded anew, nothing initialised.
  engine::Resources::ClearCache();
  std::shared_ptr<QuestConfig> fresh;
  for (const auto& q : ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs)
    if (q && q->ID == questID) fresh = q;
  ASSERT_NE(fresh, nullptr);
  LevelLoader* tool = BuildQuestLevelAlone(fresh, bossLevel, seed);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetLevel()->PartsHash(), gameHash);
  std::vector<const LevelSectionData*> toolSections;
  for (const auto& ref : tool->GetLevel()->LevelSections())
    if (ref) toolSections.push_back(ref->GetLevelSectionData().get());
  EXPECT_EQ(Contents(toolSections), gameContents);
}

// The classic boss level: the bridge before the boss's battle carries the entrance trigger
// and a shut castle door at its far end; the hero walking onto it brings the boss out there.
TEST_F(PlayedLevelTest, TheClassicBossLevelsBridgeBringsTheBossOutOfItsDoor) {
  Level* built = BuildCurrentQuestsBossLevel();
  ASSERT_NE(built, nullptr);
  AttachBattleScreens();
  harness.Step(10);
  std::vector<MiniBossEnterCutsceneTrigger*> triggers;
  std::vector<CastleWallDoor*> doors;
  for (const auto& section : built->LevelSections()) {
    if (!section) continue;
    if (section->CustomLogics())
      for (const auto& logic : section->CustomLogics()->CustomSectionLogics())
        if (auto* trigger = dynamic_cast<MiniBossEnterCutsceneTrigger*>(logic.Get())) triggers.push_back(trigger);
    if (section->Objects())
      for (const auto& d : section->Objects()->CastleWallDoors())
        if (d && !d->DoorOpen()) doors.push_back(d.Get());
  }
  ASSERT_EQ(triggers.size(), 1u);
  ASSERT_EQ(doors.size(), 1u);
  BoardEnemy* boss = MiniBossEnterCutsceneTrigger::LocateBoss(*built);
  ASSERT_NE(boss, nullptr);
  auto* graph = boss->GetComponentInChildren<platform::BehaviourGraph>();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return graph->ActiveStateName() == "Idle"; }, 600)) << graph->ActiveStateName();
  auto* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  harness.log().Clear();
  triggers[0]->OnTriggerEnter(*hero->GetComponent<engine::Collider>());
  ASSERT_TRUE(triggers[0]->Triggered()) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("makes its entrance at the castle door 'castle-door'")) << harness.log().Dump();
  EXPECT_EQ(graph->ActiveStateName(), "Stopped");
  harness.StepSeconds(0.5f);
  EXPECT_LT((boss->transform().position() - doors[0]->BossSpawnPosition()->position()).Magnitude(), 1e-3f);
  EXPECT_TRUE(hero->HasMovementOverride()) << "the hero is held while the boss comes out";
  harness.StepSeconds(2.0f);
  EXPECT_TRUE(doors[0]->DoorOpen());
  ASSERT_TRUE(harness.StepUntil([&] { return graph->ActiveStateName() == "Idle"; }, 1200)) << graph->ActiveStateName();
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

// A hero standing in the volume before the boss is on its board (here: counted among the
// enemies beyond the far edge) is no level without a boss: the entrance waits, then plays.
TEST_F(PlayedLevelTest, ATriggerFiredBeforeItsBossIsOnTheBoardWaitsForIt) {
  Level* built = BuildCurrentQuestsBossLevel();
  ASSERT_NE(built, nullptr);
  AttachBattleScreens();
  harness.Step(10);
  MiniBossEnterCutsceneTrigger* trigger = nullptr;
  for (const auto& section : built->LevelSections())
    if (section && section->CustomLogics())
      for (const auto& logic : section->CustomLogics()->CustomSectionLogics())
        if (auto* t = dynamic_cast<MiniBossEnterCutsceneTrigger*>(logic.Get())) trigger = t;
  ASSERT_NE(trigger, nullptr);
  BoardEnemy* boss = MiniBossEnterCutsceneTrigger::LocateBoss(*built);
  ASSERT_NE(boss, nullptr);
  auto* section = boss->GetComponentInParent<LevelSection>();
  ASSERT_NE(section, nullptr);
  const engine::Vector3 cell = boss->transform().localPosition();
  boss->transform().SetLocalPosition({cell.x, cell.y, static_cast<float>(section->GridSize().y)});
  section->Enemies()->FindEnemies(*section);
  ASSERT_EQ(MiniBossEnterCutsceneTrigger::LocateBoss(*built, false), nullptr);

  auto* hero = Service<PlayerController>::Get()->Character();
  auto* heroCollider = hero ? hero->GetComponent<engine::Collider>() : nullptr;
  ASSERT_NE(heroCollider, nullptr);
  harness.log().Clear();
  trigger->OnTriggerEnter(*heroCollider);
  EXPECT_FALSE(trigger->Triggered());
  EXPECT_TRUE(trigger->WaitingForBoss());
  EXPECT_FALSE(harness.log().Contains("could not locate a boss")) << harness.log().Dump();
  trigger->OnTriggerStay(*heroCollider);
  EXPECT_FALSE(trigger->Triggered());

  boss->transform().SetLocalPosition(cell);
  section->Enemies()->AddEnemy(*boss);
  trigger->OnTriggerStay(*heroCollider);
  EXPECT_TRUE(trigger->Triggered());
  EXPECT_FALSE(trigger->WaitingForBoss());
  EXPECT_TRUE(harness.log().Contains("makes its entrance at the castle door")) << harness.log().Dump();
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

template <class Logic>
Logic* BossLogicOf(const Level& built) {
  for (const auto& section : built.LevelSections())
    if (section && section->CustomLogics())
      for (const auto& logic : section->CustomLogics()->CustomSectionLogics())
        if (auto* found = dynamic_cast<Logic*>(logic.Get())) return found;
  return nullptr;
}

// The first quest's boss fight as the game builds it: after the first roll the boss's flame
// sweeps the board's back row and the hidden row of that turn comes down onto it, into play.
TEST_F(PlayedLevelTest, TheFirstBossFightsFlameBringsTheTurnsHiddenRowOntoTheBoard) {
  Level* built = BuildBossLevelOfQuest("quest-1");
  ASSERT_NE(built, nullptr);
  harness.Step(10);
  auto* logic = BossLogicOf<BossBattleBorgKingBattleOne>(*built);
  ASSERT_NE(logic, nullptr);
  LevelSection* section = logic->GetComponentInParent<LevelSection>();
  ASSERT_NE(section, nullptr);
  const int backRow = logic->FirstBrickZ();
  ASSERT_LT(backRow, section->GridSize().y);
  for (const auto& ref : logic->Bricks()) ASSERT_FALSE(ref->gameObject().activeSelf()) << "hidden until the flame";

  harness.log().Clear();
  section->_currentTurn = 1;
  logic->PostBricksRolled();
  ASSERT_TRUE(harness.StepUntil([&] { return !logic->IsRunningTurnEndRoutine(); }, 600));
  std::vector<int> columns;
  for (const auto& ref : logic->Bricks()) {
    const Brick* brick = ref.Get();
    ASSERT_NE(brick, nullptr);
    if (!brick->gameObject().activeSelf()) continue;
    EXPECT_EQ(brick->GridPosition().z, backRow);
    EXPECT_EQ(section->Bricks()->GetAliveBrickInsideSectionAtGridPositionLocal(brick->GridPosition().x, 0, backRow),
              brick);
    columns.push_back(brick->GridPosition().x);
  }
  std::sort(columns.begin(), columns.end());
  // The second hidden row stands on the odd columns.
  EXPECT_EQ(columns, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_TRUE(harness.log().Contains("[BossBattleBorgKingBattleOne] Turn 1: the boss's flame sweeps row " +
                                     std::to_string(backRow)))
      << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("Turn 1: 4 hidden bricks of row " + std::to_string(backRow + 1) +
                                     " came down onto row " + std::to_string(backRow)))
      << harness.log().Dump();
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

// The second quest's boss fight as the game builds it: its front two guard rows start broken
// and each enemy turn brings back the row of that turn where it first stood.
TEST_F(PlayedLevelTest, TheFinalBossFightRevivesTheGuardRowOfTheTurn) {
  Level* built = BuildBossLevelOfQuest("quest-2");
  ASSERT_NE(built, nullptr);
  harness.Step(10);
  auto* logic = BossLogicOf<BossBattleBorgKingFinal>(*built);
  ASSERT_NE(logic, nullptr);
  ASSERT_FALSE(logic->MiddleRowBricks().empty());
  std::vector<engine::Vector3Int> cells;
  for (const auto& ref : logic->MiddleRowBricks()) {
    ASSERT_FALSE(ref->Alive()) << "broken at the fight's start";
    cells.push_back(ref->GridPosition());
  }
  for (const auto& ref : logic->BackRowBricks()) EXPECT_TRUE(ref->Alive());
  LevelSection* section = logic->GetComponentInParent<LevelSection>();
  ASSERT_NE(section, nullptr);

  harness.log().Clear();
  section->_currentTurn = 1;
  logic->EnemyTurnBegin();
  ASSERT_TRUE(harness.StepUntil([&] { return !logic->IsRunningTurnEndRoutine(); }, 600));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Brick* brick = logic->MiddleRowBricks()[i].Get();
    EXPECT_TRUE(brick->Alive());
    EXPECT_EQ(brick->GridPosition(), cells[i]);
    EXPECT_EQ(section->Bricks()->GetAliveBrickInsideSectionAtGridPositionLocal(cells[i].x, 0, cells[i].z), brick);
  }
  const std::string count = std::to_string(cells.size());
  EXPECT_TRUE(harness.log().Contains("[BossBattleBorgKingFinal] Turn 1: " + count + " of the middle row's " + count +
                                     " bricks revived"))
      << harness.log().Dump();
  EXPECT_FALSE(logic->FrontRowBricks().front()->Alive()) << "only the turn's row comes back";
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

// The new meta's boss level: its boss sequence stands a cutscene trigger before the boss's
// battle and a castle wall with its door behind it.
class NewMetaBossLevelTest : public PlayedLevelTest {
 protected:
  void SetUp() override {
    ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
    PlayedLevelTest::SetUp();
  }
  void TearDown() override { ABGroups::SetCohortProvider(nullptr); }
};

// The hero walking into the trigger brings the boss out through the shut castle door, once
// however many doors are shut, and the boss walks back to its own cell while the hero is held.
TEST_F(NewMetaBossLevelTest, TheTriggerBringsTheBossOutOfOneShutDoorAndBackToItsCell) {
  Level* built = BuildCurrentQuestsBossLevel();
  ASSERT_NE(built, nullptr);
  // The battle's screens, as the game puts them over its scene, play the cutscene's steps.
  AttachBattleScreens();
  harness.Step(10);
  std::vector<MiniBossEnterCutsceneTrigger*> triggers;
  for (const auto& section : built->LevelSections())
    if (section && section->CustomLogics())
      for (const auto& logic : section->CustomLogics()->CustomSectionLogics())
        if (auto* trigger = dynamic_cast<MiniBossEnterCutsceneTrigger*>(logic.Get())) triggers.push_back(trigger);
  ASSERT_EQ(triggers.size(), 1u) << "the boss level places one entrance trigger";
  BoardEnemy* boss = MiniBossEnterCutsceneTrigger::LocateBoss(*built);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(boss->Config() && boss->Config()->IsBoss);
  auto* graph = boss->GetComponentInChildren<platform::BehaviourGraph>();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return graph->ActiveStateName() == "Idle"; }, 600)) << graph->ActiveStateName();
  const engine::Vector3 home = boss->transform().position();

  // A second shut door, further on than the level's own.
  LevelSection* last = nullptr;
  CastleWallDoor* door = nullptr;
  for (const auto& section : built->LevelSections()) {
    if (section) last = section.Get();
    if (section && section->Objects())
      for (const auto& d : section->Objects()->CastleWallDoors())
        if (d && !d->DoorOpen()) door = d.Get();
  }
  ASSERT_NE(door, nullptr) << "the boss comes through a castle door";
  ASSERT_NE(door->BossSpawnPosition(), nullptr);
  auto* extra = engine::GameObject::Create("SecondCastleWallDoor")->AddComponent<CastleWallDoor>();
  last->Objects()->Track(*extra);

  harness.log().Clear();
  // Something else passing through starts nothing; the hero walking in does.
  auto* stone = engine::GameObject::Create("Stone")->AddComponent<engine::SphereCollider>();
  triggers[0]->OnTriggerEnter(*stone);
  EXPECT_FALSE(triggers[0]->Triggered());
  auto* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->GetComponent<engine::Collider>(), nullptr);
  triggers[0]->OnTriggerEnter(*hero->GetComponent<engine::Collider>());
  ASSERT_TRUE(triggers[0]->Triggered()) << harness.log().Dump();
  int entrances = 0;
  for (const auto& line : harness.log().Lines())
    if (line.text.find("[CutsceneMiniBossEnter] '") != std::string::npos) ++entrances;
  EXPECT_EQ(entrances, 1) << harness.log().Dump();
  EXPECT_FALSE(extra->DoorOpen());
  EXPECT_EQ(graph->ActiveStateName(), "Stopped") << harness.log().Dump();
  EXPECT_LT((boss->transform().position() - door->BossSpawnPosition()->position()).Magnitude(), 1e-3f);
  harness.StepSeconds(0.5f);
  EXPECT_LT((boss->transform().position() - door->BossSpawnPosition()->position()).Magnitude(), 1e-3f)
      << "the hovering boss waits at the door for its entrance";
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(door->DoorOpen());
  ASSERT_TRUE(harness.StepUntil([&] { return graph->ActiveStateName() == "Idle"; }, 1200)) << graph->ActiveStateName();
  // The first fight's boss hovers about its cell (at most 2.3 away) the whole level long.
  EXPECT_LT((boss->transform().position() - home).Magnitude(), 4.6f) << "the boss is back over its cell";
  EXPECT_FALSE(harness.log().Contains("could not locate a boss"));
}

}  // namespace
}  // namespace Quenzo
