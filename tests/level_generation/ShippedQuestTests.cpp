#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/IncludeWeighting.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Log.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

// The shipped catalogue and quests: every level of both quests builds, joined end to end,
// with the plan's parts and battles the quest allows.
class ShippedQuests : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    constructor->UseLevelPartsCatalogue(nullptr);
    constructor->Init();
  }
};

namespace {

bool BrickAllowed(const QuestConfig& quest, const std::string& kind) {
  for (const auto& include : quest.IncludeBrickConfigs) {
    if (!include.BrickConfig) continue;
    if (include.BrickConfig->ID == kind) return true;
    for (const auto& child : include.BrickConfig->ChildBricks)
      if (child && child->ID == kind) return true;
  }
  return quest.IncludeStandardBricks && ConfigFinder::Damageables()->IsStandardBrick(kind);
}

bool EnemyAllowed(const QuestConfig& quest, const std::string& kind) {
  for (const auto& enemy : quest.EnemyConfigs)
    if (enemy && enemy->ID == kind) return true;
  return false;
}

}  // namespace

TEST_F(ShippedQuests, EveryLevelOfBothQuestsBuildsJoinedEndToEndWithTheBattlesTheQuestAllows) {
  for (int questNumber : {1, 2}) {
    auto quest = ShippedQuest(questNumber);
    ASSERT_NE(quest, nullptr);
    for (int seed : {1, 4711, 99991}) {
      QuestGenerationData record;
      record.Seed = seed;
      std::multiset<std::string> battlesOfQuest;
      for (int level = 1; level <= quest->TotalLevelsInQuest(); ++level) {
        SCOPED_TRACE("quest " + std::to_string(questNumber) + " seed " + std::to_string(seed) + " level " +
                     std::to_string(level));
        engine::LogCapture log;
        constructor->BuildLevelFromSeed(quest, level, nullptr, record);
        record = constructor->GetQuestGenerationData();
        EXPECT_FALSE(log.Contains("No connectors found")) << log.Dump();
        EXPECT_FALSE(log.Contains("NULL levelPartConfig")) << log.Dump();
        EXPECT_FALSE(log.Contains("does not parse")) << log.Dump();

        const auto& parts = constructor->LevelPartDatas();
        ASSERT_GE(parts.size(), 3u);
        EXPECT_EQ(parts.front().PartType, LevelPartType::LevelBegin);
        const bool boss = level == quest->TotalLevelsInQuest();
        const bool beforeBoss = level + 1 == quest->TotalLevelsInQuest();
        EXPECT_EQ(parts.back().PartType, beforeBoss ? LevelPartType::LevelEndBossGate : LevelPartType::LevelEnd);
        int battles = 0;
        int bosses = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
          if (parts[i].PartType == LevelPartType::BossBattle) ++bosses;
          if (parts[i].PartType != LevelPartType::Battle) continue;
          ++battles;
          battlesOfQuest.insert(*parts[i].UniqueID);
          ASSERT_LT(i + 1, parts.size());
          EXPECT_EQ(parts[i + 1].PartType, LevelPartType::Gate) << "a gate closes every battle";
          for (const auto& section : parts[i].LevelSectionDatas) {
            for (const auto& brick : section.BrickData) EXPECT_TRUE(BrickAllowed(*quest, *brick.ID)) << *brick.ID;
            for (const auto& enemy : section.EnemyData) EXPECT_TRUE(EnemyAllowed(*quest, *enemy.ID)) << *enemy.ID;
          }
        }
        EXPECT_EQ(battles, boss ? 0 : 3);
        EXPECT_EQ(bosses, boss ? 1 : 0);
        // Each part's first row follows the last row of the part it joins.
        for (size_t i = 1; i < parts.size(); ++i) {
          const auto& before = parts[i - 1].LevelSectionDatas.back();
          const auto& after = parts[i].LevelSectionDatas.front();
          EXPECT_EQ(after.Position.z, before.Position.z + before.GridSize.y) << "part " << i;
        }
      }
      // Later battles do not all look alike: the quest's battles are mostly different ones.
      std::set<std::string> distinct(battlesOfQuest.begin(), battlesOfQuest.end());
      EXPECT_GE(distinct.size(), battlesOfQuest.size() - 2) << "quest " << questNumber << " seed " << seed;
    }
  }
}

TEST_F(ShippedQuests, BattlesOfEveryRequestedTypeAreThereForBothQuests) {
  for (int questNumber : {1, 2}) {
    auto quest = ShippedQuest(questNumber);
    auto* parts = ConfigFinder::Instance()->AllLevelPartsConfig();
    const auto battles = LevelPartFinder::GetFilteredBattles(*quest, *parts, ConfigFinder::Damageables());
    std::map<LevelPartBattleType, int> byType;
    for (const auto& entry : battles) ++byType[entry.LevelPartConfig->BattleType];
    // Special battles ask for None, the others for BrickBreaker; the first fallback asks for Tactical.
    for (auto type : {LevelPartBattleType::BrickBreaker, LevelPartBattleType::None, LevelPartBattleType::Tactical})
      EXPECT_GE(byType[type], 2) << "quest " << questNumber << " type " << EnumName(type);
    EXPECT_GE(static_cast<int>(battles.size()), quest->TotalBattlesInQuest()) << "quest " << questNumber;
  }
}

TEST_F(ShippedQuests, SeveralExitsJoinAtTheFirstAndShiftTheNextPartAcross) {
  // Across seeds some level takes a part with several exits; whatever joins it lines up
  // its entrance with the chosen exit.
  auto quest = ShippedQuest(1);
  int forks = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    constructor->BuildLevelFromSeed(quest, 2, nullptr, RecordBefore(quest, 2, seed));
    const auto& parts = constructor->LevelPartDatas();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      int exits = 0;
      for (const auto& c : parts[i].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Exit) ++exits;
      if (exits < 2) continue;
      ++forks;
      const LevelPartConnectorData* first = nullptr;
      for (const auto& c : parts[i].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Exit && !first) first = &c;
      const LevelPartConnectorData* entrance = nullptr;
      for (const auto& c : parts[i + 1].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Enter && !entrance) entrance = &c;
      ASSERT_NE(entrance, nullptr);
      if (exits == 2) {
        EXPECT_FLOAT_EQ(entrance->LocalPosition.x, first->LocalPosition.x);
      }
      EXPECT_FLOAT_EQ(entrance->LocalPosition.z, first->LocalPosition.z - 1.0f);
    }
  }
  EXPECT_GT(forks, 0);
}

}  // namespace GenerationTest
