/*
 * Grants store items directly, without a purchase, and checks the balances, equipment and counters
 * they leave. The first tests call pure functions with hand-built items; the rest run ProcessItem
 * or ProcessEquipmentChest on a live economy run. Grants change the data in memory and a commit
 * writes it out, so many tests call Restart() and read everything again to prove that the commit
 * took place. Tests that count commits compare two readings of a running total.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/AllResourcesConfig.h"
#include "config/EquipmentConfig.h"
#include "economy/EconomyRun.h"
#include "economy/GrantCommit.h"
#include "engine/core/Random.h"

namespace Quenzo::economy_test {
namespace {

using engine::PlayerPrefs;

// The chances are fractions of 1, given in rising order of tier; Epic stands above Legendary here.
// The quantity is left alone, so tests that roll the chest set it themselves.
StoreItemConfig Chest(ItemTier tier, float uncommon, float rare, float legendary, float epic) {
  StoreItemConfig chest;
  chest.StoreItemUniqueID = "test-chest";
  chest.StoreItemCategory = StoreItemCategory::EquipmentChest;
  chest.StoreItemTier = tier;
  chest.UnCommonEquipmentPercentageChance = uncommon;
  chest.RareEquipmentPercentageChance = rare;
  chest.LegendaryEquipmentPercentageChance = legendary;
  chest.EpicEquipmentPercentageChance = epic;
  return chest;
}

TEST(StoreTierRoll, TheDrawIsTestedFromTheChestsTierDownwardCumulatively) {
  const StoreItemConfig epic = Chest(ItemTier::Epic, 0.3f, 0.2f, 0.1f, 0.05f);
  const StoreItemConfig uncommon = Chest(ItemTier::Uncommon, 0.3f, 0.2f, 0.1f, 0.05f);
  const StoreItemConfig common = Chest(ItemTier::Common, 0.3f, 0.2f, 0.1f, 0.05f);
  struct Case {
    const StoreItemConfig* chest;
    float v;
    ItemTier tier;
  };
  // Each chance already includes the tiers above it, so a tier begins just above 1 minus its own
  // chance: Epic above 0.95, Legendary above 0.9, Rare above 0.8, Uncommon above 0.7. If the
  // chances were added up, Rare would reach down to 0.65 and 0.75 could not be Uncommon. A draw
  // right on a threshold, such as 0.95 or 0.7, gets the lower tier. Tiers above the chest's own
  // are skipped, so 1.0 gives Uncommon in an Uncommon chest.
  for (const Case& c : {Case{&epic, 0.96f, ItemTier::Epic}, Case{&epic, 0.95f, ItemTier::Legendary},
                        Case{&epic, 0.91f, ItemTier::Legendary}, Case{&epic, 0.85f, ItemTier::Rare},
                        Case{&epic, 0.75f, ItemTier::Uncommon}, Case{&epic, 0.7f, ItemTier::Common},
                        Case{&epic, 0.0f, ItemTier::Common}, Case{&uncommon, 1.0f, ItemTier::Uncommon},
                        Case{&uncommon, 0.5f, ItemTier::Common}, Case{&common, 1.0f, ItemTier::Common}})
    EXPECT_EQ(StoreService::TierForDraw(*c.chest, c.v), c.tier) << EnumName(c.chest->StoreItemTier) << " " << c.v;
}

TEST(StoreQuantity, ADoublableQuantityIsScaledAndRoundedHalvesToEven) {
  StoreItemConfig item;
  item.ResourceQuantityData.Quantity = 3;
  EXPECT_EQ(StoreService::ScaledQuantity(item, 1.5f), 4);  // 4.5
  item.ResourceQuantityData.Quantity = 1;
  EXPECT_EQ(StoreService::ScaledQuantity(item, 2.5f), 2);
  item.ResourceQuantityData.Quantity = 5;
  // Both directions are needed to pin the rule: rounding halves up would turn the earlier 4.5 into
  // 5, and cutting off the fraction would turn this 7.5 into 7.
  EXPECT_EQ(StoreService::ScaledQuantity(item, 1.5f), 8);  // 7.5
  item.CanBeDoubledByWatchingRV = false;
  // With doubling switched off the factor is ignored, so the result is 5 and not 10.
  EXPECT_EQ(StoreService::ScaledQuantity(item, 2.0f), 5);
}

using StoreGrants = EconomyTest;

TEST_F(StoreGrants, TheShippedStoreSellsEveryCategoryAndADailyItemEachWeekday) {
  const StoreConfig& config = *run->store->Config();
  std::set<StoreItemCategory> categories;
  for (const auto& item : config.AllStoreItemConfigs) categories.insert(item->StoreItemCategory);
  for (int c = 1; c <= 12; ++c)
    EXPECT_TRUE(categories.count(static_cast<StoreItemCategory>(c))) << EnumName(static_cast<StoreItemCategory>(c));
  // Stops the test if a weekday is missing, before the loop asks for days 0 to 6.
  ASSERT_EQ(config.DailyStoreItemsPerDay.size(), 7u);
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(config.DailyItemsForWeekday(day).empty()) << day;
  for (const char* tier : {"chest-common", "chest-rare", "chest-epic-large"})
    EXPECT_TRUE(run->Item(tier)->IsEquipmentChest()) << tier;
  EXPECT_EQ(config.FindStoreItemConfig("orb"), nullptr) << "no orbs in this game yet: none are offered";
}

TEST_F(StoreGrants, ACurrencyBundleAddsItsQuantityTimesTheResourcesValue) {
  run->store->ProcessItem(*run->Item("rune"));
  EXPECT_EQ(run->currency->SoftCurrency(), 100 * Res("rune")->ItemValue);
  // The last argument scales the quantity: 5 gems times 2 gives 10.
  run->store->ProcessItem(*run->Item("reward-gems-5"), false, 2.0f);
  EXPECT_EQ(run->currency->HardCurrency(), 10);
}

TEST_F(StoreGrants, AnEquipmentItemOfQuantityTwoGrantsOneItemAndSurvivesARestart) {
  StoreItemConfig item = *run->Item("helmet-iron-rare");
  item.ResourceQuantityData.Quantity = 2;
  run->store->ProcessItem(item);
  // The test asks for no commit itself, so finding the helmet after this proves that ProcessItem
  // wrote it.
  Restart();
  const auto& owned = run->data.PlayerEquipmentData()->OwnedEquipment;
  ASSERT_EQ(owned.size(), 1u);
  // The owned item carries the equipment's ID, which is spelled differently from the ID of the
  // store entry that granted it.
  EXPECT_EQ(owned[0].ItemUniqueID, "helmet-iron_Rare");
  EXPECT_EQ(owned[0].ItemTier, ItemTier::Rare);
}

TEST_F(StoreGrants, AGuaranteedChestAtCounterEightRollsRandomGuaranteedRandom) {
  // Chances of 0: every random roll gives Common, so only the guaranteed roll is Epic.
  StoreItemConfig chest = Chest(ItemTier::Epic, 0, 0, 0, 0);
  chest.HasGuaranteedTierAfterAttempts = true;
  chest.AttemptsBeforeGuaranteedTierItem = 10;
  chest.ResourceQuantityData.Quantity = 3;
  // The attempt counter is stored under "store-" plus the item's ID. From 8, the first roll makes
  // it 9, the second reaches 10 and is guaranteed, which sets it back to 0, and the third leaves
  // it at 1.
  PlayerPrefs::SetInt("store-test-chest", 8);
  const auto rolled = run->store->ProcessEquipmentChest(chest);
  ASSERT_EQ(rolled.size(), 3u);
  EXPECT_EQ(rolled[0]->ItemTier, ItemTier::Common);
  EXPECT_EQ(rolled[1]->ItemTier, ItemTier::Epic);
  EXPECT_EQ(rolled[2]->ItemTier, ItemTier::Common);
  EXPECT_EQ(PlayerPrefs::GetInt("store-test-chest"), 1) << "the count starts again after the guaranteed roll";
  EXPECT_EQ(run->data.PlayerGeneralData()->StoreChestOpenedCount, 3);
}

TEST_F(StoreGrants, TheFirstChestRollsFollowTheConfiguredTypesAcrossRestarts) {
  const auto& types = run->store->Config()->InitialGuarenteedEquipmentTypesFromStoreChest;
  ASSERT_GE(types.size(), 2u);
  StoreItemConfig chest = Chest(ItemTier::Common, 0, 0, 0, 0);
  chest.ResourceQuantityData.Quantity = 1;
  auto first = run->store->ProcessEquipmentChest(chest);
  // The place in the list of types must survive this; a count that began again would give types[0]
  // a second time.
  Restart();
  auto second = run->store->ProcessEquipmentChest(chest);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0]->EquipmentType, types[0]);
  EXPECT_EQ(second[0]->EquipmentType, types[1]);
  EXPECT_EQ(run->data.PlayerGeneralData()->StoreChestOpenedCount, 2);
}

TEST_F(StoreGrants, ABoughtQuestPackGrantsEveryEntryIsMarkedAndIsOneCommit) {
  const int before = GrantCommits::Count();
  run->store->ProcessItem(*run->Item("quest-pack-1"));
  EXPECT_EQ(GrantCommits::Count() - before, 1) << "a pack is one atomic write, not one per entry";
  EXPECT_EQ(run->currency->SoftCurrency(), 1200);
  EXPECT_EQ(run->currency->HardCurrency(), 50);
  EXPECT_EQ(run->data.PlayerEquipmentData()->OwnedEquipment.size(), 1u);
  EXPECT_TRUE(run->store->IsPackBought(*run->Item("quest-pack-1")));
  // The goods and the bought mark are checked again from the disk: a mark that was lost would
  // leave the pack looking unbought although its contents had been granted.
  Restart();
  EXPECT_EQ(run->currency->SoftCurrency(), 1200);
  EXPECT_EQ(run->data.PlayerEquipmentData()->OwnedEquipment.size(), 1u);
  EXPECT_TRUE(run->store->IsPackBought(*run->Item("quest-pack-1")));
}

TEST_F(StoreGrants, BalancesAndGoodsReachTheDiskOnlyTogether) {
  // A grant's commit writes everything at once; until then the disk holds neither.
  {
    // While the batch is in scope nothing is written. Its end at the closing brace makes the
    // commit, which is why the restart below finds both the runes and the helmet without an
    // explicit request.
    GrantCommits::Batch batch;
    run->currency->AwardCurrencyInstant(CurrencyType::SC, 40);
    run->store->ProcessResourceQuantityDataInstant({Res("helmet-leather_Common"), 1});
    // A kill here: the copy on disk is read back.
    auto onDisk = ClientPlayerData::GetPlayerCurrencyDataFromStorage();
    // With no save yet there may be no currency data at all, which counts as 0 here.
    EXPECT_EQ(onDisk ? onDisk->SoftCurrency : 0, 0);
  }
  Restart();
  EXPECT_EQ(run->currency->SoftCurrency(), 40);
  EXPECT_EQ(run->data.PlayerEquipmentData()->OwnedEquipment.size(), 1u);
}

TEST_F(StoreGrants, StarCurrencyIsSavedAndRestored) {
  run->currency->AwardCurrencyInstant(CurrencyType::STARC, 7);
  // An award by itself stays in memory, so without this request the restart would lose the 7
  // stars.
  GrantCommits::Request();
  Restart();
  EXPECT_EQ(run->currency->StarCurrency(), 7);
}

TEST_F(StoreGrants, ANegativeSavedBalanceIsReadAsZeroWithALogLine) {
  ClientServerShared::PlayerCurrencyData forged;
  forged.SoftCurrency = -500;
  forged.HardCurrency = 12;
  // Each balance is judged on its own: -500 becomes 0 while the 12 gems beside it are kept.
  run->currency->LoadFrom(forged);
  EXPECT_EQ(run->currency->SoftCurrency(), 0);
  EXPECT_EQ(run->currency->HardCurrency(), 12);
  EXPECT_TRUE(harness.log().Contains("[CurrencyService] The saved soft currency balance -500 is below 0"));
}

TEST_F(StoreGrants, ARewardWithoutAResourceOrOfHealthGrantsNothing) {
  run->store->ProcessItem(ResourceQuantityData{nullptr, 3}, false);
  EXPECT_TRUE(harness.log().Contains("Unknown item to process!"));
  run->store->ProcessItem(ResourceQuantityData{Res("health20"), 1}, false);
  EXPECT_TRUE(harness.log().Contains("Not implemented, are you giving health from a skill?"));
  // A valid reward through the same overload, to show that the two before it were refused for what
  // they held and not for the way they were passed.
  run->store->ProcessItem(ResourceQuantityData{Res("gem"), 9}, false);
  EXPECT_EQ(run->currency->HardCurrency(), 9);
}

TEST_F(StoreGrants, AnUnknownSpecialOfferGrantsNothing) {
  StoreItemConfig offer;
  offer.StoreItemUniqueID = "not-an-offer";
  offer.StoreItemCategory = StoreItemCategory::SpecialOffer;
  auto entry = run->Item("rune");
  // The entry is a valid one that would pay runes, so a balance of 0 shows that the unknown
  // offer's contents were not handed out.
  offer.PackItems = {entry};
  run->store->ProcessItem(offer);
  EXPECT_TRUE(harness.log().Contains("Unknown special item"));
  EXPECT_EQ(run->currency->SoftCurrency(), 0);
}

}  // namespace
}  // namespace Quenzo::economy_test
