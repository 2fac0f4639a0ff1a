/*
 * Runs QuestProgression on real config and a freshly loaded player record, with no screens or
 * battles around it. The fixture hands it the data and config through links, and the tests then
 * drive it by its own calls and read the results from the general, active-quest and history
 * records. Those records are shared state: the tests also write to them directly to set up an
 * earlier save or a half-played quest. A quest is started before a level or battle is won, because
 * the win is written into the progress record. Tests for the new meta switch the player's cohort
 * first, since the same calls then follow other rules.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/ABGroups.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "progression/PlayedLevel.h"
#include "progression/QuestProgression.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;

// A level with nothing in it except its two hashes. The test changes parts and rand one at a time
// to see which of them decides whether the saved hashes are replaced.
class FixedLevel : public PlayedLevel {
 public:
  std::string parts = "parts-a";
  std::string rand = "rand-a";
  int snapshotsTaken = 0;
  std::vector<LevelSection*> PlayedSections() const override { return {}; }
  std::string PartsHash() const override { return parts; }
  std::string RandHash() const override { return rand; }
  const QuestLevelData* PlayedQuestLevelData() const override { return nullptr; }
  QuestGenerationData CurrentGenerationData() const override { return {}; }
  LevelSection* SectionAtWorldPosition(engine::Vector3) const override { return nullptr; }
};

class QuestProgressionTest : public ::testing::Test {
 protected:
  // Loads the data before Init, so the progression starts from a record that has been read. The
  // size check at the end matters to the whole suite: tests use Quest(0) and Quest(1) without
  // checking bounds themselves.
  void SetUp() override {
    engine::Application::SetPlaying(true);
    data.LoadDataFromStorage();
    QuestProgression::Links links;
    links.playerData = &data;
    // Config is passed as callables, so it is looked up when the progression asks for it and not
    // when the links are filled in.
    links.quests = [] { return ConfigFinder::Instance()->AllQuestsConfig(); };
    links.game = [] { return ConfigFinder::Game(); };
    // Captures the fixture to count the calls, so the progression must not outlive the fixture.
    links.takeLevelSnapshot = [this](PlayedLevel&) { ++snapshots; };
    progression = std::make_unique<QuestProgression>(links);
    progression->Init();
    ASSERT_GE(Quests().QuestConfigs.size(), 2u);
  }
  // The cohort provider is set through a static call and would outlast the test that set it.
  // Clearing it here keeps a new-meta test from changing the rules for the tests that run after
  // it.
  void TearDown() override { ABGroups::SetCohortProvider(nullptr); }

  static AllQuestsConfig& Quests() { return *ConfigFinder::Instance()->AllQuestsConfig(); }
  // Counts from 0, while quest numbers and level numbers in the progression count from 1. Quest(0)
  // is therefore quest number 1.
  static QuestConfig& Quest(int index) { return *Quests().QuestConfigs[index]; }
  PlayerGeneralData& General() { return *data.PlayerGeneralData(); }
  PlayerActiveQuestData& Active() { return *data.PlayerActiveQuestData(); }
  PlayerQuestHistoryData& History() { return *data.PlayerQuestHistoryData(); }
  // Dereferences the progress record, which is null after an old-meta quest is completed, failed
  // or abandoned. Tests that expect it to be gone look at Active().QuestProgressData instead.
  QuestProgressData& Progress() { return *Active().QuestProgressData; }

  // Plays level 1 of `quest` to its end with the points the commit would have copied.
  void WinLevel(QuestConfig& quest, int points) {
    // Written straight into the active record, which is where the win reads its points from, so no
    // battle has to be played to reach a given star.
    Active().CurrentPointsThisLevelAttempt = points;
    QuestGenerationData next;
    // An arbitrary mark: the win test looks for this seed in the progress record to see that the
    // next level's generation data was stored.
    next.Seed = 77;
    progression->QuestLevelComplete(quest, next);
  }

  engine::Harness harness;
  // Declared before the progression, which keeps a pointer to it. Members are destroyed in reverse
  // order, so the data is still there when the progression goes.
  ClientPlayerData data{ClientPlayerData::QuestCatalogue{}};
  std::unique_ptr<QuestProgression> progression;
  int snapshots = 0;
};

// With no quest running the level still reads as 1, not 0, and a level ID that has no entry gives
// 0 stars instead of failing.
TEST_F(QuestProgressionTest, ANewPlayerHasTheFirstQuestNextAndNoQuestRunning) {
  EXPECT_EQ(progression->NextQuestNumber(), 1);
  EXPECT_EQ(progression->NextQuestConfig(), &Quest(0));
  EXPECT_FALSE(progression->IsInQuest());
  EXPECT_EQ(progression->GetCurrentQuestConfig(), nullptr);
  EXPECT_EQ(progression->CurrentLevelInQuest(), 1);
  EXPECT_EQ(progression->GetStarsForQuestLevel(&Quest(1), "lc-none", 1), 0);
}

// The quest already stands in the history, so this start is a replay. It must reset the counters
// of the run but take over the star table of the completed entry.
TEST_F(QuestProgressionTest, StartingAQuestOpensItsFirstLevelAndReplayingSharesTheCompletedStars) {
  auto completed = std::make_shared<CompletedQuestData>();
  completed->QuestID = Quest(0).ID;
  (*completed->LevelStars)["quest-1-1"] = 2;
  History().QuestHistory[Quest(0).ID] = completed;
  // Leftovers from before the start. Both must read 0 afterwards, or the new run would begin with
  // 5 bricks and 40 points.
  progression->AddBricksBrokenFromQuest(5);
  progression->SetCurrentQuestLevelPoints(40);

  progression->QuestStarted(Quest(0));

  EXPECT_TRUE(General().InQuest);
  EXPECT_EQ(General().LastStartedQuestID, Quest(0).ID);
  EXPECT_EQ(Progress().CurrentLevel, 1);
  EXPECT_EQ(Progress().CurrentBattle, 1);
  EXPECT_EQ(progression->BricksBrokenFromQuest(), 0);
  EXPECT_EQ(progression->CurrentQuestLevelPoints(), 0);
  EXPECT_EQ(progression->GetCurrentQuestConfig(), &Quest(0));
  // One table: a star set in the replay shows in the history entry at once.
  (*Progress().LevelStars)["quest-1-2"] = 3;
  // Read through the history entry although the star was set through the progress record. It
  // passes only if both hold the same table, so a copy made at the start would fail here.
  EXPECT_EQ(completed->LevelStars->at("quest-1-2"), 3);
}

// Each case replays level 1 with a different earlier result, and the better of the two results has
// to stay. The reward key is then followed through repeated wins, a claim and one more win.
TEST_F(QuestProgressionTest, WinningALevelKeepsTheBetterStarsAndFilesTheRewardOnce) {
  // The points come from the level's own thresholds, so the cases hold when the config is
  // rebalanced.
  const QuestLevelData& level1 = Quest(0).QuestLevelData[0];
  struct Case {
    int earlierStars;
    int points;
    int expected;
  };
  const Case cases[] = {
      {-1, level1.PointsForStar2, 2},  // no entry yet
      {3, level1.PointsForStar1, 3},   // fewer points keep the earlier stars
      {1, level1.PointsForStar3, 3},   // more points raise them
      {2, level1.PointsForStar2, 2},   // equal stays
  };
  for (const auto& c : cases) {
    progression->QuestStarted(Quest(0));
    // A value of -1 writes nothing, which leaves the table as the start made it. That is why this
    // case comes first, before any win has filed stars for the level.
    if (c.earlierStars >= 0) (*Progress().LevelStars)["quest-1-1"] = c.earlierStars;
    WinLevel(Quest(0), c.points);
    EXPECT_EQ(Progress().LevelStars->at("quest-1-1"), c.expected) << "points " << c.points;
    EXPECT_EQ(Progress().CurrentLevel, 2);
    EXPECT_EQ(Progress().QuestGenerationData.Seed, 77);
    EXPECT_EQ(Active().FurthestLevelReachedInCurrentQuest, 2);
  }
  // Four wins of the same level leave one key in the set. The key is the quest's ID, a dash and
  // the level number counted from 1.
  EXPECT_EQ(General().ClaimableLevelRewards, TextSet({"quest-1-1"}));
  progression->SetLevelRewardClaimed(&Quest(0), 1);
  progression->QuestStarted(Quest(0));
  // The win after the claim must not file the key again, or the reward could be collected once per
  // replay.
  WinLevel(Quest(0), 0);
  EXPECT_TRUE(General().ClaimableLevelRewards.empty()) << "a claimed reward is not claimable again";
}

// Bricks and resources are counted in the progression during a battle, and this checks that
// winning the battle brings the active record up to date with them.
TEST_F(QuestProgressionTest, ABattleWonCopiesTheQuestCountersIntoTheActiveRecord) {
  progression->QuestStarted(Quest(0));
  progression->AddBricksBrokenFromQuest(12);
  // An entry the progression never counted. The size check below shows that the record's map is
  // replaced as a whole; merging would leave this 9 beside the wood.
  Active().ResourceEarnedFromQuest["stale"] = 9;
  ResourceConfig plain;
  plain.UniqueID = "wood";
  plain.ResourceConfigType = ResourceConfig::ResourceType::Currency;
  plain.CurrencyType = CurrencyType::None;
  progression->AddResourceItemAwardedFromQuest(plain);
  // Each call counts one item, so two awards of the same resource must end as a single entry with
  // the value 2.
  progression->AddResourceItemAwardedFromQuest(plain);

  progression->QuestBattleComplete();

  EXPECT_EQ(Progress().CurrentBattle, 2);
  EXPECT_EQ(Progress().BattlesCompleteInLevel, 1);
  EXPECT_EQ(Active().BricksBrokenInQuest, 12);
  ASSERT_EQ(Active().ResourceEarnedFromQuest.size(), 1u);
  EXPECT_EQ(Active().ResourceEarnedFromQuest.at("wood"), 2);
}

// Completing moves the run from the active record to the history, and the questions about stars,
// reached levels and the next quest are answered from there.
TEST_F(QuestProgressionTest, FinishingAQuestRecordsItAndMakesTheNextOneNext) {
  progression->QuestStarted(Quest(0));
  WinLevel(Quest(0), Quest(0).QuestLevelData[0].PointsForStar1);
  // Kept before completing, because the progress record is dropped by it. The later comparison is
  // between pointers, so the history must take over this very table and not an equal copy.
  auto stars = Progress().LevelStars;

  progression->QuestComplete();

  ASSERT_TRUE(History().QuestHistory.count(Quest(0).ID) > 0);
  EXPECT_EQ(History().QuestHistory.at(Quest(0).ID)->LevelStars, stars);
  EXPECT_FALSE(General().InQuest);
  EXPECT_EQ(Active().QuestProgressData, nullptr);
  EXPECT_EQ(progression->NextQuestNumber(), 2);
  EXPECT_EQ(progression->NextQuestConfig(), &Quest(1));
  EXPECT_TRUE(progression->IsQuestComplete(&Quest(0)));
  // Only level 1 was won here. Level 5 counts as reached because the quest as a whole is complete.
  EXPECT_TRUE(progression->HasPlayerReachedQuestLevel(&Quest(0), 5));
  EXPECT_EQ(progression->GetStarsForQuestLevel(&Quest(0), Quest(0).QuestLevelData[0].ID, 1), 1);
}

// Quest(1) is in the history but Quest(0) is not. The result is 2, the position of the furthest
// entry counted from 1, where counting the entries would give 1.
TEST_F(QuestProgressionTest, TheFurthestQuestCountsPastAGapInTheHistory) {
  History().QuestHistory[Quest(1).ID] = std::make_shared<CompletedQuestData>();
  // The entry was put into the record directly, so the index has to be worked out again before it
  // is read.
  progression->CalculateFurthestQuestIndex();
  EXPECT_EQ(progression->FurthestQuestCompleteNumber(), 2);
  EXPECT_EQ(progression->NextQuestConfig(), nullptr);
}

// The data object is built but never loaded. Init and the count have to cope with that and answer
// 0. The links for the game config and the snapshot are left unset, as this path is expected to do
// without them.
TEST_F(QuestProgressionTest, BeforeThePlayersDataIsReadNoQuestCountsAsComplete) {
  ClientPlayerData unread{ClientPlayerData::QuestCatalogue{}};
  QuestProgression::Links links;
  links.playerData = &unread;
  links.quests = [] { return ConfigFinder::Instance()->AllQuestsConfig(); };
  QuestProgression early(links);
  early.Init();
  EXPECT_EQ(early.FurthestQuestCompleteNumber(), 0);
}

// Follows one checkpoint from being reached to being claimed and reached again, and keeps apart
// the two positions stored for a quest: the furthest checkpoint and the current one.
TEST_F(QuestProgressionTest, CheckpointRewardsBecomeClaimableOnceAndNeverAfterTheyWereClaimed) {
  progression->AddBricksBrokenFromQuest(4);
  progression->SetCheckpointReachedForQuest(Quest(0), 2);
  progression->SetCheckpointReachedForQuest(Quest(0), 2);
  EXPECT_EQ(General().ClaimableCheckpointRewards, TextSet({"quest-1-2"}));
  // The 4 bricks come from the running counter, so reaching a checkpoint also records how far the
  // count stood.
  EXPECT_EQ(History().QuestCheckpointsReached.at(Quest(0).ID).BricksBroken, 4);
  // Going back to checkpoint 1 after 2 moves the current position to 1 while the furthest stays at
  // 2.
  progression->SetCheckpointReachedForQuest(Quest(0), 1);
  EXPECT_EQ(progression->GetFurthestCheckpointReachedForQuest(&Quest(0)), 2) << "the furthest is kept";
  EXPECT_EQ(progression->GetCurrentCheckpointReachedForQuest(&Quest(0))->CheckpointNumber, 1);

  progression->SetCheckpointRewardClaimed(&Quest(0), 2);
  EXPECT_TRUE(progression->HasClaimedRewardForCheckpoint(&Quest(0), 2));
  // Reached again after the claim. The claimed set must win over the new arrival, or the reward
  // could be taken twice.
  progression->SetCheckpointReachedForQuest(Quest(0), 2);
  EXPECT_FALSE(progression->CanClaimRewardForCheckpoint(&Quest(0), 2));
  // The level set is a different set with the same key text.
  EXPECT_FALSE(progression->CanClaimRewardForLevel(&Quest(0), 2));
}

// The first two calls claim rewards that were never made claimable. Level 1 then goes the proper
// way, claimable and then claimed, and the attempt to make it claimable again is refused. The call
// with a null quest must leave the sets alone, so quest-1-1 is the only key left at the end.
TEST_F(QuestProgressionTest, ClaimingWhatIsNotClaimableIsReportedAndChangesNothing) {
  progression->SetLevelRewardClaimed(&Quest(0), 3);
  progression->SetCheckpointRewardClaimed(&Quest(0), 1);
  progression->SetCanClaimRewardForLevel(&Quest(0), 1);
  progression->SetLevelRewardClaimed(&Quest(0), 1);
  progression->SetCanClaimRewardForLevel(&Quest(0), 1);
  progression->SetLevelRewardClaimed(nullptr, 1);

  EXPECT_TRUE(harness.log().Contains("Trying to claim reward for quest 'quest-1' level '3', but it is not claimable"));
  EXPECT_TRUE(
      harness.log().Contains("Trying to claim reward for quest 'quest-1' checkpoint '1', but it is not claimable"));
  EXPECT_TRUE(harness.log().Contains("Cant set level reward to be claimed as it has already been claimed"));
  EXPECT_EQ(General().ClaimedLevelRewards, TextSet({"quest-1-1"}));
  EXPECT_TRUE(General().ClaimableLevelRewards.empty());
  EXPECT_TRUE(General().ClaimedCheckpointRewards.empty());
}

TEST_F(QuestProgressionTest, TheViewedQuestIndexStaysWithinTheCatalogue) {
  // The size is cast before 1 is subtracted, so last is a signed value like the stored index it is
  // compared with.
  const int last = static_cast<int>(Quests().QuestConfigs.size()) - 1;
  // Too low goes to 0, too high goes to the last quest, and a valid index is kept. With two quests
  // last is 1, so a stored 5 is read as 1. Only the first element names std::pair; the others take
  // their type from it, so it has to stay spelled out.
  for (auto [stored, expected] : {std::pair{-3, 0}, {1, 1}, {last + 4, last}}) {
    General().QuestViewingIndex = stored;
    EXPECT_EQ(progression->ViewedQuestIndex(), expected) << stored;
  }
}

// The parts hash alone decides. When it matches the saved one, both saved hashes stay, even if the
// level's rand hash is new; when it differs, both are replaced together.
TEST_F(QuestProgressionTest, AGeneratedLevelReplacesTheSavedHashesOnlyWhenItsPartsDiffer) {
  progression->QuestStarted(Quest(0));
  FixedLevel level;
  progression->QuestLevelGenerated(level);
  EXPECT_EQ(Progress().SavedGeneratedPartsHash, "parts-a");
  EXPECT_EQ(Progress().SavedGeneratedRandHash, "rand-a");

  level.rand = "rand-b";
  progression->QuestLevelGenerated(level);
  EXPECT_EQ(Progress().SavedGeneratedRandHash, "rand-a") << "same parts keep the saved hashes";
  level.parts = "parts-b";
  progression->QuestLevelGenerated(level);
  EXPECT_EQ(Progress().SavedGeneratedPartsHash, "parts-b");
  EXPECT_EQ(Progress().SavedGeneratedRandHash, "rand-b");
  // One snapshot for each of the three generated levels, including the one that left the saved
  // hashes as they were.
  EXPECT_EQ(snapshots, 3);
}

// Both ways out of an old-meta quest must clear the same things. Each round starts the quest
// again, because the round before dropped the progress record.
TEST_F(QuestProgressionTest, AbandoningOrFailingAnOldMetaQuestDropsItsProgress) {
  for (bool failed : {false, true}) {
    progression->QuestStarted(Quest(1));
    // Filled by hand so that the clearing can be seen: without these values the checks below would
    // pass on data that was empty all along.
    Active().CompletedLevelSections = {"1-0"};
    Active().NumberOfTimesRevivedDuringCurrentQuest = 2;
    failed ? progression->QuestFailed() : progression->QuestAbandoned();
    EXPECT_FALSE(General().InQuest);
    EXPECT_EQ(Active().QuestProgressData, nullptr);
    EXPECT_TRUE(Active().CompletedLevelSections.empty());
    EXPECT_EQ(Active().NumberOfTimesRevivedDuringCurrentQuest, 0);
  }
  // The abandoned round runs first, so the index it set must also survive the failed round that
  // follows.
  EXPECT_EQ(General().QuestViewingIndex, 1) << "abandoning shows the abandoned quest";
}

// A win takes 2 off the reduction but stops at 0, so 3 becomes 1 and 1 becomes 0. A value already
// below zero is left alone: -2 stays -2, where a plain clamp would lift it to 0. A failure takes 2
// off with no floor.
TEST_F(QuestProgressionTest, NewMetaLevelsLowerTheBallCardReductionButNeverBelowZeroWhileFailingMay) {
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  // Proves that the config sees the cohort. Without it the test could run on the old-meta rules
  // and fail in ways that are hard to read.
  ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
  for (auto [before, after] : {std::pair{3, 1}, {1, 0}, {0, 0}, {-2, -2}}) {
    General().BallCardDiffucultyReduction = before;
    progression->QuestLevelStartedNewMeta(Quest(0), 1);
    // A fresh record for each round, so nothing from the previous win carries over.
    Active().QuestProgressData = std::make_shared<QuestProgressData>();
    // Read after the start and before the win, so the check is that a win adds exactly one,
    // whatever number the player stands at.
    const int levelNumber = General().CurrentQuestLevelNumber;
    WinLevel(Quest(0), 0);
    EXPECT_EQ(General().BallCardDiffucultyReduction, after) << before;
    EXPECT_EQ(General().CurrentQuestLevelNumber, levelNumber + 1);
    EXPECT_FALSE(General().InQuest);
  }
  General().BallCardDiffucultyReduction = 1;
  progression->QuestLevelStartedNewMeta(Quest(0), 1);
  progression->QuestFailed();
  // From 1 down to -1: the failure passes through zero, unlike the wins above.
  EXPECT_EQ(General().BallCardDiffucultyReduction, -1);
  EXPECT_EQ(General().CharacterHealth, 100);
  EXPECT_NE(Active().QuestProgressData, nullptr) << "the new meta keeps its progress record";
}

// A key ending in -0 is what marks a quest as counted from zero. Then the keys of that quest move
// up by one in the claimable set, the claimed set and the star table alike. Quest 2 has no such
// key and stays, and other-0x is not a level key at all.
TEST_F(QuestProgressionTest, AnOlderSavesKeysCountedFromZeroMoveUpOneOnceAndOtherQuestsStay) {
  const std::string q0 = Quest(0).ID, q1 = Quest(1).ID;
  General().ClaimableLevelRewards = TextSet{q0 + "-0", q0 + "-1", q1 + "-1", "other-0x"};
  // This set has no -0 key of its own, yet its key must move to -3, because the sign was found in
  // another set of the same save.
  General().ClaimedLevelRewards = TextSet{q0 + "-2"};
  Active().QuestProgressData = std::make_shared<QuestProgressData>();
  Progress().LevelStars = std::make_shared<TextMap<int>>();
  (*Progress().LevelStars)[q0 + "-0"] = 3;
  (*Progress().LevelStars)[q0 + "-1"] = 2;
  // One quest was renumbered, so the result is 1; 0 means that nothing had to move.
  EXPECT_EQ(progression->RenumberLevelKeysCountedFromZero(), 1);
  EXPECT_EQ(General().ClaimableLevelRewards, (TextSet{q0 + "-1", q0 + "-2", q1 + "-1", "other-0x"}));
  EXPECT_EQ(General().ClaimedLevelRewards, (TextSet{q0 + "-3"}));
  EXPECT_EQ(Progress().LevelStars->at(q0 + "-1"), 3);
  // The 2 stars of the old -1 key arrive at -2 while the 3 stars of -0 take its place at -1.
  // Renaming upwards from the lowest key within one table would overwrite the 2 before it had
  // moved.
  EXPECT_EQ(Progress().LevelStars->at(q0 + "-2"), 2);
  EXPECT_EQ(Progress().LevelStars->count(q0 + "-0"), 0u);
  // Read again (the next start-up): nothing counts from 0 any more, nothing moves.
  EXPECT_EQ(progression->RenumberLevelKeysCountedFromZero(), 0);
  EXPECT_EQ(General().ClaimableLevelRewards, (TextSet{q0 + "-1", q0 + "-2", q1 + "-1", "other-0x"}));
  // A save with no such key is left as it is.
  General().ClaimableLevelRewards = TextSet{q1 + "-1", q1 + "-2"};
  EXPECT_EQ(progression->RenumberLevelKeysCountedFromZero(), 0);
  EXPECT_EQ(General().ClaimableLevelRewards, (TextSet{q1 + "-1", q1 + "-2"}));
}

// Guards the level numbering of the new meta: the first level has to be filed under 1 in the
// rewards, the stars and both level counters, never under 0.
TEST_F(QuestProgressionTest, ANewMetaRunsFirstLevelFilesItsRewardAndStarsAsLevelOne) {
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
  QuestConfig& quest = Quest(0);
  ASSERT_NE(quest.GetLevelDataForLevel(1), nullptr);
  progression->QuestLevelStartedNewMeta(quest, 1);
  // The record as the game controller begins a level run.
  auto record = std::make_shared<QuestProgressData>();
  record->QuestID = quest.ID;
  record->CurrentLevel = 1;
  record->CurrentBattle = 1;
  // The win files stars and the next level in this record, so it has to be in place before
  // WinLevel is called.
  progression->SetQuestProgressData(record);
  WinLevel(quest, 1000000);
  EXPECT_TRUE(General().ClaimableLevelRewards.Contains(quest.QuestLevelKey(1)));
  // Checked together with the key for level 1, so that a reward filed under the wrong number and
  // one filed twice both show up.
  EXPECT_FALSE(General().ClaimableLevelRewards.Contains(quest.QuestLevelKey(0)));
  EXPECT_TRUE(progression->CanClaimRewardForLevel(&quest, 1));
  EXPECT_EQ(progression->LevelRewardsClaimableCount(), 1);
  ASSERT_NE(Progress().LevelStars, nullptr);
  EXPECT_GT(Progress().LevelStars->count(quest.QuestLevelKey(1)), 0u);
  EXPECT_EQ(Progress().LevelStars->count(quest.QuestLevelKey(0)), 0u);
  EXPECT_EQ(General().CurrentQuestLevelNumber, 2);
  // The level number is kept in the general data and in the progress record, and a win has to move
  // both to 2.
  EXPECT_EQ(Progress().CurrentLevel, 2);
}

}  // namespace
}  // namespace Quenzo
