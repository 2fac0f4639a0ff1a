/*
 * Checks the order of parts in a quest's boss level and what happens to a save whose parts differ.
 * The fixture selects the new meta's cohort, loads the shipped quest and takes its last level. The
 * tests then generate that level through the loader and read the parts from the constructor. The
 * second test generates twice, first without the castle wall to get an old parts hash, then with
 * it and a snapshot carrying that hash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "config/ABGroups.h"
#include "config/GraphicsConfig.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Log.h"
#include "level/generation/Level.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

// The first quest's boss level as the new meta builds it.
class NewMetaBossLevel : public ShippedQuestLoad {
 protected:
  NewMetaBossLevel() : ShippedQuestLoad(false) {}
  void SetUp() override {
    // Set before the base class's SetUp, so that everything done there already sees the new meta.
    ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
    ShippedQuestLoad::SetUp();
    bossLevel = quest->TotalLevelsInQuest();
  }
  void TearDown() override {
    ShippedQuestLoad::TearDown();
    // Cleared last, after the base has torn down, so that later tests do not inherit this cohort.
    ABGroups::SetCohortProvider(nullptr);
  }

  std::vector<LevelPartType> PartTypes() const {
    std::vector<LevelPartType> types;
    for (const auto& part : constructor->LevelPartDatas()) types.push_back(part.PartType);
    return types;
  }
  // The index of the boss battle's part, -1 when there is none.
  int BossPart() const {
    const auto& parts = constructor->LevelPartDatas();
    // Parts are matched by their unique ID and the first match wins. The quest must have an end
    // boss part, which the caller checks beforehand.
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i].UniqueID == quest->EndBossPartConfig->UniqueID) return static_cast<int>(i);
    return -1;
  }

  int bossLevel = 0;
};

TEST_F(NewMetaBossLevel, TheBossWithAnIntroGetsTheCastleWallWithADoorRightAfterItsBattleGate) {
  ASSERT_NE(quest->EndBossPartConfig, nullptr);
  ASSERT_TRUE(quest->MainVisualsConfig && quest->MainVisualsConfig->CastleWallWithDoor);
  const std::string wall = quest->MainVisualsConfig->CastleWallWithDoor->UniqueID;
  // Several seeds, so that the order is not just the luck of one layout.
  for (int seed : {1, 7, 42}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::LogCapture log;
    loader->GenerateLevelNow(quest, bossLevel, nullptr, nullptr, RecordBefore(quest, bossLevel, seed), settings);
    const int boss = BossPart();
    ASSERT_GE(boss, 1) << "the blank part the boss's short aiming line asks for comes first";
    const auto& parts = constructor->LevelPartDatas();
    // Guards the two lookups below. With the boss at index 1, the gate must be at 2 and the wall
    // at 3, so at least four parts are needed.
    ASSERT_GT(parts.size(), static_cast<size_t>(boss + 2));
    EXPECT_EQ(parts[static_cast<size_t>(boss) + 1].PartType, LevelPartType::Gate);
    EXPECT_EQ(parts[static_cast<size_t>(boss) + 2].UniqueID, wall);
    EXPECT_FALSE(log.Contains("has no castle wall with a door")) << log.Dump();
  }
}

// Levels saved before the wall was built have another parts hash: they load through the
// mismatch path and keep their won battles.
TEST_F(NewMetaBossLevel, ASavedBossLevelBuiltWithoutTheWallLoadsThroughTheMismatchPath) {
  const auto record = RecordBefore(quest, bossLevel, 9);
  auto withoutWall = std::make_shared<QuestConfig>(*quest);
  // Copying the quest copies only the pointer to its visuals. Without a copy of these as well,
  // clearing the wall would take it from the shipped quest too, and the second generation would
  // match the first.
  withoutWall->MainVisualsConfig = std::make_shared<VisualsConfig>(*quest->MainVisualsConfig);
  withoutWall->MainVisualsConfig->CastleWallWithDoor = nullptr;
  loader->GenerateLevelNow(withoutWall, bossLevel, nullptr, nullptr, record, settings);
  // Taken now, because the next generation gives the level another hash.
  const std::string oldHash = level().PartsHash();
  std::vector<std::string> battles;
  for (const auto& section : constructor->LevelSectionDatas())
    if (section.IsBattle) battles.push_back(*section.UniqueID);
  ASSERT_FALSE(battles.empty());

  LevelSnapshotData saved;
  saved.PartsHash = oldHash;
  saved.CompletedLevelBattles = {battles.front()};
  engine::LogCapture log;
  // The record is the same as before, so the wall is the only difference between the two
  // generations.
  loader->GenerateLevelNow(quest, bossLevel, nullptr, &saved, record, settings);
  const std::string newHash = level().PartsHash();
  EXPECT_NE(newHash, oldHash);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                      "Generated parts hash and loaded parts hash does not match, clearing snapshot data for this "
                      "level. Generated = '" +
                          newHash + "', Loaded = '" + oldHash + "'"))
      << log.Dump();
  // The saved battle was the first one in the section list, so it is looked up as battle 0. It
  // must still count as won although the logged message speaks of clearing the snapshot.
  ASSERT_NE(level().GetSectionForBattle(0), nullptr);
  EXPECT_TRUE(level().GetSectionForBattle(0)->BattleComplete());
}

}  // namespace GenerationTest
