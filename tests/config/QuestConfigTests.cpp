/*
 * Tests the quest rules against small JSON assets written for the purpose: level, battle and
 * checkpoint counts, star thresholds, brick health ranges, lookups, random enemies and the
 * authoring steps that scale difficulty. The fixture writes a root, a game config and two quests,
 * then loads them through ConfigFinder, so tests start from a catalogue whose second quest scales
 * from the first. Rules that need no catalogue run on quests built in place. Cohort and card
 * service are set outside the quest object, and captured log lines are part of the expected
 * result. The last test stands apart from the fixture because it must load a quest before the
 * root.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ConfigTestContent.h"
#include "config/AllQuestsConfig.h"
#include "config/CardDifficulty.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"
#include "foundation/Service.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using testing::ConfigTestContent;
using testing::SetCohort;

// Holds the two-quest catalogue. Quest-A has two level entries and no LevelCount, while Quest-B
// has LevelCount 6 and no entries, so tests can tell the two sources of a quest's length apart.
class QuestConfigTest : public ::testing::Test {
 protected:
  // The assets must be written before Instance() is called, since that call loads the root that
  // names them. A fatal assertion here makes gtest skip the test body, so tests may use finder and
  // quests without a null test.
  void SetUp() override {
    content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_allQuestsConfigControl": "Quests",
                                      "_allQuestsConfigNewMeta": "Quests"})");
    content.Write("GameConfig", R"({"NewMetaBrickMin": 10, "NewMetaBrickMax": 18})");
    content.Write("Quests", R"({"QuestConfigs": ["Quest-A", "Quest-B"]})");
    content.Write("Quest-A", R"({"ID": "quest-1", "QuestLevelData": [{"ID": "a1"}, {"ID": "a2"}], "BossHealth": 4000,
                                 "ExtraMultiplier": 1.1})");
    content.Write("Quest-B", R"({"ID": "quest-2", "LevelCount": 6, "ScalingReferenceQuest": "Quest-A",
                                 "ScalingMultiplier": 135, "ExtraMultiplier": 1.2})");
    finder = ConfigFinder::Instance();
    ASSERT_NE(finder, nullptr) << log.Dump();
    quests = finder->AllQuestsConfigControl();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(quests->QuestConfigs.size(), 2u);
  }

  // Sets the number of entries and LevelCount independently, because which of them gives the
  // quest's length depends on the cohort. The entries are default-made, with default star
  // thresholds.
  static QuestConfig WithLevels(int levelEntries, int levelCount) {
    QuestConfig quest;
    quest.QuestLevelData.resize(levelEntries);
    quest.LevelCount = levelCount;
    return quest;
  }

  // Declared before the content, so it is constructed first and destroyed last, and can capture
  // what is logged while the content is set up and the root is loaded.
  engine::LogCapture log;
  ConfigTestContent content;
  ConfigFinder* finder = nullptr;
  AllQuestsConfig* quests = nullptr;
};

TEST_F(QuestConfigTest, BattlesAndCheckpointsFollowTheGameMode) {
  struct Case {
    const char* cohort;
    int levelEntries, levelCount;
    int levels, battles, checkpoints;
  };
  // Without a NewMeta cohort the length is the number of entries, and the rows fit battles = 3 x
  // levels - 2, so 4 entries give 10 and none give -2. With a NewMeta cohort the length is
  // LevelCount even when entries exist, and the rows fit levels / 2 - 1 in whole numbers, so 5
  // gives 1 and 14 gives 6. Checkpoints fit battles / 6 cut toward zero: 19 gives 3, 5 gives 0 and
  // -2 gives 0.
  const Case cases[] = {
      {"", 4, 5, 4, 10, 1},           {"", 1, 5, 1, 1, 0},
      {"", 0, 5, 0, -2, 0},           {"", 7, 5, 7, 19, 3},
      {"NewMetaAB", 0, 5, 5, 1, 0},   {"NewMetaAB", 0, 12, 12, 5, 0},
      {"NewMetaAB", 3, 14, 14, 6, 1}, {"NewMetaMoreBattlesAB", 0, 26, 26, 12, 2},
      {"NewMetaAB", 0, 3, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cohort) + " entries " + std::to_string(c.levelEntries) + " count " +
                 std::to_string(c.levelCount));
    SetCohort(c.cohort);
    QuestConfig quest = WithLevels(c.levelEntries, c.levelCount);
    EXPECT_EQ(quest.TotalLevelsInQuest(), c.levels);
    EXPECT_EQ(quest.TotalBattlesInQuest(), c.battles);
    EXPECT_EQ(quest.TotalCheckpointsInQuest(), c.checkpoints);
    // The boss level is the last one by the same cohort-dependent length, so with 3 entries and
    // LevelCount 14 under NewMetaAB it is level 14, not level 3.
    EXPECT_TRUE(quest.GetIsBossLevel(c.levels));
    EXPECT_FALSE(quest.GetIsBossLevel(c.levels - 1));
  }
}

TEST_F(QuestConfigTest, StarsNeedEachThreshold) {
  QuestLevelData level;
  // The default thresholds are 500, 2500 and 5000, and reaching one exactly earns its star: 499
  // gives none, 500 gives one. Negative scores give none rather than an error.
  const std::pair<int, int> scoresAndStars[] = {{-5, 0},   {0, 0},    {499, 0},  {500, 1},  {2499, 1},
                                                {2500, 2}, {4999, 2}, {5000, 3}, {99999, 3}};
  for (auto [score, stars] : scoresAndStars) EXPECT_EQ(level.GetNumberOfStarsUnlockedFromScore(score), stars) << score;

  // Equal thresholds are earned together, so a score of 10 jumps from no stars to two. The third
  // star still waits for 30.
  level.PointsForStar1 = 10;
  level.PointsForStar2 = 10;
  level.PointsForStar3 = 30;
  EXPECT_EQ(level.GetNumberOfStarsUnlockedFromScore(10), 2);
  EXPECT_EQ(level.GetNumberOfStarsUnlockedFromScore(29), 2);
  EXPECT_EQ(level.GetNumberOfStarsUnlockedFromScore(9), 0);
}

TEST_F(QuestConfigTest, LegacyBrickRangeGrowsThreeTimesFasterAtTheTop) {
  QuestConfig quest = WithLevels(4, 5);
  quest.BrickHealthMinStart = 1;
  quest.BrickHealthMinIncreasePerLevel = 5;
  quest.BrickHealthMaxStart = 10;
  quest.BrickHealthMaxIncreasePerLevel = 10;
  // The low end comes to 1 + 20 = 21 and the high end to 10 + 120 = 130. Only the growth is
  // tripled, not the starting value.
  EXPECT_EQ(quest.BrickHealthRangeMinEnd(), 1 + 5 * 4);
  EXPECT_EQ(quest.BrickHealthRangeMaxEnd(), 10 + 10 * 4 * 3);
}

// Stands in for the card system with a multiplier the test can change between calls, which also
// shows that the range reads the service anew instead of keeping the first value.
class FixedCardDifficulty : public CardDifficulty {
 public:
  float DifficultyMultiplier() const override { return multiplier; }
  float multiplier = 1;
};

// The base range is 10 to 18 from the fixture's GameConfig, not from the quest's own brick fields.
// Plain rounding up of halves would give 13 and 23 for the first row; rounding to even gives 12
// and 22.
TEST_F(QuestConfigTest, NewMetaBrickRangeScalesByTheRegisteredCardMultiplierRoundingHalvesToEven) {
  SetCohort("NewMetaAB");
  FixedCardDifficulty cards;
  Service<CardDifficulty>::Register(&cards);
  QuestConfig quest;
  const struct {
    float multiplier;
    int min, max;
  } cases[] = {{1.25f, 12, 22} /* 12.5, 22.5 */, {1.35f, 14, 24} /* 13.5, 24.3 */};
  for (const auto& c : cases) {
    cards.multiplier = c.multiplier;
    EXPECT_EQ(quest.BrickHealthRangeMinEnd(), c.min) << c.multiplier;
    EXPECT_EQ(quest.BrickHealthRangeMaxEnd(), c.max) << c.multiplier;
  }
  // The service holds a pointer to a local object, so it has to be withdrawn before the test
  // returns. The loop uses only non-fatal expectations, so a failed row can't skip this line.
  Service<CardDifficulty>::Unregister(&cards);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(QuestConfigTest, NewMetaBrickRangeWithoutACardServiceCountsOneAndSaysSoOnce) {
  SetCohort("NewMetaAB");
  // A registration left behind by another test would hide the fallback, so its absence is a
  // precondition here.
  ASSERT_EQ(Service<CardDifficulty>::Get(), nullptr);
  QuestConfig quest;
  // With the multiplier counted as 1, the low end is the plain NewMetaBrickMin of 10. This single
  // call must log exactly one error.
  EXPECT_EQ(quest.BrickHealthRangeMinEnd(), 10);
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains("has no card service yet; the difficulty multiplier counts as 1")) << log.Dump();
}

