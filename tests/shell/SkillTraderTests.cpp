// The skill trader in the game's main scene with the battle's screens over it: the hero walks
// up, the rows raise the run's skills while choices last, and the bag can be sold after.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "EncounterScene.h"
#include "combat/Character.h"
#include "combat/Wallet.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "loadout/CharacterSkills.h"
#include "progression/encounters/SkillUpgradeTraderEncounter.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Keeps the trader opened by Open, which each test calls first, since the other helpers need the
// scene and its hero.
class SkillTraderInPlay : public EncounterScene {
 protected:
  // The arguments become the trader's stored record. The defaults describe a first visit: with
  // unlocked false the remaining 0 is not taken as spent, and the screen offers two choices.
  void Open(bool unlocked = false, int remaining = 0) {
    trader =
        OpenWith<SkillUpgradeTraderEncounter>(Stand("SkillUpgradeTraderData", {{"ResourceTradeValuePercentage", 0.5},
                                                                               {"TraderUnlocked", unlocked},
                                                                               {"RVClaimed", false},
                                                                               {"UpgradesRemaining", remaining}}),
                                              true);
    ASSERT_NE(trader, nullptr) << harness.log().Dump();
  }
  // Gives the hero the first suitable skill at level 1. A maximum of at least 3 is required
  // because two choices raise it from 1 to 2 to 3; with less room the second press could not
  // count. Returns null when no skill fits, which the tests assert on, as gtest's fatal assertions
  // need a void function.
  std::shared_ptr<SkillConfig> GiveSkill() {
    auto* skills = Hero().GetPart<CharacterSkills>();
    for (const auto& skill : ConfigFinder::Skills()->AllSkillConfigs())
      if (skill && skill->UniqueID != "projectile-standard" && skills->GetMaxLevelFromItemConfig(*skill) >= 3) {
        skills->AddSkillConfig(skill, 1);
        return skill;
      }
    return nullptr;
  }
  MarketTraderSkillUpgradeViewModel* WalkUp() {
    WalkIn();
    return Shown<MarketTraderSkillUpgradeViewModel>();
  }
  // Hides the base class's version to fill in this fixture's trader, so the base call has to be
  // qualified.
  bool HandedBack() { return EncounterScene::HandedBack(trader); }

  SkillUpgradeTraderEncounter* trader = nullptr;
};

TEST_F(SkillTraderInPlay, TheChoicesRaiseTheRunsSkillThenTheWayOnShowsAndTheRecordKeepsTheVisit) {
  Open();
  // The skill is given before the hero walks up, so the screen opens with one row for it.
  const auto skill = GiveSkill();
  ASSERT_NE(skill, nullptr);
  auto* skills = Hero().GetPart<CharacterSkills>();
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_EQ(screen->RowCount(), 1);
  EXPECT_EQ(screen->ChoicesText(), "2");
  EXPECT_EQ(screen->UpgradesText(), "UPGRADES!");
  // While choices are left and a row can use them, the way on stays hidden.
  EXPECT_FALSE(screen->CloseShowing());
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*skill), 2);
  // The label follows the choices left, not those used: two read as plural, and after the first
  // press one reads as singular.
  EXPECT_EQ(screen->UpgradesText(), "UPGRADE!");
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*skill), 3);
  // Spent: the rows go quiet and the way on shows (no video in this build).
  EXPECT_TRUE(screen->NoChoicesShowing());
  EXPECT_FALSE(screen->RowInteractable(0));
  EXPECT_TRUE(screen->CloseShowing());
  EXPECT_FALSE(screen->RVShowing());
  const auto& data = trader->GetComponent<SkillUpgradeTrader>()->GetData();
  // The record started as locked with 0 remaining. It now reads unlocked with 0, and the unlocked
  // flag is what tells a used-up trader from a fresh one.
  EXPECT_TRUE(data.TraderUnlocked);
  EXPECT_EQ(data.UpgradesRemaining, 0);
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// Resumed with one choice left, the trader offers exactly that one.
TEST_F(SkillTraderInPlay, AResumedTraderOffersTheOneChoiceItHadLeft) {
  // With unlocked set, the stored count is used instead of the default two, so a single press is
  // enough to spend everything.
  Open(true, 1);
  ASSERT_NE(GiveSkill(), nullptr);
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->ChoicesText(), "1");
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_TRUE(screen->NoChoicesShowing());
}

// Without skills of the run nothing can be raised: the way on shows at once, no choice spent.
TEST_F(SkillTraderInPlay, WithNothingToRaiseTheWayOnShowsAtOnceAndNoChoiceIsSpent) {
  Open();
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->RowCount(), 0);
  EXPECT_TRUE(screen->CloseShowing());
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  // Closing without an upgrade leaves the count at its full default, so the visit ends without
  // using up choices.
  EXPECT_EQ(trader->UpgradeChoicesRemaining(), SkillUpgradeTraderEncounter::DefaultChoiceCount());
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// A bag with loot: closing the trader offers it for coins; selling pays the total with the
// trader's bonus and empties the bag, and the hero walks on.
TEST_F(SkillTraderInPlay, ClosingWithLootOffersItAndSellingPaysTheTotalAndEmptiesTheBag) {
  Open();
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  auto loot = std::make_shared<ResourceConfig>();
  loot->UniqueID = "test-loot";
  loot->ResourceTitle = "Old Key";
  loot->ItemValue = 10;
  bag->Add(loot, 3);
  auto* wallet = Service<Wallet>::Get();
  ASSERT_NE(wallet, nullptr);
  // The starting balance is read first and the check is made on the difference, so the test does
  // not depend on what the wallet holds.
  const int coins = wallet->SoftCurrency();
  ASSERT_NE(WalkUp(), nullptr) << harness.log().Dump();
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  auto* exchange = Shown<MarketTraderExchangeResourceViewModel>();
  ASSERT_NE(exchange, nullptr) << harness.log().Dump();
  EXPECT_EQ(exchange->CounterCount(), 1);
  EXPECT_EQ(exchange->BonusShown(), "+50%");
  // Three keys at 10 are worth 30, and the trader's 50% bonus adds 15, which makes 45.
  EXPECT_EQ(exchange->CurrentSoftCurrencyExchangeValue(), 45);
  // Closing the skill screen does not end the encounter while the loot offer is open; the hero is
  // handed back only after the sale.
  EXPECT_TRUE(trader->InEncounter());
  ASSERT_TRUE(Press("ExchangeSellAllButton"));
  EXPECT_EQ(wallet->SoftCurrency(), coins + 45);
  EXPECT_TRUE(bag->GetOwnedResourcesFromDictionary().empty());
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

TEST(TraderExchange, TheBagsWorthAddsTheBonusCutPerResource) {
  auto a = std::make_shared<ResourceConfig>();
  a->ItemValue = 10;
  auto b = std::make_shared<ResourceConfig>();
  b->ItemValue = 25;
  // The items are worth 3 x 10 + 25 = 55, and half as much again makes 82.5; the expected 82 shows
  // that the fraction is dropped and not rounded up. An empty bag is worth 0.
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::ExchangeValue({{a, 3}, {b, 1}}, 0.5f), 82);
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::ExchangeValue({}, 0.5f), 0);
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::BonusText(0.5f), "+50%");
  EXPECT_EQ(MarketTraderSkillUpgradeViewModel::UpgradesLabel(1), "UPGRADE!");
  EXPECT_EQ(MarketTraderSkillUpgradeViewModel::UpgradesLabel(2), "UPGRADES!");
}

}  // namespace
}  // namespace ShellTest
