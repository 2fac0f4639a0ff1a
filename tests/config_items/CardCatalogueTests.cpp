/*
 * Checks how a card's costs and properties are read per level, and how the card catalogue finds
 * its cards. The first tests work on a bare CardConfig in memory; the CardCatalogue tests write
 * small JSON assets into a TempContent, load them by resource name and run Init before looking
 * anything up. Misses are judged both by the returned value and by the error lines a LogCapture
 * collects, so where a capture is made decides which lines count.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigAssets.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Type = CardConfigProperty::CardPropertyType;

// Levels count from 1, and level 0 costs nothing. The top level has no entry of its own, so 11 and
// 40 both give what level 10 gives: 22 boosters and 1000 currency.
TEST(CardCosts, TheDefaultListsCostPerLevelAndRepeatTheLastAtTheTop) {
  CardConfig card;
  EXPECT_EQ(card.MaxCardLevel(), 11);
  struct Case {
    int level, boosters, currency;
  };
  for (const auto& c :
       {Case{0, 0, 0}, Case{1, 4, 100}, Case{2, 6, 200}, Case{10, 22, 1000}, Case{11, 22, 1000}, Case{40, 22, 1000}}) {
    EXPECT_EQ(card.GetBoosterCardsRequiredForLevel(c.level), c.boosters) << "level " << c.level;
    EXPECT_EQ(card.GetSoftCurrencyCostRequiredForLevel(c.level), c.currency) << "level " << c.level;
  }
}

// The top level is one more than the number of booster entries: two entries give 3. The currency
// lookup is held to the same top, so level 3 repeats the level 2 cost of 20, and the 30 and 40
// further along the list are not reached.
TEST(CardCosts, TheBoosterListDecidesTheTopLevelOfBothLists) {
  CardConfig card;
  card.CardRequirementParameters.UpgradeCostsPerLevel = {{1, 2}, {10, 20, 30, 40}};
  EXPECT_EQ(card.MaxCardLevel(), 3);
  EXPECT_EQ(card.GetSoftCurrencyCostRequiredForLevel(3), 20);
  EXPECT_EQ(card.GetSoftCurrencyCostRequiredForLevel(2), 20);
}

// Level n reads entry n - 1, so level 2 gives 5. Level 0 takes the first value and level 99 the
// last.
TEST(CardProperties, MaxPotentialDamageClampsToTheList) {
  CardConfig card;
  card.SetMaxPotentialDamage({3, 5, 8});
  EXPECT_EQ(card.GetMaxPotentialDamage(0), 3);
  EXPECT_EQ(card.GetMaxPotentialDamage(2), 5);
  EXPECT_EQ(card.GetMaxPotentialDamage(99), 8);
}

// Properties are not clamped as the damage list is: with two DPS values, levels 0 and 3 both fall
// back to 1. The wording tells the causes apart: "No value set" when the type is listed but has
// nothing at that level, "No values set up" when the type is not listed at all.
TEST(CardProperties, AMissingValueGivesOneWithTheLineThatSaysWhy) {
  CardConfig card;
  card.Name = "Fire Ball";
  card.SetCardConfigProperties({{Type::DPS, {2, 4}, false}});
  card.Init();
  EXPECT_EQ(card.GetCardPropertyForLevel(Type::DPS, 2), 4);
  LogCapture log;
  EXPECT_EQ(card.GetCardPropertyForLevel(Type::DPS, 3), 1);
  EXPECT_EQ(card.GetCardPropertyForLevel(Type::DPS, 0), 1);
  EXPECT_EQ(card.GetCardPropertyForLevel(Type::Radius, 1), 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, "No value set in card config Fire Ball for property type DPS at level 3"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "No value set in card config Fire Ball for property type DPS at level 0"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "No values set up for Fire Ball for property type Radius at level 1"));
}

TEST(CardSetters, CommaListsReplaceTheCostListsAndSkipPiecesThatAreNoNumbers) {
  CardConfig card;
  card.SetBoosterCardUnlockRequirementsFromCommaSeperatedString("1,2,3");
  // Made after the booster list is set, so the count covers the currency string alone. Its empty
  // piece and its "x" log one error each; 70 then moves up to second place and becomes the cost
  // for level 2.
  LogCapture log;
  card.SetSoftCurrencyUnlockRequirementsFromCommaSeperatedString("50,,70,x");
  EXPECT_EQ(card.CardRequirementParameters.UpgradeCostsPerLevel.first, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(card.CardRequirementParameters.UpgradeCostsPerLevel.second, (std::vector<int>{50, 70}));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The ball card points to skills/ball and the skill card to skills/arrows, while skills/other
// belongs to no card and serves the failing lookup.
class CardCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Write("skills/ball", {{"$type", "SkillConfig"}, {"UniqueID", "projectile-fire"}});
    content.Write("skills/arrows", {{"$type", "SkillConfig"}, {"UniqueID", "arrow-volley"}});
    content.Write("skills/other", {{"$type", "SkillConfig"}, {"UniqueID", "other"}});
    content.Write("cards/armour", {{"$type", "ArmourCardConfig"}, {"UniqueID", "armourcard"}});
    content.Write("cards/ball",
                  {{"$type", "BallCardConfig"}, {"UniqueID", "ballcard"}, {"BallCardSkillConfig", "skills/ball"}});
    content.Write("cards/skill",
                  {{"$type", "SkillCardConfig"}, {"UniqueID", "skillcard"}, {"SkillConfig", "skills/arrows"}});
    content.Write("cards/sidekick", {{"$type", "SidekickCardConfig"}, {"UniqueID", "sidekickcard"}});
    content.Write("cards/AllCardsConfig", {{"AllArmourCards", {"cards/armour"}},
                                           {"AllSkillCards", {"cards/skill"}},
                                           {"AllBallCards", {"cards/ball"}},
                                           {"AllSidekickCards", {"cards/sidekick"}},
                                           {"ArmoryUnlockAtLevel", 3}});
    catalogue = LoadConfigAsset<AllCardsConfig>("cards/AllCardsConfig");
    // A fatal failure here also keeps the test body from running, so no test dereferences a null
    // catalogue.
    ASSERT_NE(catalogue, nullptr);
    catalogue->Init();
  }
  TempContent content;
  std::shared_ptr<AllCardsConfig> catalogue;
};

// The order goes by kind and is fixed by Init, not by the asset, where SetUp writes the ball cards
// ahead of the sidekicks.
TEST_F(CardCatalogue, InitListsArmourSkillSidekickThenBallCards) {
  std::vector<std::string> ids;
  for (const auto& card : catalogue->AllCards()) ids.push_back(card->UniqueID);
  EXPECT_EQ(ids, (std::vector<std::string>{"armourcard", "skillcard", "sidekickcard", "ballcard"}));
}

// A typed lookup gives null both for an unknown ID and for a card of another kind, with a
// different line for each. The armour lookup's refusal speaks of a CharacterCardConfig.
TEST_F(CardCatalogue, TypedLookupsRefuseACardOfAnotherKind) {
  LogCapture log;
  EXPECT_NE(catalogue->GetBallCardConfigFromID("ballcard"), nullptr);
  EXPECT_EQ(catalogue->GetSkillCardConfigFromID("ballcard"), nullptr);
  EXPECT_EQ(catalogue->GetArmourCardConfigFromID("ballcard"), nullptr);
  EXPECT_EQ(catalogue->GetSidekickCardConfigFromID("missing"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "CardConfig with ID ballcard is not a SkillCardConfig!"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "CardConfig with ID ballcard is not a CharacterCardConfig!"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "CardConfig with ID missing not found!"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << "a miss is logged once, by the plain lookup";
}

TEST_F(CardCatalogue, ASkillFindsItsBallOrSkillCardById) {
  auto ball = LoadConfigAsset<SkillConfig>("skills/ball");
  auto arrows = LoadConfigAsset<SkillConfig>("skills/arrows");
  auto other = LoadConfigAsset<SkillConfig>("skills/other");
  EXPECT_EQ(catalogue->GetCardConfigFromSkillConfig(ball.get())->UniqueID, "ballcard");
  EXPECT_EQ(catalogue->GetCardConfigFromSkillConfig(arrows.get())->UniqueID, "skillcard");
  LogCapture log;
  // The miss names the skill by its resource name, skills/other, not by its UniqueID.
  EXPECT_EQ(catalogue->GetCardConfigFromSkillConfig(other.get()), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "No card config found for skill config skills/other"));
}

// The unlock level itself, 3 in SetUp, already counts as open.
TEST_F(CardCatalogue, TheArmoryOpensAtItsLevel) {
  EXPECT_FALSE(catalogue->CheckIfShouldHaveAccessToArmory(2));
  EXPECT_TRUE(catalogue->CheckIfShouldHaveAccessToArmory(3));
}

// ball2 is a second asset with the first ball card's UniqueID. Adding it twice leaves two ball
// cards, not three, whereas two different cards sharing an ID both stay and are reported.
TEST_F(CardCatalogue, ADuplicatedIdIsReportedFromBothSides) {
  content.Write("cards/ball2", {{"$type", "BallCardConfig"}, {"UniqueID", "ballcard"}});
  catalogue->AddCardConfig(LoadConfigAsset<CardConfig>("cards/ball2"));
  catalogue->AddCardConfig(LoadConfigAsset<CardConfig>("cards/ball2"));
  LogCapture log;
  catalogue->Init();
  EXPECT_EQ(catalogue->AllBallCards().size(), 2u);
  int notUnique = 0;
  // The comparison adds 1 for an exact match. One line per card sharing the ID makes two.
  for (const auto& line : log.Lines()) notUnique += line.text == "CardConfig with ID ballcard is not unique!";
  EXPECT_EQ(notUnique, 2);
  // With a shared ID, the card listed first is the one found.
  EXPECT_EQ(catalogue->GetCardConfigFromID("ballcard"), catalogue->AllBallCards().front());
}

}  // namespace
}  // namespace Quenzo