TEST_F(QuestConfigTest, IndexNumberAndOverallLevelComeFromTheChosenCatalogue) {
  QuestConfig* first = quests->GetQuestConfigFromID("quest-1");
  QuestConfig* second = quests->GetQuestConfigFromID("quest-2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->QuestIndex(), 0);
  EXPECT_EQ(second->QuestIndex(), 1);
  EXPECT_EQ(second->QuestNumber(), 2);
  EXPECT_EQ(quests->GetQuestConfigFromIndex(1), second);
  // Levels of the first quest keep their own number, as nothing comes before them. A later quest's
  // levels are moved up by what precedes it in the catalogue.
  EXPECT_EQ(quests->GetOverallLevel(*first, 3), 3);
  EXPECT_EQ(quests->GetOverallLevel(*second, 2), 5);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();

  // A quest outside the catalogues gets index 0, the same value as the first quest, so the log
  // line is the only sign that the lookup failed.
  QuestConfig stray;
  stray.SetName("Quest-Stray");
  EXPECT_EQ(stray.QuestIndex(), 0);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Quest 'Quest-Stray' is not found in any AllQuestsConfig, can not get index!"))
      << log.Dump();
}

TEST_F(QuestConfigTest, LookupsMissQuietlyByIndexAndLoudlyById) {
  // Indices run from 0 to 1 here, so -1 and 2 sit just outside both ends. They give null without a
  // log line, while an unknown id gives null and an error.
  EXPECT_EQ(quests->GetQuestConfigFromIndex(-1), nullptr);
  EXPECT_EQ(quests->GetQuestConfigFromIndex(2), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(quests->GetQuestConfigFromID("Quest-1"), nullptr);  // ids compare exactly
  EXPECT_TRUE(log.Has(LogLevel::Error, "GetQuestConfigFromID(): 'Quest-1' could not be found in list of quests"))
      << log.Dump();
  EXPECT_EQ(quests->GetQuestIndexFromConfig(nullptr), -1);
}

TEST_F(QuestConfigTest, LevelDataOutsideTheListIsReportedInOrderAndGivesNone) {
  QuestConfig* quest = quests->GetQuestConfigFromID("quest-1");
  ASSERT_NE(quest, nullptr);
  // Level numbers start at 1, so level 2 is the entry at index 1.
  EXPECT_EQ(quest->GetLevelDataForLevel(2)->ID, "a2");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(quest->GetLevelDataForLevel(0), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Can not get level config for level '0', must be above 0"));
  EXPECT_EQ(quest->GetLevelDataForLevel(3), nullptr);
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "QuestConfig 'Quest-A' Can not get level data for level '3' as there are only '2'"));

  // Clearing first makes the line positions below count from this call. A quest with no entries
  // logs two errors for one request, the range error and then the one about missing level data.
  log.Clear();
  QuestConfig* empty = quests->GetQuestConfigFromID("quest-2");
  EXPECT_EQ(empty->GetLevelDataForLevel(1), nullptr);
  ASSERT_EQ(log.Lines().size(), 2u) << log.Dump();
  EXPECT_EQ(log.Lines()[0].text, "QuestConfig 'Quest-B' Can not get level data for level '1' as there are only '0'");
  EXPECT_EQ(log.Lines()[1].text, "QuestConfig 'Quest-B' has no level data");
}

TEST_F(QuestConfigTest, RandomEnemyTakesExactlyOneSeededDraw) {
  QuestConfig quest;
  for (const char* id : {"bat", "ghost", "frog"}) {
    auto enemy = std::make_shared<EnemyConfig>();
    enemy->ID = id;
    quest.EnemyConfigs.push_back(enemy);
  }
  for (int seed : {0, 1, 42, -7}) {
    // Two generators with the same seed stay in step only while they make the same draws. The
    // reference makes the one expected draw over the 3 enemies; if the following draws also match,
    // the pick used up exactly one.
    QuenzoRandom picked(seed), reference(seed);
    auto enemy = quest.GetRandomEnemyConfig(picked);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy, quest.EnemyConfigs[reference.Range(0, 3)]) << seed;
    EXPECT_EQ(picked.Range(0, 1000000), reference.Range(0, 1000000)) << seed;
  }

  // An empty enemy list must give null without drawing at all, so the untouched reference still
  // matches. An extra draw would shift later results for the same seed.
  QuestConfig none;
  QuenzoRandom picked(5), reference(5);
  EXPECT_EQ(none.GetRandomEnemyConfig(picked), nullptr);
  EXPECT_EQ(picked.Range(0, 1000000), reference.Range(0, 1000000));
  EXPECT_TRUE(log.Contains("has no enemies to pick from")) << log.Dump();
}

