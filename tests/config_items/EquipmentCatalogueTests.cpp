/*
 * Checks the equipment catalogue's arithmetic, lookups and weighted draws against small hand-built
 * tables. The fixtures fill the catalogue's public tables directly, so expected numbers can be
 * worked out from the values in SetUp. Draws depend on a weight total that Init computes, so Init
 * has to follow any change to the records that the total should reflect. Log lines count as part
 * of the result: several tests open a LogCapture just before the calls whose messages, or silence,
 * they check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The save record's shape: the catalogue reads only these three members.
struct OwnedItem {
  std::string EquipmentID;
  // The member shares its type's name, so the type is qualified to keep the declaration valid. The
  // catalogue reads the members by name and the tests fill them by position, so both names and
  // order matter.
  Quenzo::ItemTier ItemTier = Quenzo::ItemTier::Common;
  int ItemLevel = 1;
};

// UniqueID joins id and tier name with an underscore, the same form the shipped content is checked
// for. Stats stay at their defaults until a test sets them.
std::shared_ptr<EquipmentConfig> Record(const std::string& id, ItemTier tier, float weight = 1,
                                        EquipmentType type = EquipmentType::Helmet) {
  auto r = std::make_shared<EquipmentConfig>();
  r->EquipmentID = id;
  r->UniqueID = id + "_" + EnumName(tier);
  r->Name = id;
  r->ItemTier = tier;
  r->RarityWeight = weight;
  r->EquipmentType = type;
  return r;
}

class EquipmentFormulas : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sword = Record("sword", ItemTier::Rare);
    sword->AttackValue = 10;
    sword->HealthValue = 10;
    sword->AttackPercent = 0.05f;
    sword->HealthPercent = 0.1f;
    catalogue.AllEquipmentConfigs = {sword};
    // One row per tier in enum order, with entries starting at level 2. Rare reads the third row:
    // 0.1 at level 2 and 0.25 at level 3. Each entry is the whole boost for its level, not a step
    // on top of the previous one.
    catalogue.UpgradeBoostValuesPerLevel = {{0.5f, 0.6f}, {0.3f, 0.4f}, {0.1f, 0.25f}, {0.2f}, {0.2f}};
    catalogue.UpgradeBoostPercentagesPerLevel = {0.02f, 0.04f};
  }
  AllEquipmentConfig catalogue;
};

TEST_F(EquipmentFormulas, FlatStatsGrowByTheTiersBoostAndRoundDown) {
  // 10 * (1 + 0.25) = 12.5, which rounds down to 12. Compounding the two entries would give 13.
  EXPECT_EQ(catalogue.GetLevelledAttackValueForOwnedEquipment(OwnedItem{"sword", ItemTier::Rare, 3}), 12);
  EXPECT_EQ(catalogue.GetLevelledHealthValueForOwnedEquipment(OwnedItem{"sword", ItemTier::Rare, 2}), 11);
  LogCapture log;
  EXPECT_EQ(catalogue.GetLevelledAttackValueForOwnedEquipment(OwnedItem{"sword", ItemTier::Rare, 1}), 10);
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(EquipmentFormulas, PercentStatsAddTheGrowthWhateverTheTier) {
  EXPECT_FLOAT_EQ(catalogue.GetLevelledAttackPercentForOwnedEquipment(OwnedItem{"sword", ItemTier::Rare, 2}), 0.07f);
  // The lookup matches id and tier together, so the record itself is moved to Common before a
  // Common item is asked for. The growth is still 0.05 + 0.02 = 0.07, as percentages share one row
  // across tiers.
  catalogue.AllEquipmentConfigs[0]->ItemTier = ItemTier::Common;
  EXPECT_FLOAT_EQ(catalogue.GetLevelledAttackPercentForOwnedEquipment(OwnedItem{"sword", ItemTier::Common, 2}), 0.07f);
  EXPECT_FLOAT_EQ(catalogue.GetLevelledHealthPerentageForOwnedEquipment(OwnedItem{"sword", ItemTier::Common, 3}),
                  0.14f);
}

TEST_F(EquipmentFormulas, ALevelAboveTheMaximumGivesTheBaseWithTheFixLine) {
  LogCapture log;
  // The tables end at level 3, so level 6 has no entry. Each of the four getters falls back to its
  // base stat and writes one error, hence the count of 4.
  const OwnedItem owned{"sword", ItemTier::Rare, 6};
  EXPECT_EQ(catalogue.GetLevelledAttackValueForOwnedEquipment(owned), 10);
  EXPECT_EQ(catalogue.GetLevelledHealthValueForOwnedEquipment(owned), 10);
  EXPECT_FLOAT_EQ(catalogue.GetLevelledAttackPercentForOwnedEquipment(owned), 0.05f);
  EXPECT_FLOAT_EQ(catalogue.GetLevelledHealthPerentageForOwnedEquipment(owned), 0.1f);
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[FIX] Item: sword doesn't have levelled attack value setup for level: 6"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "[FIX] Item: sword doesn't have levelled health value setup for level: 6"));
}

class EquipmentCosts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<int> runes, scrolls;
    // Entry i is the price of reaching level i + 2: runes run from 100 to 900 and scrolls from 1
    // to 9 for levels 2 to 10.
    for (int i = 0; i < 9; ++i) {
      runes.push_back(100 * (i + 1));
      scrolls.push_back(i + 1);
    }
    catalogue.UpgradeRuneCostPerLevelUpgradeAB.assign(5, runes);
    catalogue.UpgradeScrollCostPerLevelUpgradeAB.assign(5, scrolls);
  }
  AllEquipmentConfig catalogue;
};

TEST_F(EquipmentCosts, LevelsTwoToTenReadTheirColumnAndBeyondRepeatsTheLastWithAnInfoLine) {
  const OwnedItem owned{"sword", ItemTier::Epic, 1};
  EXPECT_EQ(catalogue.GetCharacterEquipmentUpgradeRuneCostForLevel(owned, 1), 0);
  EXPECT_EQ(catalogue.GetCharacterEquipmentUpgradeRuneCostForLevel(owned, 2), 100);
  EXPECT_EQ(catalogue.GetCharacterEquipmentUpgradeScrollCostForLevel(owned, 10), 9);
  LogCapture log;
  // Level 11 is one past the table. It repeats the last price, 900, with an info line, whereas the
  // stat getters fall back to the base with an error.
  EXPECT_EQ(catalogue.GetCharacterEquipmentUpgradeRuneCostForLevel(owned, 11), 900);
  EXPECT_TRUE(
      log.Has(LogLevel::Info, "[AllEquipmentConfig] Item cost for requested level doesn't exist, item at max level"));
}

TEST(EquipmentInvestment, BothCostsOfAStepMustBePaid) {
  AllEquipmentConfig catalogue;
  catalogue.UpgradeRuneCostPerLevelUpgradeAB.assign(5, {100, 200, 300});
  catalogue.UpgradeScrollCostPerLevelUpgradeAB.assign(5, {1, 2, 3});
  struct Case {
    int runes, scrolls, level;
  };
  // Steps cost 100, 200 and 300 runes with 1, 2 and 3 scrolls. 300 runes and 3 scrolls pay two
  // steps exactly and reach level 3. With 2 scrolls, one is left after the first step and the
  // second needs two, so the level stays 2. 600 and 6 pay all three steps and reach level 4.
  for (const auto& c : {Case{300, 3, 3}, Case{300, 2, 2}, Case{99, 100, 1}, Case{600, 6, 4}, Case{0, 0, 1}}) {
    EXPECT_EQ(catalogue.GetCharacterEquipmentLevelForRuneAndScrollInvestment(OwnedItem{"x", ItemTier::Rare, 1}, c.runes,
                                                                             c.scrolls),
              c.level)
        << c.runes << " runes, " << c.scrolls << " scrolls";
  }
}

TEST(EquipmentLookups, TierUISettingsAndScrollsFollowTheTierAndSlot) {
  AllEquipmentConfig catalogue;
  catalogue.EpicTierUISettings.TierShouldShine = true;
  EXPECT_TRUE(catalogue.GetItemTierUISettingsForTier(ItemTier::Epic)->TierShouldShine);
  EXPECT_EQ(catalogue.GetItemTierUISettingsForTier(static_cast<ItemTier>(7)), nullptr);

  catalogue.ArmourScrollResourceConfig = std::make_shared<ResourceConfig>();
  catalogue.AllEquipmentConfigs = {Record("vest", ItemTier::Common, 1, EquipmentType::Armour)};
  EXPECT_EQ(catalogue.GetRequiredScrollResourceConfigFromEquipmentType(OwnedItem{"vest", ItemTier::Common, 1}),
            catalogue.ArmourScrollResourceConfig);
  LogCapture log;
  // The record exists as Common, so asking for Rare misses although the id matches.
  EXPECT_EQ(catalogue.GetRequiredScrollResourceConfigFromEquipmentType(OwnedItem{"vest", ItemTier::Rare, 1}), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Unable to get required ResourceConfig for item: vest"));
}

// The weighted draws take their values from the seeded stream; a second stream with the
// same seed replays them, so a test knows each draw's value and how many were taken.
class EquipmentDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    // Running weights are 1, 2 and 4 in list order: a draw up to 1 gives a, above 1 and up to 2
    // gives b, and the rest gives c. Init must follow because it sums these weights.
    catalogue.AllEquipmentConfigs = {Record("a", ItemTier::Common, 1), Record("b", ItemTier::Common, 1),
                                     Record("c", ItemTier::Epic, 2, EquipmentType::Armour)};
    catalogue.Init(nullptr);
  }
  AllEquipmentConfig catalogue;
};

TEST_F(EquipmentDraws, ADrawReturnsTheFirstRecordWhoseRunningWeightReachesItAndTakesOneValue) {
  ASSERT_FLOAT_EQ(catalogue.TotalEquipmentRarityWeight(), 4);
  int checked = 0;
  for (int seed = 1; seed < 40; ++seed) {
    QuenzoRandom replay(seed);
    const float r = replay.Range(0.0f, 4.0f);
    const std::string expected = r <= 1 ? "a" : (r <= 2 ? "b" : "c");
    QuenzoRandom random(seed);
    auto picked = catalogue.GetSingleWeightedEquipmentItem(&random);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->EquipmentID, expected) << "seed " << seed << " draw " << r;
    // Both streams have taken one value by now, so their next values agree. An extra or missing
    // draw in the catalogue would shift one stream against the other.
    EXPECT_EQ(random.Value(), replay.Value()) << "one value taken";
    checked += r > 2;
  }
  EXPECT_GT(checked, 0) << "some draw landed on the weight-2 record";
}

TEST_F(EquipmentDraws, InitAgainSumsTheWeightsAfreshSkippingEmptyRecords) {
  // The null entry adds nothing: 1 + 1 + 2 + 0.5 = 4.5. After the resize just a is left and the
  // total is 1, which shows that Init starts from zero instead of adding to the old sum.
  catalogue.AllEquipmentConfigs.push_back(nullptr);
  catalogue.AllEquipmentConfigs.push_back(Record("d", ItemTier::Rare, 0.5f));
  catalogue.Init(nullptr);
  EXPECT_FLOAT_EQ(catalogue.TotalEquipmentRarityWeight(), 4.5f);
  catalogue.AllEquipmentConfigs.resize(1);
  catalogue.Init(nullptr);
  EXPECT_FLOAT_EQ(catalogue.TotalEquipmentRarityWeight(), 1);
}

TEST_F(EquipmentDraws, ADrawByTypeWeighsOnlyThatType) {
  QuenzoRandom random(5), replay(5);
  auto picked = catalogue.GetSingleWeightedEquipmentItemFromType(EquipmentType::Helmet, &random);
  // The two helmets weigh 1 each, so the range ends at 2 and not at the catalogue's total of 4.
  const float r = replay.Range(0.0f, 2.0f);
  EXPECT_EQ(picked->EquipmentID, r <= 1 ? "a" : "b");
  EXPECT_EQ(random.Value(), replay.Value());
}

TEST_F(EquipmentDraws, ASetThatCannotBeFilledTakesTenDrawsAndSaysSo) {
  LogCapture log;
  QuenzoRandom random(11), replay(11);
  // Three records can't fill a set of four, so drawing stops at the tenth draw. The loop below
  // replays those draws and drops repeats in order of first appearance, since the number of
  // distinct records depends on the seed.
  auto kept = catalogue.GetNumberOfWeightedRandomEquipment(4, &random);
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) {
    const float r = replay.Range(0.0f, 4.0f);
    const std::string id = r <= 1 ? "a" : (r <= 2 ? "b" : "c");
    if (std::find(expected.begin(), expected.end(), id) == expected.end()) expected.push_back(id);
  }
  ASSERT_EQ(kept.size(), expected.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->EquipmentID, expected[i]);
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "Could not get requested number of items: " + std::to_string(expected.size()) + " /4"))
      << log.Dump();
  EXPECT_EQ(random.Value(), replay.Value()) << "exactly ten draws";
}

TEST_F(EquipmentDraws, AFilledSetStopsDrawingAndKeepsDrawOrder) {
  QuenzoRandom random(3), replay(3);
  auto kept = catalogue.GetNumberOfWeightedRandomEquipment(1, &random);
  ASSERT_EQ(kept.size(), 1u);
  const float r = replay.Range(0.0f, 4.0f);
  EXPECT_EQ(kept[0]->EquipmentID, r <= 1 ? "a" : (r <= 2 ? "b" : "c"));
  EXPECT_EQ(random.Value(), replay.Value());
}

TEST_F(EquipmentDraws, ATierWithTooFewRecordsGivesThemAllWithTheTierNamed) {
  catalogue.AllEquipmentConfigs.push_back(Record("d", ItemTier::Epic, 1));
  LogCapture log;
  // Two Epic records against a request for three: both come back in catalogue order, and the
  // shortfall is logged instead of a record being repeated.
  auto epics = catalogue.GetNumberOfEquipmentConfigsFromTier(ItemTier::Epic, 3);
  ASSERT_EQ(epics.size(), 2u);
  EXPECT_EQ(epics[0]->EquipmentID, "c");
  EXPECT_EQ(epics[1]->EquipmentID, "d");
  EXPECT_TRUE(log.Has(LogLevel::Error, "Not enough equipment of tier: Epic"));
  log.Clear();
  // Ten unseeded draws over two records miss one of them about once in 512 runs.
  auto commons = catalogue.GetNumberOfEquipmentConfigsFromTier(ItemTier::Common, 2);
  // These draws can't be replayed, so both outcomes are accepted: two different records, or one
  // with the shortfall logged.
  if (commons.size() == 2u)
    EXPECT_NE(commons[0], commons[1]);
  else
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not get requested number of items: 1 /2")) << log.Dump();
}

TEST(EquipmentDrawsBeforeInit, AZeroTotalTakesNoValueAndGivesTheFirstRecord) {
  AllEquipmentConfig catalogue;
  catalogue.AllEquipmentConfigs = {Record("a", ItemTier::Common, 1), Record("b", ItemTier::Common, 1)};
  QuenzoRandom random(9), replay(9);
  // Init hasn't run, so the weight total is still 0 and there is no range to draw from.
  EXPECT_EQ(catalogue.GetSingleWeightedEquipmentItem(&random)->EquipmentID, "a");
  EXPECT_EQ(random.Value(), replay.Value());
}

}  // namespace
}  // namespace Quenzo
