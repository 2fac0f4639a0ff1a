/*
 * Covers the hero's damage formula, critical hits, timed boosts, experience and level changes. The
 * fixture fills a three-level table and initialises the properties in the classic regime, and the
 * tests then set item percentages directly on the fields. Chance is taken out by a queue that
 * replaces the random draws, and the overworld query and the save hook are replaced by lambdas in
 * the same way, so results can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <deque>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerCards.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "support/battle/Content.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::CharacterAttributeBoost;
using Quenzo::DamageType;

class CharacterProperties : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    auto& table = Quenzo::ConfigFinder::Instance()->PlayerConfig()->CharacterStatsForLevelControl;
    table.resize(3);
    table[0].Health = 100, table[0].Attack = 10, table[0].XPRequiredForLevel = 0;
    table[1].Health = 112, table[1].Attack = 12, table[1].XPRequiredForLevel = 10;
    table[2].Health = 124, table[2].Attack = 14, table[2].XPRequiredForLevel = 20;
    auto* go = engine::GameObject::Create("Hero");
    hero = go->AddComponent<Quenzo::Character>();
    properties = go->AddComponent<Quenzo::CharacterProperties>();
    properties->Init(*hero);
  }
  // The critical roll's two draws come from this queue, in order.
  void Draws(std::deque<float> values) {
    draws = std::move(values);
    properties->SetDraw([this](float, float) {
      const float v = draws.front();
      draws.pop_front();
      return v;
    });
  }
  // Leaves the boost's type at its default; the tests rely on that being a boost to attack.
  CharacterAttributeBoost Boost(float percentage, double seconds) {
    CharacterAttributeBoost boost;
    boost.BoostPercentage = percentage;
    boost.BoostTimeRemaining = seconds;
    return boost;
  }
  Quenzo::Character* hero = nullptr;
  Quenzo::CharacterProperties* properties = nullptr;
  std::deque<float> draws;
};

TEST_F(CharacterProperties, TheDamageFormulaFollowsLevelBoostsAndDamageTypes) {
  struct Case {
    const char* what;
    float attackBoost, fireBoost;
    std::vector<float> timedBoosts;
    DamageType type;
    float multiplier, expected;
  };
  // The base attack is 10. In the second case the 15% item first makes 11.5, kept as the whole
  // number 11, then counts again: 11 x 1.15 x 2 = 25.3. Two timed boosts multiply instead of
  // adding up: 10 x 1.5 x 1.5 = 22.5, not 20. A fire boost of 20% gives 12, but only for a fire
  // hit.
  const Case cases[] = {
      {"the multiplier is raised to 1", 0, 0, {}, DamageType::Standard, 0.5f, 10},
      {"the item percentage counts twice in the classic regime", 0.15f, 0, {}, DamageType::Standard, 2, 25.3f},
      {"two timed boosts compound", 0, 0, {0.5f, 0.5f}, DamageType::Standard, 1, 22.5f},
      {"a fire boost raises a fire hit", 0, 0.2f, {}, DamageType::Fire, 1, 12},
      {"a fire boost leaves an ink hit", 0, 0.2f, {}, DamageType::Ink, 1, 10},
  };
  for (const auto& c : cases) {
    properties->_equippedAttackBoostPercentage = c.attackBoost;
    properties->_equippedFireStateBoostPercentage = c.fireBoost;
    // Setting the level works the attack out again, so it has to follow the new item percentages.
    // The boosts are cleared as well, because the cases share one hero and would otherwise pile
    // up.
    properties->SetCharacterToLevel(1);
    properties->ClearAttributeBoostOfType(CharacterAttributeBoost::AttributeBoostType::Attack);
    for (float b : c.timedBoosts) properties->AddAttributeToPlayer(Boost(b, 60));
    Draws({0, 1});  // never critical
    auto [damage, critical] = properties->GetDamageForDamageType(c.type, c.multiplier);
    EXPECT_NEAR(damage, c.expected, 1e-3f) << c.what;
    EXPECT_FALSE(critical) << c.what;
  }
}

TEST_F(CharacterProperties, ACriticalHitNeedsTheSecondDrawAtOrBelowTheFirst) {
  properties->_equippedCriticalHitChancePercentage = 0.1f;
  properties->_equippedCriticalHitMultiplierPercentage = 0.5f;
  Draws({0.08f, 0.05f});
  auto [damage, critical] = properties->GetDamageForDamageType(DamageType::Standard, 1);
  EXPECT_TRUE(critical);
  // A critical hit multiplies by 5, and the item's 50% comes on top: 10 x 5 x 1.5 = 75.
  EXPECT_FLOAT_EQ(damage, 10 * 5 * 1.5f);
  // The first draw is now below the second, so the hit is a normal one although the chance is
  // unchanged.
  Draws({0.02f, 0.05f});
  EXPECT_FALSE(properties->GetDamageForDamageType(DamageType::Standard, 1).second);
  properties->_equippedCriticalHitChancePercentage = 0;
  Draws({0, 0});
  EXPECT_TRUE(properties->GetDamageForDamageType(DamageType::Standard, 1).second)
      << "with no chance a hit is critical only when the second draw is exactly 0";
}

TEST_F(CharacterProperties, ABoostWithNoTimeLeftNeitherAppliesNorStays) {
  properties->AddAttributeToPlayer(Boost(0.5f, 0));
  properties->AddAttributeToPlayer(Boost(1, 2));
  Draws({0, 1});
  // The expired boost must not count: 10 doubled by the live one is 20, while both together would
  // give 30.
  EXPECT_FLOAT_EQ(properties->GetDamageForDamageType(DamageType::Standard, 1).first, 20);
  properties->TickAttributeBoosts();
  // One tick removes the expired boost and takes a second off the other, from 2 to 1. The second
  // tick brings that to 0 and removes it too.
  ASSERT_EQ(properties->ActiveAttributeBoosts().size(), 1u);
  EXPECT_DOUBLE_EQ(properties->ActiveAttributeBoosts()[0].BoostTimeRemaining, 1);
  properties->TickAttributeBoosts();
  EXPECT_TRUE(properties->ActiveAttributeBoosts().empty());
}

TEST_F(CharacterProperties, BoostsRunDownOnceASecondOnlyOutsideTheOverworld) {
  bool overworld = true;
  properties->SetOverworldQuery([&] { return overworld; });
  properties->AddAttributeToPlayer(Boost(0.5f, 3));
  EXPECT_FALSE(properties->BoostTimerRunning()) << "in the overworld a boost keeps its time";
  overworld = false;
  // Leaving the overworld does not start the countdown by itself; it has to be asked for.
  properties->StartActiveAttributeBoosts();
  ASSERT_TRUE(properties->BoostTimerRunning());
  harness.StepSeconds(2.5f);
  ASSERT_EQ(properties->ActiveAttributeBoosts().size(), 1u);
  // After 2.5 s two whole ticks have passed, 3 - 2 = 1. One more second reaches the third tick,
  // which ends the boost.
  EXPECT_DOUBLE_EQ(properties->ActiveAttributeBoosts()[0].BoostTimeRemaining, 1);
  harness.StepSeconds(1);
  EXPECT_FALSE(properties->HasActiveAttributeBoost());
}

TEST_F(CharacterProperties, ExperienceProgressTowardALevel) {
  properties->_totalXPGained = 15;
  EXPECT_FLOAT_EQ(properties->GetXPProgressForLevel(2), 1);
  // What the earlier levels cost is subtracted first: 15 - 10 = 5 of the 20 that level 3 needs, so
  // 0.25. For level 2 the 15 exceeds its 10, and the progress is held at 1. Levels outside the
  // table also read as complete.
  EXPECT_FLOAT_EQ(properties->GetXPProgressForLevel(3), 0.25f);
  EXPECT_FLOAT_EQ(properties->GetXPProgressForLevel(0), 1);
  EXPECT_FLOAT_EQ(properties->GetXPProgressForLevel(4), 1) << "past the table's end";
  properties->_totalXPGained = 5;
  EXPECT_FLOAT_EQ(properties->GetXPProgressForLevel(2), 0.5f);
}

TEST_F(CharacterProperties, ALevelUpWithSaveCommitsAndALevelPastTheTableKeepsTheOld) {
  int saves = 0;
  properties->SetSaveHook([&] { ++saves; });
  properties->SetCharacterToLevel(2, true);
  EXPECT_EQ(properties->CharacterLevel(), 2);
  EXPECT_EQ(properties->CharacterMaxHealth(), 112);
  EXPECT_EQ(saves, 1);
  properties->SetCharacterToLevel(4);
  EXPECT_EQ(properties->CharacterLevel(), 2);
  EXPECT_EQ(properties->CharacterMaxAttack(), 12);
  EXPECT_EQ(saves, 1) << "no save unless asked";
}

TEST_F(CharacterProperties, InTheCardRegimeAHeroWithoutArmourKeepsItsLevelsHealth) {
  SetNewMetaMode(true);
  // The setup has already initialised the hero in the classic regime, so its numbers must be
  // worked out again after the switch.
  properties->RefreshCharacterProperties();
  EXPECT_EQ(properties->CharacterMaxHealth(), 100) << "never 0: it would start every battle fallen";
  EXPECT_EQ(properties->_characterMaxAttack, 1);
}

}  // namespace
}  // namespace CombatTest