TEST_F(QuestConfigTest, RewardKeysJoinTheIdAndTheNumber) {
  QuestConfig quest;
  quest.ID = "quest-2";
  // Both keys are the id, a hyphen and the number, so the text alone doesn't tell a level key from
  // a checkpoint key.
  EXPECT_EQ(quest.QuestLevelKey(3), "quest-2-3");
  EXPECT_EQ(quest.QuestCheckpointKey(1), "quest-2-1");
}

TEST_F(QuestConfigTest, BossLevelUsesBossVisualsOnlyWhenSet) {
  QuestConfig quest = WithLevels(3, 3);
  quest.MainVisualsConfig = std::make_shared<VisualsConfig>();
  // Level 3 is the last of 3 and so the boss level. Until boss visuals are set it falls back to
  // the main ones; once set, they apply there and level 2 keeps the main ones.
  EXPECT_EQ(quest.GetVisualsConfigForLevel(3), quest.MainVisualsConfig);
  quest.BossVisualsConfig = std::make_shared<VisualsConfig>();
  EXPECT_EQ(quest.GetVisualsConfigForLevel(3), quest.BossVisualsConfig);
  EXPECT_EQ(quest.GetVisualsConfigForLevel(2), quest.MainVisualsConfig);
}

TEST_F(QuestConfigTest, HighestBrickHealthIgnoresBricksOfLargeMultipliers) {
  // The brick with health 400 and multiplier 5 is left out, while the one with multiplier 3
  // counts. The result is the plain health, 30 and not 30 x 3. A section without BrickData adds
  // nothing, and with no bricks the maximum is 0.
  auto part = LevelPartRecord::parse(R"({"LevelSectionDatas": [
      {"BrickData": [{"Health": 12.0, "HealthMultiplier": 1.0}, {"Health": 400.0, "HealthMultiplier": 5.0}]},
      {"BrickData": [{"Health": 30.0, "HealthMultiplier": 3.0}]}]})");
  auto bare = LevelPartRecord::parse(R"({"LevelSectionDatas": [{"EnemyData": []}]})");
  EXPECT_EQ(QuestConfig::GetMaxBrickHealthFromLevelParts({&part, &bare}), 30.0f);
  EXPECT_EQ(QuestConfig::GetMaxBrickHealthFromLevelParts({&bare}), 0.0f);
  EXPECT_EQ(QuestConfig::GetMaxBrickHealthFromLevelParts({}), 0.0f);
}

