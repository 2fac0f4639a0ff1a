/*
 * Checks how a hero's attack and health follow from its level. The fixture writes a three-row
 * stats table into the player config and puts a character and its properties on one object; the
 * tests then initialise the properties themselves, so they can choose the regime first.
 */
#include <gtest/gtest.h>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "support/battle/Content.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

class CharacterLevelStats : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    auto& table = Quenzo::ConfigFinder::Instance()->PlayerConfig()->CharacterStatsForLevelControl;
    // Row 0 belongs to level 1, so three rows cover the levels 1 to 3.
    table.resize(3);
    table[0].Health = 100, table[0].Attack = 10;
    table[1].Health = 112, table[1].Attack = 12;
    table[2].Health = 124, table[2].Attack = 14;
    auto* go = engine::GameObject::Create("Hero");
    hero = go->AddComponent<Quenzo::Character>();
    properties = go->AddComponent<Quenzo::CharacterProperties>();
  }
  Quenzo::Character* hero = nullptr;
  Quenzo::CharacterProperties* properties = nullptr;
};

TEST_F(CharacterLevelStats, AStartingCharacterHitsAndLastsAsItsLevelSays) {
  properties->Init(*hero);
  EXPECT_EQ(properties->CharacterMaxAttack(), 10);
  EXPECT_EQ(properties->CharacterMaxHealth(), 100);
  EXPECT_FLOAT_EQ(properties->BaseDamage(1), 10) << "a ball's hit is the level's attack, not a single point";
}

TEST_F(CharacterLevelStats, ALevelPastTheTableKeepsTheLevelItHas) {
  properties->Init(*hero);
  properties->SetCharacterToLevel(2);
  EXPECT_EQ(properties->CharacterMaxAttack(), 12);
  EXPECT_EQ(properties->CharacterMaxHealth(), 112);
  // Level 4 has no row, so the request is refused as a whole: the level stays at 2, and the attack
  // with it.
  properties->SetCharacterToLevel(4);
  EXPECT_EQ(properties->_characterLevel, 2);
  EXPECT_EQ(properties->CharacterMaxAttack(), 12);
}

TEST_F(CharacterLevelStats, InTheCardRegimeTheAttackItselfIsOne) {
  // The regime is switched before Init, because the attack is worked out there.
  SetNewMetaMode(true);
  properties->Init(*hero);
  EXPECT_EQ(properties->_characterMaxAttack, 1);
}

}  // namespace
}  // namespace CombatTest
