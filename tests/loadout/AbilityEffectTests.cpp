/*
 * Checks what a character's stackable abilities do to the battle and to the number of uses left. A
 * typical test puts a count straight into the ability component, spends one use through
 * UseStackableAbility and then reads the bricks, enemies, shield pieces or held ball that the use
 * touched. Counts are keyed by the address of a config object, so the fixture keeps one object per
 * id and looks it up each time. Effects that take time, such as lifting a shield piece, need the
 * harness stepped before they can be checked.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/ShieldAbility.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "loadout/AbilityEffects.h"
#include "loadout/CharacterAbilities.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3Int;
using Quenzo::AbilityConfig;
using Quenzo::CharacterAbilities;

// Stands for an enemy: combat tells enemies by the special enemy damage they take.
class TestEnemy : public Quenzo::Brick {
 public:
  bool TakesSpecialEnemyDamage() const override { return true; }
};

class AbilityTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>(engine::Vector2Int{7, 12});
    abilities = board->Player().gameObject().AddComponent<CharacterAbilities>();
    abilities->InitPart(board->Player());
    for (const char* id :
         {"ability-bomb", "ability-rocket-clear-row", "ability-shield", "ability-enemy-magic-attack"}) {
      auto config = std::make_shared<AbilityConfig>();
      config->UniqueID = id;
      configs.push_back(config);
    }
  }
  // The reference stays valid while configs grows, because the vector holds shared pointers and
  // not the objects. A misspelt id throws, so the test stops there.
  const AbilityConfig& Config(const std::string& id) const {
    for (const auto& c : configs)
      if (c->UniqueID == id) return *c;
    throw std::logic_error("no ability " + id);
  }
  // Replaces any earlier count. Own(id, 0) still creates an entry, which is not the same as never
  // having owned the ability.
  void Own(const std::string& id, int count) { abilities->_ownedAbilities[&Config(id)] = count; }
  int Owned(const std::string& id) const { return abilities->GetCountOfAbilityOwned(&Config(id)); }

  std::unique_ptr<Board> board;
  CharacterAbilities* abilities = nullptr;
  std::vector<std::shared_ptr<AbilityConfig>> configs;
};

// Three bricks share z 5, in both outer columns and one level up. The row is therefore picked by z
// alone, and one use pays for all three.
TEST_F(AbilityTest, TheRocketClearsTheWholeRowNearestThePlayerAndNothingBeyondIt) {
  auto& left = board->AddBrick({0, 0, 5}, 40);
  auto& right = board->AddBrick({6, 0, 5}, 40);
  auto& stacked = board->AddBrick({3, 1, 5}, 40);
  auto& behind = board->AddBrick({3, 0, 6}, 40);
  Own("ability-rocket-clear-row", 2);

  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-rocket-clear-row")));
  EXPECT_FALSE(left.Alive());
  EXPECT_FALSE(right.Alive());
  EXPECT_FALSE(stacked.Alive());
  EXPECT_TRUE(behind.Alive());
  EXPECT_EQ(Owned("ability-rocket-clear-row"), 1);
}

// Asking for 2 rows takes z 4 and z 5. With a single brick per row, the returned 2 fits a count of
// rows and a count of bricks alike.
TEST_F(AbilityTest, MoreRowsOfRocketsClearThatManyRowsFromTheNearest) {
  auto& first = board->AddBrick({1, 0, 4}, 10);
  auto& second = board->AddBrick({2, 0, 5}, 10);
  auto& third = board->AddBrick({3, 0, 6}, 10);
  EXPECT_EQ(Quenzo::AbilityEffects::UseRocketInLevelSection(board->Section(), 2), 2);
  EXPECT_FALSE(first.Alive());
  EXPECT_FALSE(second.Alive());
  EXPECT_TRUE(third.Alive());
}

TEST_F(AbilityTest, ARocketOnAnEmptyBoardDoesNothingAndTheUseIsKept) {
  Own("ability-rocket-clear-row", 1);
  EXPECT_FALSE(abilities->CanCarryOut(Config("ability-rocket-clear-row")));
  EXPECT_FALSE(abilities->UseStackableAbility(Config("ability-rocket-clear-row")));
  EXPECT_EQ(Owned("ability-rocket-clear-row"), 1);
  EXPECT_TRUE(harness.log().Contains("[RocketAbility] Doesn't seem to be a damageable to aim for!"));
  // With something to aim at it is spent as usual.
  auto& brick = board->AddBrick({2, 0, 5}, 10);
  EXPECT_TRUE(abilities->UseStackableAbility(Config("ability-rocket-clear-row")));
  EXPECT_FALSE(brick.Alive());
  EXPECT_EQ(Owned("ability-rocket-clear-row"), 0);
}

// An entry with count 0 still lets the rocket run, and the count is held at 0 instead of falling
// to -1. An ability with no entry at all is refused before a shield is made.
TEST_F(AbilityTest, AUseWithNoneLeftStaysAtZeroAndAnAbilityNeverOwnedCannotBeUsed) {
  board->AddBrick({2, 0, 5}, 10);
  Own("ability-rocket-clear-row", 0);
  EXPECT_TRUE(abilities->UseStackableAbility(Config("ability-rocket-clear-row")));
  EXPECT_EQ(Owned("ability-rocket-clear-row"), 0);
  EXPECT_FALSE(abilities->UseStackableAbility(Config("ability-shield")));
  EXPECT_TRUE(abilities->_shieldAbility.Get() == nullptr);
}

TEST_F(AbilityTest, TheShieldStandsOnePieceAColumnBeyondTheAimingLineAndAgainReplacesIt) {
  auto* properties = board->Player().CharacterProperties();
  ASSERT_NE(properties, nullptr);
  properties->_characterMaxHealth = 103;
  board->Trigger()._aimingTriggerBounds.size.z = 3;  // the attack zone's depth
  Own("ability-shield", 2);
  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-shield")));
  // What the character answers to the balls' shield test.
  Quenzo::ShieldAbility* shield = abilities->Shield();
  ASSERT_NE(shield, nullptr);
  // This copies the list, so after the second use it still names the old pieces while the member
  // holds the new ones.
  auto first = shield->_activeShieldAbilityPiecesInSection;
  ASSERT_EQ(first.size(), 7u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(first[i]->_health, 20) << "103 over 5 in whole numbers";
    EXPECT_FLOAT_EQ(first[i]->transform().position().x, static_cast<float>(i));
  }
  // At the far edge of the attack zone: between the bricks and the player.
  EXPECT_FLOAT_EQ(shield->transform().position().z, std::trunc(board->Trigger().LineZPosition()) + 3);
  EXPECT_FLOAT_EQ(first[0]->transform().position().z, shield->transform().position().z);

  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-shield")));
  EXPECT_EQ(shield->_activeShieldAbilityPiecesInSection.size(), 7u);
  // Right after the use an old piece may be gone or merely marked as killed. One step later its
  // reference must read as empty.
  for (auto& old : first) EXPECT_TRUE(!old || old->IsKilled());
  harness.Step();
  for (auto& old : first) EXPECT_FALSE(old) << "the replaced pieces are gone";

  abilities->OnBattleComplete();
  EXPECT_TRUE(shield->_activeShieldAbilityPiecesInSection.empty());
}

// Pieces are indexed by column, so index 4 is the one at x 4. A change of aim has to lower the old
// piece as well as raise the new one.
TEST_F(AbilityTest, OnlyThePieceTheCharacterAimsThroughLiftsSoItsOwnBallsPassBeneath) {
  board->Trigger()._aimingTriggerBounds.size.z = 3;
  Own("ability-shield", 1);
  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-shield")));
  auto& pieces = abilities->Shield()->_activeShieldAbilityPiecesInSection;
  ASSERT_EQ(pieces.size(), 7u);
  // The character stands at x 4: straight ahead is the fifth column.
  board->Controller().SetGameInProgress(true);
  board->Player().EnterAimingMode(engine::Vector3::forward);
  board->Player().AimInDirection(engine::Vector3::forward);
  // Long enough for a piece to finish moving, so its height can be compared with the exact end
  // value.
  harness.StepSeconds(0.3f);
  for (size_t i = 0; i < pieces.size(); ++i)
    EXPECT_FLOAT_EQ(pieces[i]->transform().localPosition().y, i == 4 ? Quenzo::ShieldAbilityRaiser::cRaisedHeight : 0)
        << "column " << i;
  // Aimed one column to the right: that piece goes up, the other comes down.
  const engine::Vector3 toFifth = pieces[5]->transform().position() - board->Player().transform().position();
  // The difference of two positions also carries a distance, so it is normalised to leave the
  // direction only.
  board->Player().AimInDirection(toFifth.Normalized());
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(pieces[4]->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(pieces[5]->transform().localPosition().y, Quenzo::ShieldAbilityRaiser::cRaisedHeight);
}

// 103 / 5 is 20.6 and gives 20; 100 / 3 is 33.3 and gives 33. A diminisher of zero or below is not
// divided by, and the piece takes the full 50.
TEST_F(AbilityTest, AShieldPieceTakesTheCharactersHealthOverTheDiminisherInWholeNumbers) {
  struct Case {
    int health, diminisher, piece;
  };
  for (const Case& c : {Case{103, 5, 20}, Case{100, 3, 33}, Case{50, 0, 50}, Case{50, -2, 50}})
    EXPECT_EQ(Quenzo::AbilityEffects::ShieldPieceHealth(c.health, c.diminisher), c.piece)
        << c.health << " / " << c.diminisher;
}

// An enemy alive at its turn loses 30, so 100 becomes 70. The plain brick keeps its 100 although
// it stands in the same row as the first enemy.
TEST_F(AbilityTest, TheMagicAttackStrikesEveryEnemyInTurnSkipsTheDeadAndSparesBricks) {
  board->Player().CharacterProperties()->_characterMaxAttack = 3;
  auto& brick = board->AddBrick({0, 0, 6}, 100);
  auto& first = board->AddBrick<TestEnemy>({2, 0, 6}, 100);
  auto& second = board->AddBrick<TestEnemy>({4, 0, 7}, 20);
  auto& third = board->AddBrick<TestEnemy>({5, 0, 8}, 100);
  Own("ability-enemy-magic-attack", 1);

  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-enemy-magic-attack")));
  EXPECT_TRUE(board->Player().UsingMagicPowerup());
  // 3 attack × 10: the first strike lands at once, the next 0.15 s later.
  EXPECT_FLOAT_EQ(first.Health(), 70);
  EXPECT_FLOAT_EQ(third.Health(), 100);
  second.Kill();  // dies before its turn
  // Covers the third enemy even if the dead one's turn still takes its 0.15 seconds: that strike
  // is then due 0.3 seconds after the first.
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(third.Health(), 70);
  EXPECT_FLOAT_EQ(brick.Health(), 100);
  EXPECT_FALSE(abilities->UsingMagicAttack());
  harness.StepSeconds(2.0f);
  EXPECT_FALSE(board->Player().UsingMagicPowerup());
}

TEST_F(AbilityTest, TheBombPutsTheMegaBombBallInTheHandsAndAimsItAsAHeldAbility) {
  Own("ability-bomb", 1);
  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-bomb")));
  auto* held = board->Player().CharacterProjectiles()->HandHeldProjectile();
  ASSERT_NE(held, nullptr);
  auto* skills = Quenzo::ConfigFinder::Instance()->AllSkillsConfig();
  EXPECT_EQ(held->ProjectilesConfig(), skills->MegaBombProjectileConfig().get());
  EXPECT_EQ(board->Guide().CurrentAimingMode(), Quenzo::AimingGuide::AimingMode::HeldAbility);
}

TEST_F(AbilityTest, AHeldBombIsPutAwayAndItsUseGivenBackWhenTheQuestIsLeft) {
  Own("ability-bomb", 1);
  ASSERT_TRUE(abilities->UseStackableAbility(Config("ability-bomb")));
  // The use is charged when the ball is put into the hands, before any throw, so leaving with it
  // still held has something to refund.
  ASSERT_EQ(abilities->OwnedCountsById()["ability-bomb"], 0);
  EXPECT_TRUE(abilities->ResetAndRefundEquippedAbility());
  EXPECT_EQ(board->Player().CharacterProjectiles()->HandHeldProjectile(), nullptr);
  EXPECT_EQ(board->Guide().CurrentAimingMode(), Quenzo::AimingGuide::AimingMode::StandardProjectiles);
  EXPECT_EQ(abilities->OwnedCountsById()["ability-bomb"], 1);
  // The refund depends on a ball being held, so a second call cannot raise the count to 2.
  EXPECT_FALSE(abilities->ResetAndRefundEquippedAbility()) << "empty hands: nothing to give back";
  EXPECT_EQ(abilities->OwnedCountsById()["ability-bomb"], 1);
}

// The map must not even gain an entry of 0, since such an entry is enough for UseStackableAbility
// to accept an ability.
TEST_F(AbilityTest, UnknownAbilitiesAreLoggedAndAddNothing) {
  AbilityConfig unknown;
  unknown.UniqueID = "ability-teleport";
  abilities->AddOrConsumeAbilityToCharacter(&unknown, false);
  EXPECT_TRUE(abilities->_ownedAbilities.empty());
  EXPECT_TRUE(harness.log().Contains("[CharacterAbilities] Unknown Powerup ID: ability-teleport"));
}

}  // namespace
}  // namespace CombatTest