TEST_F(QuestConfigTest, AuthoringFillsLevelsAndScalesDifficulty) {
  // One entry against a LevelCount of 3 means two must be added. Existing entries keep their ids,
  // so filling in a quest doesn't rename levels that are already there.
  QuestConfig quest = WithLevels(1, 3);
  quest.QuestLevelData[0].ID = "kept";
  quest.CreateQuestLevelData();
  ASSERT_EQ(quest.QuestLevelData.size(), 3u);
  EXPECT_EQ(quest.QuestLevelData[0].ID, "kept");
  EXPECT_TRUE(std::regex_match(quest.QuestLevelData[2].ID, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(quest.QuestLevelData[1].ID, quest.QuestLevelData[2].ID);
  EXPECT_FALSE(quest.QuestLevelData[1].IsBossLevel);
  EXPECT_TRUE(quest.QuestLevelData[2].IsBossLevel);

  QuestLevelData level;
  level.GenerateID();
  EXPECT_TRUE(std::regex_match(level.ID, std::regex("lc[0-9a-f]{32}")));

  quest.BrickHealthMinStart = 1;
  quest.BrickHealthMaxStart = 10;
  quest.EnemyLevelIncreasePerLevel = 1;
  quest.BossHealth = 1000;
  // The values are rounded as they are stored: 1 x 2.5 becomes 2, and the enemy level increase
  // also becomes 2 although its field is a float. Boss health is cut down to a whole thousand
  // instead of rounded.
  quest.MultiplyDifficulty(2.5f);
  EXPECT_EQ(quest.BrickHealthMinStart, 2);  // 2.5 to even
  EXPECT_EQ(quest.BrickHealthMaxStart, 25);
  EXPECT_EQ(quest.EnemyLevelIncreasePerLevel, 2.0f);
  EXPECT_EQ(quest.BossHealth, 2000);  // 2500 cut to whole thousands

  // This quest names no quest to scale from, so generation reports that.
  quest.GenerateDifficulty(*quests);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Scaling refernce is null"));
}

TEST_F(QuestConfigTest, DifficultyIsScaledFromTheReferenceQuestWithTheExtraOfEarlierQuests) {
  QuestConfig* second = quests->GetQuestConfigFromID("quest-2");
  ASSERT_NE(second, nullptr);
  // extra = (1.2 - 1) + (1.1 - 1) = 0.3, so m = 135 / 100 x 1.3 = 1.755.
  second->GenerateDifficulty(*quests);
  // The starting point is Quest-A's values, not Quest-B's own: brick starts of 1 and 10, and boss
  // health 4000 x 1.755 = 7020.
  EXPECT_EQ(second->BrickHealthMinStart, 2);   // 1.755
  EXPECT_EQ(second->BrickHealthMaxStart, 18);  // 17.55
  EXPECT_EQ(second->BrickHealthMaxIncreasePerLevel, 18);
  EXPECT_EQ(second->EnemyLevelIncreasePerLevel, 2.0f);
  EXPECT_EQ(second->BossHealth, 7000);      // 7020 cut to thousands
  EXPECT_EQ(second->RuneRewardCount, 800);  // 500 + 1 x 150 + 150
  EXPECT_TRUE(log.Contains("extraMultiplierCalc = 0.3")) << log.Dump();
  EXPECT_TRUE(log.Contains("oldExtraMultiplier = 0.4")) << log.Dump();

  // Zeroing the value first shows that boss difficulty is computed afresh from the reference quest
  // and doesn't build on what this quest already holds.
  second->BossHealth = 0;
  second->GenerateBossDifficulty(*quests);
  EXPECT_EQ(second->BossHealth, 7000);

  // The legacy form: m = 135 / 100 x 1.2 x (1 + 2 x 0.07) = 1.8468.
  second->GenerateDifficultyLegacy();
  // After rounding, both forms give 18 for the brick maximum and 7000 for the boss, so this log
  // line is what shows that the legacy multiplier, 2 x 0.07, was used.
  EXPECT_TRUE(log.Contains("added multiplier = 0.14")) << log.Dump();
  EXPECT_EQ(second->BrickHealthMaxStart, 18);            // 18.468
  EXPECT_EQ(second->BrickHealthMinIncreasePerLevel, 9);  // 9.234
  EXPECT_EQ(second->BossHealth, 7000);                   // 7387
}

TEST_F(QuestConfigTest, NamingGivesQuestsTheirPlaceInTheList) {
  // The ids already match the quests' places, so they stay as they were. The visible change is the
  // asset name, which goes from Quest-B to one built from the quest's number.
  quests->NameAllQuests();
  EXPECT_EQ(quests->QuestConfigs[0]->ID, "quest-1");
  EXPECT_EQ(quests->QuestConfigs[1]->ID, "quest-2");
  EXPECT_EQ(quests->QuestConfigs[1]->name(), "QuestConfig-Quest2(NewMetaAB)");
}

TEST_F(QuestConfigTest, ValidationReportsQuestsShortOfLevelEntries) {
  // Quest-A sets no LevelCount, so the 5 in its message is the default. Messages name quests by
  // their number in the list, starting at 1.
  quests->ValidateQuests();
  EXPECT_TRUE(log.Has(LogLevel::Error, "Quest '1' has '5' levelcount, but 2 QuestLevelData entries")) << log.Dump();
  EXPECT_TRUE(log.Has(LogLevel::Error, "Quest '2' has '6' levelcount, but 0 QuestLevelData entries")) << log.Dump();
}

TEST_F(QuestConfigTest, QuestDataRoundTripsThroughItsJson) {
  QuestConfigData data{"First Steps", "quest-1"};
  auto back = QuestConfigData::FromJson(data.ToJson());
  EXPECT_EQ(back.Name, "First Steps");
  EXPECT_EQ(back.UniqueID, "quest-1");
  EXPECT_LT(data.ToJson().find("Name"), data.ToJson().find("UniqueID"));
}

}  // namespace
}  // namespace Quenzo

