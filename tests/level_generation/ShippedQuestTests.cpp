/*
 * Builds the shipped quests level by level through the constructor and checks the resulting parts
 * against rules the content must keep, such as part order, battle counts, joins and checkpoints.
 * Other tests read the shipped part catalogues directly for their hashes, brick rows and battle
 * types. A cohort chosen through ABGroups decides which quest and plan apply, so it is set before
 * the quest is fetched. Within a quest, the record returned by one level is the input of the next,
 * so levels must be built in ascending order.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/ABGroups.h"
#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/IncludeWeighting.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Log.h"
#include "level/sections/LevelPartData.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

// The shipped catalogue and quests: every level of both quests builds, joined end to end,
// with the plan's parts and battles the quest allows.
class ShippedQuests : public GenerationFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the calls below use the constructor it prepares. Init
    // follows the catalogue change so that it works with the new choice.
    GenerationFixture::SetUp();
    constructor->UseLevelPartsCatalogue(nullptr);
    constructor->Init();
  }
  void TearDown() override {
    // The provider is static and outlives the fixture, so it is reset to keep one test's cohort
    // out of the next.
    ABGroups::SetCohortProvider(nullptr);
    GenerationFixture::TearDown();
  }
  static void SetCohort(const std::string& cohort) {
    // The lambda holds its own copy of the name, because it is called long after this function has
    // returned.
    ABGroups::SetCohortProvider([cohort] { return cohort; });
  }

  // What one seed's run through a whole quest met.
  struct QuestRun {
    int levels = 0;
    std::vector<std::string> battles;  // part ids, in order
  };
  QuestRun PlayWholeQuest(const std::shared_ptr<QuestConfig>& quest, int seed, int battlesPerLevel);
};

namespace {

// A kind is allowed if the quest includes it directly, includes a config that has it as a child,
// or accepts standard bricks and it is one. Includes without a config are passed over.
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

// The pointers belong to the config root, and the order is legacy, new meta, then new meta with
// more battles.
std::vector<AllLevelPartsConfig*> PartCatalogues() {
  auto* root = ConfigFinder::Instance();
  return {root->AllLevelPartsConfigLegacy(), root->AllLevelPartsConfigNewMetaMode(),
          root->AllLevelPartsConfigNewMetaMoreBattlesAB()};
}

}  // namespace

// Plays one seed from the first level to the last and collects the battle ids. It returns a value,
// so it cannot use the ASSERT macros, which need a void function. Serious failures are added by
// hand, followed by a return or continue.
ShippedQuests::QuestRun ShippedQuests::PlayWholeQuest(const std::shared_ptr<QuestConfig>& quest, int seed,
                                                      int battlesPerLevel) {
  QuestRun run;
  QuestGenerationData record;
  record.Seed = seed;
  run.levels = quest->TotalLevelsInQuest();
  for (int level = 1; level <= run.levels; ++level) {
    SCOPED_TRACE(quest->name() + " seed " + std::to_string(seed) + " level " + std::to_string(level));
    engine::LogCapture log;
    constructor->BuildLevelFromSeed(quest, level, nullptr, record);
    // Carries the progress counted so far into the next level. Without it each level would start
    // the quest anew.
    record = constructor->GetQuestGenerationData();
    EXPECT_FALSE(log.Contains("No connectors found")) << log.Dump();
    EXPECT_FALSE(log.Contains("NULL levelPartConfig")) << log.Dump();
    EXPECT_FALSE(log.Contains("does not parse")) << log.Dump();

    const auto& parts = constructor->LevelPartDatas();
    // Stops here because the checks below read the first and last part, which an empty list does
    // not have.
    if (parts.size() < 3u) {
      ADD_FAILURE() << "only " << parts.size() << " parts";
      return run;
    }
    EXPECT_EQ(parts.front().PartType, LevelPartType::LevelBegin);
    const bool boss = level == run.levels;
    // In a quest of five levels, level 4 ends with the boss gate, and level 5 holds one boss
    // battle and no ordinary ones.
    const bool beforeBoss = level + 1 == run.levels;
    EXPECT_EQ(parts.back().PartType, beforeBoss ? LevelPartType::LevelEndBossGate : LevelPartType::LevelEnd);
    int battles = 0;
    int bosses = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].PartType == LevelPartType::BossBattle) ++bosses;
      // Boss battles are counted apart, so the gate and content rules below apply to ordinary
      // battles only.
      if (parts[i].PartType != LevelPartType::Battle) continue;
      ++battles;
      run.battles.push_back(*parts[i].UniqueID);
      // Guards the look at the following part.
      if (i + 1 >= parts.size()) {
        ADD_FAILURE() << "a battle ends the level";
        continue;
      }
      EXPECT_EQ(parts[i + 1].PartType, LevelPartType::Gate) << "a gate closes every battle";
      for (const auto& section : parts[i].LevelSectionDatas) {
        for (const auto& brick : section.BrickData) EXPECT_TRUE(BrickAllowed(*quest, *brick.ID)) << *brick.ID;
        for (const auto& enemy : section.EnemyData) EXPECT_TRUE(EnemyAllowed(*quest, *enemy.ID)) << *enemy.ID;
      }
    }
    EXPECT_EQ(battles, boss ? 0 : battlesPerLevel);
    EXPECT_EQ(bosses, boss ? 1 : 0);
    // Each part's first row follows the last row of the part it joins.
    for (size_t i = 1; i < parts.size(); ++i) {
      const auto& before = parts[i - 1].LevelSectionDatas.back();
      const auto& after = parts[i].LevelSectionDatas.front();
      // The last section of one part and the first of the next share a border. A section at z = 24
      // with depth 20 ends at row 43, so the next part starts at 44.
      EXPECT_EQ(after.Position.z, before.Position.z + before.GridSize.y) << "part " << i;
    }
  }
  return run;
}

TEST_F(ShippedQuests, EveryLevelOfBothQuestsBuildsJoinedEndToEndWithTheBattlesTheQuestAllows) {
  // The control plan has three battles a level, both new-meta groups two.
  const std::pair<const char*, int> groups[] = {{"", 3}, {"NewMetaAB", 2}, {"NewMetaMoreBattlesAB", 2}};
  for (const auto& [cohort, battlesPerLevel] : groups) {
    SetCohort(cohort);
    for (int questNumber : {1, 2}) {
      auto quest = ShippedQuest(questNumber);
      ASSERT_NE(quest, nullptr);
      // Fixed seeds, so a failure can be repeated from the trace text.
      for (int seed : {1, 4711, 99991}) {
        SCOPED_TRACE(std::string("group '") + cohort + "'");
        const QuestRun run = PlayWholeQuest(quest, seed, battlesPerLevel);
        // Later battles do not all look alike: the quest's battles are mostly different ones.
        std::set<std::string> distinct(run.battles.begin(), run.battles.end());
        // Up to two repeats are tolerated: 12 battles need 10 different ids. The subtraction is
        // unsigned, so a run with fewer than two battles wraps to a huge number and fails.
        EXPECT_GE(distinct.size(), run.battles.size() - 2) << "quest " << questNumber << " seed " << seed;
      }
    }
  }
}

TEST_F(ShippedQuests, TheMoreBattlesGroupPlaysLongerQuestsDrawnFromMoreBattles) {
  auto* root = ConfigFinder::Instance();
  // The battles the new-meta group can draw. Its runs must stay inside this set, while the other
  // group has to step outside it at least once.
  std::set<std::string> newMetaBattles;
  for (const auto& part : root->AllLevelPartsConfigNewMetaMode()->AllParts)
    if (part->IsBattle) newMetaBattles.insert(part->UniqueID);
  int drawnOnlyByMoreBattles = 0;
  for (int questNumber : {1, 2}) {
    for (int seed : {1, 4711, 99991}) {
      SCOPED_TRACE("quest " + std::to_string(questNumber) + " seed " + std::to_string(seed));
      SetCohort("NewMetaAB");
      // The cohort has to be switched before the quest is fetched, and it stays in force while
      // that quest is played.
      auto a = ShippedQuest(questNumber);
      const QuestRun runA = PlayWholeQuest(a, seed, 2);
      SetCohort("NewMetaMoreBattlesAB");
      auto b = ShippedQuest(questNumber);
      // Compares pointers, so these are two separate quest objects, although the next line
      // requires their ids to be equal.
      ASSERT_NE(b, a) << "each group has its own quest";
      EXPECT_EQ(b->ID, a->ID) << "a save names the same quest in either group";
      EXPECT_GT(b->TotalBattlesInQuest(), a->TotalBattlesInQuest());
      // Opened after the first run, so fallbacks taken there do not count against the longer
      // quest.
      engine::LogCapture log;
      const QuestRun runB = PlayWholeQuest(b, seed, 2);

      EXPECT_GT(runB.levels, runA.levels);
      EXPECT_GT(runB.battles.size(), runA.battles.size());
      // The longer quest has the battles to stay fresh: none repeats and none needs a fallback.
      EXPECT_EQ(std::set<std::string>(runB.battles.begin(), runB.battles.end()).size(), runB.battles.size());
      EXPECT_FALSE(log.Contains("Fallback")) << log.Dump();
      // Adds 1 for each battle the new-meta catalogue lacks. The sum is checked once after the
      // loops, because a single run need not draw one.
      for (const auto& id : runB.battles) drawnOnlyByMoreBattles += newMetaBattles.count(id) == 0;
      for (const auto& id : runA.battles) EXPECT_TRUE(newMetaBattles.count(id)) << id;
    }
  }
  EXPECT_GT(drawnOnlyByMoreBattles, 0);
}

TEST_F(ShippedQuests, EveryShippedPartCarriesHashesThatNameItsOwnContent) {
  // Saved levels find their parts again by these hashes: a part copied and changed with its
  // hashes left as they were would be taken for the original.
  std::map<std::string, std::set<std::string>> idsByHash, sectionsBySectionHash, sectionHashesBySections;
  for (auto* catalogue : PartCatalogues()) {
    ASSERT_NE(catalogue, nullptr);
    // A copy of the list, so the two extra parts can be appended without changing the catalogue.
    std::vector<std::shared_ptr<LevelPartConfig>> all = catalogue->AllParts;
    all.push_back(catalogue->BlankPart);
    all.push_back(catalogue->MiniBossCutsceneTriggerPart);
    for (const auto& config : all) {
      ASSERT_NE(config, nullptr);
      SCOPED_TRACE(config->name());
      // The JSON is parsed on demand, so a part that no level has used yet is loaded here first.
      if (!config->Data) config->LoadDataFromJSON();
      ASSERT_NE(config->Data, nullptr);
      const LevelPartData record = LevelPartData::FromJsonValue(*config->Data);
      // The hashes stand both in the JSON and on the config, and the two must agree. A shipped
      // part also names itself as its original.
      EXPECT_EQ(record.Hash, config->Hash);
      EXPECT_EQ(record.SectionHash, config->SectionHash);
      EXPECT_EQ(record.OriginalLevelPartHash, config->Hash);
      EXPECT_EQ(config->Hash.size(), 64u);
      EXPECT_EQ(config->SectionHash.size(), 64u);
      idsByHash[config->Hash].insert(config->UniqueID);
      // Serialised to text so that whole section lists can serve as set entries and map keys.
      const std::string sections = (*config->Data)["LevelSectionDatas"].dump();
      sectionsBySectionHash[config->SectionHash].insert(sections);
      sectionHashesBySections[sections].insert(config->SectionHash);
    }
  }
  // Ids are kept in a set, so a part that appears in several catalogues under the same id counts
  // once.
  for (const auto& [hash, ids] : idsByHash) EXPECT_EQ(ids.size(), 1u) << hash << " names several parts";
  for (const auto& [hash, sections] : sectionsBySectionHash)
    EXPECT_EQ(sections.size(), 1u) << hash << " names different sections";
  for (const auto& [sections, hashes] : sectionHashesBySections)
    EXPECT_EQ(hashes.size(), 1u) << "the same sections under several section hashes";
}

TEST_F(ShippedQuests, EveryShippedBattleStartsWithItsBricksInThePlayableRows) {
  // A brick that starts in the attack zone is removed as out of bounds on the first frame,
  // and with the aiming line closer than the zone is deep the nearest row attacks at once.
  for (auto* catalogue : PartCatalogues()) {
    for (const auto& config : catalogue->AllParts) {
      SCOPED_TRACE(config->name());
      if (!config->Data) config->LoadDataFromJSON();
      const LevelPartData record = LevelPartData::FromJsonValue(*config->Data);
      for (const LevelSectionData& section : record.LevelSectionDatas) {
        if (!section.IsBattle) continue;
        EXPECT_GE(section.AimingTriggerZPosition, section.AttackPlayerZoneDepth);
        // With the trigger at row 4 and a zone 3 deep, the first playable row is 7. Bricks may
        // stand from there up to the last row, since GridSize.y itself is already outside.
        const int firstPlayableRow = section.AimingTriggerZPosition + section.AttackPlayerZoneDepth;
        for (const BrickData& brick : section.BrickData) {
          EXPECT_GE(brick.PositionZ, firstPlayableRow) << brick.ID.value_or("?");
          EXPECT_LT(brick.PositionZ, section.GridSize.y) << brick.ID.value_or("?");
        }
      }
    }
  }
}

TEST_F(ShippedQuests, BattlesOfEveryRequestedTypeAreThereForBothQuests) {
  for (int questNumber : {1, 2}) {
    auto quest = ShippedQuest(questNumber);
    auto* parts = ConfigFinder::Instance()->AllLevelPartsConfig();
    // Filtered by quest, so the counts below are of battles this quest can really use and not of
    // the whole catalogue.
    const auto battles = LevelPartFinder::GetFilteredBattles(*quest, *parts, ConfigFinder::Damageables());
    std::map<LevelPartBattleType, int> byType;
    for (const auto& entry : battles) ++byType[entry.LevelPartConfig->BattleType];
    // Special battles ask for None, the others for BrickBreaker; the first fallback asks for Tactical.
    for (auto type : {LevelPartBattleType::BrickBreaker, LevelPartBattleType::None, LevelPartBattleType::Tactical})
      EXPECT_GE(byType[type], 2) << "quest " << questNumber << " type " << EnumName(type);
    // At least as many candidates as battles in the quest, so that a run could be filled without
    // repeats.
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
    // The last part has nothing joined to it, so the loop stops one short.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      int exits = 0;
      for (const auto& c : parts[i].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Exit) ++exits;
      if (exits < 2) continue;
      ++forks;
      const LevelPartConnectorData* first = nullptr;
      for (const auto& c : parts[i].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Exit && !first) first = &c;
      // Connectors are searched in list order, and the first match counts for both the exit and
      // the entrance.
      const LevelPartConnectorData* entrance = nullptr;
      for (const auto& c : parts[i + 1].LevelPartConnectorDatas)
        if (c.Connector == LevelPartConnectorData::ConnectorType::Enter && !entrance) entrance = &c;
      ASSERT_NE(entrance, nullptr);
      // The column is compared only when there are exactly two exits, while the row is compared
      // for any part with several.
      if (exits == 2) {
        EXPECT_FLOAT_EQ(entrance->LocalPosition.x, first->LocalPosition.x);
      }
      // The entrance lies one row before the exit it joins: an exit at z = 30 means an entrance at
      // z = 29.
      EXPECT_FLOAT_EQ(entrance->LocalPosition.z, first->LocalPosition.z - 1.0f);
    }
  }
  // Shows that the seeds produced a fork at all, since the checks in the loop are skipped
  // otherwise.
  EXPECT_GT(forks, 0);
}

}  // namespace GenerationTest

namespace GenerationTest {

// The control plan's road lights a camp fireplace every fifth battle, numbered along the
// quest, beside its checkpoint gate, and now and then brings the attack soup.
TEST_F(ShippedQuests, TheControlRoadLightsAFireplaceEveryFifthBattleAndBringsTheAttackSoup) {
  SetCohort("");
  auto quest = ShippedQuest(1);
  ASSERT_NE(quest, nullptr);
  int attackSoups = 0;
  for (int seed : {1, 5, 4711, 99991}) {
    QuestGenerationData record;
    record.Seed = seed;
    // fires holds the count from earlier levels, while firesHere counts within the current one.
    int fires = 0, soupsThisQuest = 0;
    for (int level = 1; level <= quest->TotalLevelsInQuest(); ++level) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
      // Read before the build, because the record is replaced by the new one right after it.
      const int battlesBefore = record.GenerationProgress.TotalBattles;
      constructor->BuildLevelFromSeed(quest, level, nullptr, record);
      record = constructor->GetQuestGenerationData();
      const auto& parts = constructor->LevelPartDatas();
      int firesHere = 0;
      for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].PartType == LevelPartType::MsMammetAttack) ++soupsThisQuest;
        if (parts[i].PartType != LevelPartType::Checkpoint) continue;
        ++firesHere;
        // Has to hold before the previous part is read, as i - 1 on an unsigned zero would point
        // far outside the list.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(parts[i - 1].PartType, LevelPartType::Gate);
        const auto& objects = parts[i].LevelSectionDatas.front().ObjectsData;
        ASSERT_EQ(objects.CheckpointFireplaceData.size(), 1u);
        // firesHere was already raised for this part, so numbering starts at 1 and runs on across
        // levels: one earlier fire and the first here give 0 + 1 + 1 = 2.
        EXPECT_EQ(objects.CheckpointFireplaceData.front().CheckpointNumber, fires + firesHere);
        EXPECT_FALSE(objects.CheckpointFireplaceData.front().CheckpointActive);
        EXPECT_EQ(objects.TeleportGateData.size(), 1u) << "the fireplace's gate";
      }
      // A normal level's three battles pass a multiple of five at most once.
      const int after = record.GenerationProgress.TotalBattles;
      // Integer division counts the fives passed. Going from 3 to 6 battles moves from 0 to 1 and
      // brings a fire, while 6 to 9 stays at 1 and brings none. The final level is left out.
      const bool passesFive = level != quest->TotalLevelsInQuest() && after / 5 > battlesBefore / 5;
      EXPECT_EQ(firesHere, passesFive ? 1 : 0);
      fires += firesHere;
    }
    EXPECT_GT(fires, 0);
    // The totals carried in the record must agree with what was counted in the built parts.
    EXPECT_EQ(record.GenerationProgress.TotalCheckpoints, fires);
    EXPECT_EQ(record.GenerationProgress.MsMammetAttackCount, soupsThisQuest);
    attackSoups += soupsThisQuest;
  }
  // Checked over the four seeds together, since a single quest may go without the soup.
  EXPECT_GT(attackSoups, 0);
}

}  // namespace GenerationTest
