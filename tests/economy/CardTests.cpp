/*
 * Checks how cards are owned, equipped, unlocked and levelled, and how packs are filled, counted
 * and opened. The card, pack, currency and store services of a run share one player data object,
 * so a grant made through one is read back through another. A test fetches a live record by id,
 * sets its fields to reach a state, calls the service and reads the same record again. Restart
 * discards the run and loads a new one from the test's file, so records must be fetched again
 * after it. Card configs belong to a singleton and outlive a run.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "economy/EconomyRun.h"

namespace Quenzo::economy_test {
namespace {

using Cards = EconomyTest;

// The result is the catalogue's own object and not a copy, so a write through it also changes what
// the card service sees. The unlock test below depends on this.
std::shared_ptr<CardConfig> CardCfg(const std::string& id) {
  return ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID(id);
}

TEST_F(Cards, ANewSaveHasARecordPerCardTheDefaultsOwnedAndEquipped) {
  const auto* catalogue = ConfigFinder::Instance()->AllCardsConfig();
  EXPECT_EQ(run->cards->AllAvailableCardData().size(), catalogue->AllCards().size());
  for (const auto& record : run->cards->AllAvailableCardData()) {
    EXPECT_EQ(record->CardLevel, 1);
    EXPECT_EQ(record->BoosterQuantityForLevelOwned, 0);
  }
  const auto equipped = run->cards->EquippedCardData();
  ASSERT_NE(equipped.EquippedArmourCardData, nullptr) << harness.log().Dump();
  ASSERT_NE(equipped.EquippedBallCardData, nullptr);
  ASSERT_NE(equipped.EquippedSkillCardData, nullptr);
  EXPECT_EQ(equipped.EquippedArmourCardData->CardConfigUniqueID, catalogue->DefaultArmourCardConfig()->UniqueID);
  EXPECT_EQ(equipped.EquippedBallCardData->CardConfigUniqueID, catalogue->DefaultBallCardConfig()->UniqueID);
  // A sidekick takes none of the three slots, so the default one can only be checked through its
  // Owned flag.
  EXPECT_TRUE(run->cards->GetDataForCard(catalogue->DefaultSidekickCardConfig()->UniqueID)->Owned);
}

TEST_F(Cards, FiveCopiesOfAnUnownedCardOwnItWithFourBoostersAndNoteItOnce) {
  auto fire = run->cards->GetDataForCard("ballcard-fire");
  // Quest 1 unlocks the cards available from it; take one back to unowned for the test.
  fire->Owned = false;
  fire->BoosterQuantityForLevelOwned = 0;
  // A reference into this run's data: it dies with the run, so it is read only before the Restart
  // below.
  auto& unseen = run->data.PlayerGeneralData()->NewCardIDsNotSeenInArmory;
  unseen.clear();
  // The first copy pays for ownership and the rest become boosters: 5 - 1 = 4. On the second gift
  // the card is already owned, so all five count: 4 + 5 = 9.
  run->cards->GiveCardQuantityToPlayer({CardCfg("ballcard-fire"), 5});
  EXPECT_TRUE(fire->Owned);
  EXPECT_EQ(fire->BoosterQuantityForLevelOwned, 4);
  run->cards->GiveCardQuantityToPlayer({CardCfg("ballcard-fire"), 5});
  EXPECT_EQ(fire->BoosterQuantityForLevelOwned, 9);
  EXPECT_EQ(std::count(unseen.begin(), unseen.end(), "ballcard-fire"), 1);
  EXPECT_EQ(run->cards->EquippedBallCard()->CardConfigUniqueID, "ballcard-standard")
      << "an unowned card does not replace an equipped one";
  // No save is requested by hand, so the 9 boosters must already have reached the file through the
  // gift itself.
  Restart();
  EXPECT_EQ(run->cards->GetDataForCard("ballcard-fire")->BoosterQuantityForLevelOwned, 9);
}

TEST_F(Cards, AnOwnedCardIsEquippedInItsOwnSlotOnlyAndASidekickCardInNone) {
  struct Case {
    const char* id;
    const char* slot;  // "armour", "ball", "skill" or "" for none
  };
  const Case cases[] = {{"armourcard-iron", "armour"},
                        {"ballcard-fire", "ball"},
                        {"splitter-ball-v2", "skill"},
                        {"sidekickcard-owl", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Taken afresh for each case because the equips pile up: by the skill case the armour slot
    // holds armourcard-iron and the ball slot ballcard-fire.
    const auto before = run->cards->EquippedCardData();
    auto record = run->cards->GetDataForCard(c.id);
    ASSERT_NE(record, nullptr);
    record->Owned = true;
    run->cards->SelectedCardDataToEquip(record);
    const auto after = run->cards->EquippedCardData();
    const std::string slot = c.slot;
    // An empty slot counts as not holding the card.
    auto holds = [&](const std::shared_ptr<CardData>& data) { return data && data->CardConfigUniqueID == c.id; };
    EXPECT_EQ(holds(after.EquippedArmourCardData), slot == "armour");
    EXPECT_EQ(holds(after.EquippedBallCardData), slot == "ball");
    EXPECT_EQ(holds(after.EquippedSkillCardData), slot == "skill");
    EXPECT_EQ(run->cards->IsEquipped(CardCfg(c.id).get()), !slot.empty());
    // The other slots keep what they held.
    if (slot != "armour") {
      EXPECT_EQ(after.EquippedArmourCardData, before.EquippedArmourCardData);
    }
    if (slot != "ball") {
      EXPECT_EQ(after.EquippedBallCardData, before.EquippedBallCardData);
    }
    if (slot != "skill") {
      EXPECT_EQ(after.EquippedSkillCardData, before.EquippedSkillCardData);
    }
  }
}

// The default ball card starts owned with 0 boosters, so no copy goes to ownership and a single
// grant shows as 1.
TEST_F(Cards, AGrantOfAnOwnedCardAddsExactlyOneBooster) {
  auto standard = run->cards->GetDataForCard("ballcard-standard");
  run->cards->GrantCardToPlayer(*CardCfg("ballcard-standard"));
  EXPECT_EQ(standard->BoosterQuantityForLevelOwned, 1);
}

TEST_F(Cards, TheUnlockGatesFollowQuestAndLevel) {
  // A card from quest 3 on, at level 4 of quest 3.
  auto gated = CardCfg("armourcard-iron");
  // A copy of the shared config's requirements, since the edits below would otherwise last for
  // later tests in the same process.
  auto saved = gated->CardRequirementParameters;
  gated->CardRequirementParameters.AvailableFromQuest = 3;
  gated->CardRequirementParameters.UnlockedAtQuestLevel = true;
  gated->CardRequirementParameters.QuestLevelUnlocked = 4;
  auto record = run->cards->GetDataForCard("armourcard-iron");
  struct Case {
    int quest, level;
    bool unlocked;
  };
  // The level counts only within the quest that sets it. Quest 2 is too early even at level 9, 3/3
  // is one level short, 3/4 meets the gate, and 4/1 passes because the quest is already beyond 3.
  for (const Case& c : {Case{2, 9, false}, Case{3, 3, false}, Case{3, 4, true}, Case{4, 1, true}}) {
    // Without this reset the unlock from 3/4 would still stand when the next case runs.
    record->Owned = false;
    run->cards->CheckCardUnlockProgress(c.quest, c.level);
    EXPECT_EQ(record->Owned, c.unlocked) << "quest " << c.quest << " level " << c.level;
  }
  // The checks above use EXPECT, which does not leave the test on failure, so a failed case still
  // gets to this restore.
  gated->CardRequirementParameters = saved;
}

TEST_F(Cards, ALevelUpSpendsTheBoostersAndCoinsOfTheCardsLevel) {
  auto standard = run->cards->GetDataForCard("ballcard-standard");
  standard->BoosterQuantityForLevelOwned = 4;
  run->currency->AwardCurrencyInstant(CurrencyType::SC, 150);
  // Level 1 costs all 4 boosters and 100 coins, which leaves 150 - 100 = 50.
  EXPECT_TRUE(run->cards->LevelUpCardData(*standard, true));
  EXPECT_EQ(standard->CardLevel, 2);
  EXPECT_EQ(standard->BoosterQuantityForLevelOwned, 0);
  EXPECT_EQ(run->currency->SoftCurrency(), 50);
  EXPECT_EQ(run->data.PlayerGeneralData()->BallCardDiffucultyReduction, 2) << "0 goes to 2";
  // Level 2 needs 6 boosters and 200 coins: too few coins refuses the whole level-up.
  standard->BoosterQuantityForLevelOwned = 6;
  // The 6 boosters would be enough, but 50 coins do not cover 200. The refusal must come before
  // anything is taken, so the boosters stay at 6.
  EXPECT_FALSE(run->cards->LevelUpCardData(*standard, true));
  EXPECT_EQ(standard->CardLevel, 2);
  EXPECT_EQ(standard->BoosterQuantityForLevelOwned, 6);
  // Paid by a video: nothing spent.
  EXPECT_TRUE(run->cards->LevelUpCardData(*standard, false));
  EXPECT_EQ(standard->CardLevel, 3);
  EXPECT_EQ(run->currency->SoftCurrency(), 50);
  EXPECT_EQ(run->data.PlayerGeneralData()->BallCardDiffucultyReduction, 3);
  Restart();
  EXPECT_EQ(run->cards->GetDataForCard("ballcard-standard")->CardLevel, 3);
  EXPECT_EQ(run->currency->SoftCurrency(), 50);
}

TEST(CardPackReward, TheLevelsThatEarnAPack) {
  struct Case {
    int overall, inQuest;
    bool pack;
  };
  // Both numbers matter: overall 1 earns a pack at in-quest 5 but not at 4, and in-quest 2 earns
  // one at overall 3 but not at 7.
  for (const Case& c :
       {Case{0, 1, false}, Case{1, 4, false}, Case{1, 5, true}, Case{2, 1, true}, Case{3, 2, true}, Case{7, 2, false}})
    EXPECT_EQ(CardService::HasCardPackRewardForLevel(2, c.overall, c.inQuest), c.pack) << c.overall << "/" << c.inQuest;
}

TEST(CardPackShares, APaidPackIsSplitLargestFirst) {
  using V = std::vector<int>;
  EXPECT_EQ(CardPackService::SplitShares(15, 2), (V{8, 7}));
  // The remainder is handed out one by one from the front: 15 / 4 is 3 with 3 left over, so the
  // first three shares get 4 and the last 3. The shares add up to the total again.
  EXPECT_EQ(CardPackService::SplitShares(15, 4), (V{4, 4, 4, 3}));
  EXPECT_EQ(CardPackService::SplitShares(50, 3), (V{17, 17, 16}));
  EXPECT_EQ(CardPackService::SplitShares(50, 4), (V{13, 13, 12, 12}));
  EXPECT_EQ(CardPackService::SplitShares(200, 3), (V{67, 67, 66}));
  EXPECT_EQ(CardPackService::SplitShares(200, 5), (V{40, 40, 40, 40, 40}));
}

using Packs = EconomyTest;

TEST_F(Packs, APaidPackHoldsDistinctOwnedCardsAndGivesTheSharesOfEmptySlotsToThem) {
  // Only owned cards can enter a paid pack, so leaving two owned caps it at two cards.
  for (const auto& record : run->cards->AllAvailableCardData()) record->Owned = false;
  run->cards->GetDataForCard("ballcard-standard")->Owned = true;
  run->cards->GetDataForCard("skillcard-arrow")->Owned = true;
  run->packs->SetSlotCountDraw([](int lo, int) { return lo + 1; });  // 3 slots for 2 cards
  run->packs->SetShuffleSeedSource([] { return 7u; });
  const CardPackData pack = run->packs->GetBoosterCardPack(KelvaPackTier::Standard);
  ASSERT_EQ(pack.Cards.size(), 2u);
  EXPECT_NE(pack.Cards[0].CardConfig, pack.Cards[1].CardConfig);
  // The third slot finds no card left, so the 15 copies are split over two slots as 8 + 7 and none
  // are lost.
  EXPECT_EQ(pack.Cards[0].Quantity, 8);
  EXPECT_EQ(pack.Cards[1].Quantity, 7);
  // Opened, the pack delivers its whole count to the two cards.
  auto copies = [&] {
    return run->cards->GetDataForCard("ballcard-standard")->BoosterQuantityForLevelOwned +
           run->cards->GetDataForCard("skillcard-arrow")->BoosterQuantityForLevelOwned;
  };
  const int before = copies();
  // OpenCardPack takes one off this count, so a pack is added first. It is not given the pack
  // inspected above, which is why only the total of 15 is compared.
  run->packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  run->packs->OpenCardPack(KelvaPackTier::Standard, false, nullptr);
  EXPECT_EQ(copies() - before, 15);
  EXPECT_EQ(run->packs->StandardCardPacksLeftToOpen(), 0);
}

TEST_F(Packs, AFreePackGivesEachCardThreeToNineCopies) {
  run->packs->SetSlotCountDraw([](int, int hi) { return hi - 1; });
  for (int i = 0; i < 20; ++i) {
    const CardPackData pack = run->packs->GetBoosterCardPack(KelvaPackTier::Free);
    // Cards are told apart by config address, so a card drawn twice would leave the set smaller
    // than the number of slots.
    std::set<const CardConfig*> distinct;
    for (const auto& slot : pack.Cards) {
      EXPECT_GE(slot.Quantity, 3);
      EXPECT_LE(slot.Quantity, 9);
      distinct.insert(slot.CardConfig.get());
    }
    EXPECT_EQ(distinct.size(), pack.Cards.size());
  }
}

TEST_F(Packs, AWaitingPackIsSavedUntilOpenedAndAnUncountedPackTakesNothing) {
  run->packs->AddWaitingCardPack();
  Restart();
  EXPECT_EQ(run->packs->WaitingCardPacks(), 1);
  // Summed before either pack is opened, so the comparison at the end spans both openings.
  const int boostersBefore = [&] {
    int n = 0;
    for (const auto& r : run->cards->AllAvailableCardData()) n += r->BoosterQuantityForLevelOwned;
    return n;
  }();
  run->packs->OpenCardPack(KelvaPackTier::Free, false, nullptr, false);
  EXPECT_EQ(run->packs->WaitingCardPacks(), 1) << "a video's pack was never counted";
  EXPECT_TRUE(run->packs->OpenWaitingCardPack());
  EXPECT_EQ(run->packs->WaitingCardPacks(), 0);
  // With the count at 0 the call reports false and opens nothing.
  EXPECT_FALSE(run->packs->OpenWaitingCardPack());
  // Reading the file back shows that the opening was saved too; otherwise the same pack would be
  // waiting again after a launch.
  Restart();
  EXPECT_EQ(run->packs->WaitingCardPacks(), 0);
  int boostersAfter = 0;
  for (const auto& r : run->cards->AllAvailableCardData()) boostersAfter += r->BoosterQuantityForLevelOwned;
  EXPECT_GT(boostersAfter, boostersBefore);
}

TEST_F(Packs, ABoughtBestBoosterQueuesFiftyPacksAndTheStoreOpensThemAll) {
  run->store->ProcessItem(*run->Item("kelva_card_pack_best"));
  EXPECT_EQ(run->packs->BestCardPacksLeftToOpen(), 50);
  // Queued after the fifty Best packs yet expected to open first, which shows that the store goes
  // by tier and not by the order of queuing.
  run->packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  std::vector<KelvaPackTier> order;
  auto connection = run->packs->OnCardPackOpened.Subscribe(
      [&](KelvaPackTier tier, const CardPackData&, bool) { order.push_back(tier); });
  run->store->OpenRemainingCardPacks();
  // 50 + 1 packs. This is an ASSERT because front and back must not be called on an empty vector.
  ASSERT_EQ(order.size(), 51u);
  EXPECT_EQ(order.front(), KelvaPackTier::Standard);
  EXPECT_EQ(order.back(), KelvaPackTier::Best);
  EXPECT_EQ(run->packs->TotalCardPacksLeftToOpen(), 0);
}

}  // namespace
}  // namespace Quenzo::economy_test