namespace Quenzo {
namespace {

// Uses no fixture, because the fixture's SetUp loads the root first and would undo the order under
// test.
TEST(QuestConfigIdentity, QuestLoadedByAnotherNameBeforeTheRootIsTheRootsOwnQuest) {
  engine::LogCapture log;
  testing::ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_allQuestsConfigControl": "quests/Quests"})");
  content.Write("GameConfig", R"({})");
  content.Write("quests/Quests", R"({"QuestConfigs": ["quests/Quest-A", "quests/Quest-B"]})");
  content.Write("quests/Quest-A", R"({"ID": "quest-1"})");
  content.Write("quests/Quest-B", R"({"ID": "quest-2"})");
  // A screen reads a quest by its bare name before anything has read the root.
  auto early = LoadConfigAsset<QuestConfig>("Quest-B");
  ASSERT_NE(early, nullptr) << log.Dump();
  auto* quests = ConfigFinder::Instance()->AllQuestsConfigControl();
  ASSERT_NE(quests, nullptr) << log.Dump();
  // Compares pointers: the bare name and the full path must lead to one shared object. With two
  // copies, the early one would not be the catalogue's quest, and its index lookup could not be
  // relied on.
  EXPECT_EQ(quests->QuestConfigs.at(1), early);
  EXPECT_EQ(early->QuestIndex(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace Quenzo
