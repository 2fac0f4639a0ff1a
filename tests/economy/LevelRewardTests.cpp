/*
 * Marks levels of quest 0 as claimable, claims them through the level reward track, and checks the
 * balances, equipment, packs and claim marks that follow. The track is built anew for each call,
 * so whatever links one call to the next is state held outside it, such as the quest progression
 * the tests set up first. The checkpoint test needs no economy run, because it hands its own quest
 * to a static function.
 */
#include <gtest/gtest.h>

#include "config/AllQuestsConfig.h"
#include "config/QuestConfig.h"
#include "economy/EconomyRun.h"
#include "economy/GrantCommit.h"
#include "economy/LevelRewardTrack.h"
#include "progression/QuestProgression.h"

namespace Quenzo::economy_test {
namespace {

class LevelRewards : public EconomyTest {
 protected:
  QuestConfig* Quest(int index) { return ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(index); }
  // Looked up through the run at each call, so a test can go on using it after Restart().
  QuestProgression& Progress() { return *run->progression->QuestProgression(); }
};

TEST_F(LevelRewards, TwoClaimableRewardsComeFirstThenTheNextUnreachedLevels) {
  Progress().SetCanClaimRewardForLevel(Quest(0), 1);
  Progress().SetCanClaimRewardForLevel(Quest(0), 2);
  const auto entries = LevelRewardTrack().Fill();
  ASSERT_EQ(entries.size(), 4u) << "two claimable and the look-ahead up to four";
  EXPECT_TRUE(entries[0].Claimable);
  EXPECT_EQ(entries[0].Number, 1);
  EXPECT_TRUE(entries[1].Claimable);
  EXPECT_EQ(entries[1].Number, 2);
  EXPECT_FALSE(entries[2].Claimable);
  EXPECT_FALSE(entries[3].Claimable);
  ASSERT_FALSE(entries[0].Rewards.empty());
  EXPECT_EQ(entries[0].Rewards[0]->StoreItemUniqueID, "reward-runes-200");
}

TEST_F(LevelRewards, AClaimGrantsAndMarksInOneCommitAndCannotBeRepeated) {
  Progress().SetCanClaimRewardForLevel(Quest(0), 1);
  const auto entries = LevelRewardTrack().Fill();
  ASSERT_FALSE(entries.empty());
  // Read after the level is marked claimable, so the difference below counts just the commits made
  // by the claim.
  const int commits = GrantCommits::Count();
  EXPECT_TRUE(LevelRewardTrack().Claim(entries[0]));
  EXPECT_EQ(GrantCommits::Count() - commits, 1);
  // This entry was filled before the first claim, so the refusal must rest on current progress and
  // not on what the entry says.
  EXPECT_FALSE(LevelRewardTrack().Claim(entries[0])) << "the same box claimed twice";
  EXPECT_EQ(run->currency->SoftCurrency(), 200);
  // The money and the claimed mark must come back together: 200 runes without the mark would let
  // ClaimAll() pay again and reach 400.
  Restart();
  EXPECT_EQ(run->currency->SoftCurrency(), 200);
  EXPECT_TRUE(Progress().HasClaimedRewardForLevel(Quest(0), 1));
  EXPECT_FALSE(Progress().CanClaimRewardForLevel(Quest(0), 1));
  EXPECT_EQ(LevelRewardTrack().ClaimAll(), 0);
  EXPECT_EQ(run->currency->SoftCurrency(), 200);
}

TEST_F(LevelRewards, ClaimAllTakesEveryClaimableRewardAndItsPacks) {
  for (int level = 1; level <= 5; ++level) Progress().SetCanClaimRewardForLevel(Quest(0), level);
  EXPECT_EQ(LevelRewardTrack().ClaimAll(), 5);
  // Level 1 pays 200 runes, as the single claim shows, so levels 2 to 5 bring the other 200
  // between them.
  EXPECT_EQ(run->currency->SoftCurrency(), 400);
  EXPECT_EQ(run->currency->HardCurrency(), 10);
  EXPECT_EQ(run->packs->MidCardPacksLeftToOpen(), 2);
  EXPECT_EQ(run->data.PlayerEquipmentData()->OwnedEquipment.size(), 2u) << "the level 2 helmet and the level 5 chest";
  EXPECT_EQ(Progress().LevelRewardsClaimableCount(), 0);
}

TEST(CheckpointRewards, ACheckpointRewardBecomesAStoreItemOfItsCurrencysCategory) {
  QuestConfig quest;
  auto rune = std::make_shared<ResourceConfig>();
  rune->UniqueID = "rune";
  rune->CurrencyType = CurrencyType::SC;
  auto key = std::make_shared<ResourceConfig>();
  key->UniqueID = "key";
  key->ResourceConfigType = ResourceConfig::ResourceType::EquipmentChestKey;
  // One checkpoint with two rewards. Checkpoints count from 1, so 1 finds this list and 2 lies
  // past the end and gives an empty result.
  quest.LevelRewardsPerCheckpoint = {{{rune, 250}, {key, 1}}};
  const auto items = LevelRewardTrack::CheckpointRewards(quest, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->StoreItemCategory, StoreItemCategory::SCItem);
  EXPECT_EQ(items[0]->ResourceQuantityData.Quantity, 250);
  // The key sets no currency type, so it falls into the general resource category, while the
  // rune's SC makes it an SCItem.
  EXPECT_EQ(items[1]->StoreItemCategory, StoreItemCategory::Resource);
  EXPECT_TRUE(LevelRewardTrack::CheckpointRewards(quest, 2).empty()) << "a checkpoint without a list";
}

}  // namespace
}  // namespace Quenzo::economy_test
