/*
 * Checks how the hero's balls move between three places: the equipped list, the backpack stack and
 * the board. Balls are equipped through the board or the projectile part, leave the stack from its
 * bottom or its top depending on the regime, fly, and come back once they have been made
 * collectable. The same projectile part also keeps the turn's hits, damage and kills, from which
 * the points are computed. Regime switches are made before equipping, because the new-meta tests
 * equip and fire under different rules.
 */
#include <vector>

#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/ProjectileConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::Projectile;

class BackPack : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
  }
  Quenzo::CharacterProjectiles& Balls() { return *board->Player().CharacterProjectiles(); }
  Quenzo::BackPackStack& Stack() { return *board->Player().CharacterBackPack()->ProjectileStack(); }
  // Yields null for an entry whose ball has been destroyed, so a test that may have lost balls has
  // to check the pointers.
  std::vector<Projectile*> Equipped() {
    std::vector<Projectile*> out;
    for (auto& b : Balls().EquipedProjectiles()) out.push_back(b.Get());
    return out;
  }
  // Lists the stack from bottom to top. An item that is not a projectile shows up as null instead
  // of being dropped, so a comparison with the expected balls would fail on it.
  std::vector<Projectile*> StackOrder() {
    std::vector<Projectile*> out;
    for (auto* item : Stack().Items()) out.push_back(dynamic_cast<Projectile*>(item));
    return out;
  }
  // Fires a ball that a test has taken out of the stack by hand. Detaching comes first: while the
  // ball still hung under a parent, it would go on moving with it.
  void Launch(Projectile& ball) {
    ball.transform().SetParent(nullptr, true);
    ball.transform().SetPosition({4, 0, 3});
    ball.FireInDirection({0, 0, 1}, nullptr);
  }

  std::unique_ptr<Board> board;
};

TEST_F(BackPack, PlacesItemsSlotBySlotAndRowAboveRow) {
  // Three slots: the item at index 7 stands in slot 1 of row 2, 0.8 above the first slot.
  const Vector3 place = Stack().GetPositionInStack(7, Quenzo::BackPackStack::cHeightSpacer);
  // With three slots, 7 % 3 = 1 picks the slot and 7 / 3 = 2 the row, and two rows of 0.4 make
  // 0.8. The height is measured from the first slot, whichever slot the item stands in.
  const Vector3 slot1 = Stack()._stackPositions[1]->localPosition();
  EXPECT_FLOAT_EQ(place.x, slot1.x);
  EXPECT_FLOAT_EQ(place.z, slot1.z);
  EXPECT_FLOAT_EQ(place.y, Stack()._stackPositions[0]->localPosition().y + 0.8f);
  // Without slots there is no remainder to take and no position to look up, so the answer must be
  // the zero vector.
  Stack()._stackPositions.clear();
  EXPECT_EQ(Stack().GetPositionInStack(4, 0.4f), Vector3::zero);
}

TEST_F(BackPack, EquippedBallsSitInTheStackAtItsScale) {
  board->Equip("projectile-standard", 1, 4);
  EXPECT_EQ(Stack().ItemsInBackPack(), 4);
  // With a single kind of ball nothing is reordered, so the stack order equals the order of
  // equipping.
  EXPECT_EQ(StackOrder(), Equipped());
  for (auto* ball : Equipped()) {
    EXPECT_TRUE(ball->InBackPack());
    EXPECT_TRUE(ball->IsOwned());
    EXPECT_EQ(ball->transform().parent(), &Stack().transform());
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.3f);
  }
  // Index 3 is the first item of the second row: the slot's own height of 0.2 plus one row of 0.4.
  EXPECT_FLOAT_EQ(Equipped()[3]->transform().localPosition().y, 0.2f + 0.4f);
  ASSERT_NE(Balls().GroupOf("projectile-standard"), nullptr);
  EXPECT_EQ(Balls().GroupOf("projectile-standard")->size(), 4u);
}

TEST_F(BackPack, BallsThatBelongOnTopAreMovedToTheTopInOrder) {
  board->Equip("projectile-standard", 1, 1);
  board->Equip("projectile-heavy", 1, 2);
  board->Equip("projectile-standard", 1, 1);
  const auto e = Equipped();
  // The heavy balls, e[1] and e[2], belong on top, so the standard ball equipped last slides in
  // beneath them. Inside both groups the order of equipping is kept.
  const std::vector<Projectile*> expected = {e[0], e[3], e[1], e[2]};
  EXPECT_EQ(StackOrder(), expected);
  // Sorting a stack that is already sorted must change nothing; an unstable order would shuffle
  // balls of the same kind here.
  Stack().OrganizeStack();
  EXPECT_EQ(StackOrder(), expected);
}

TEST_F(BackPack, OrganizingPutsEveryBallBackInItsPlaceTheBottomOneToo) {
  // A ball that belongs on top at the bottom must leave the bottom.
  board->Equip("projectile-heavy", 1, 1);
  board->Equip("projectile-standard", 1, 2);
  const auto e = Equipped();
  // Scattering the balls shows that organizing writes the positions too and not just the order of
  // the list.
  for (auto* ball : e) ball->transform().SetLocalPosition({9, 9, 9});
  Stack().OrganizeStack();
  const std::vector<Projectile*> expected = {e[1], e[2], e[0]};
  ASSERT_EQ(StackOrder(), expected);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Vector3 place = Stack().GetPositionInStack(i, Quenzo::BackPackStack::cHeightSpacer);
    EXPECT_NEAR(engine::Distance(expected[i]->transform().localPosition(), place), 0, 1e-5f);
  }
}

TEST_F(BackPack, ABallHidesItsShadowInTheBackpackAndShowsItInFlight) {
  board->Equip("projectile-standard", 1, 1);
  Projectile* ball = Equipped()[0];
  EXPECT_FALSE(ball->_blobShadow->activeSelf());
  // The ball has to leave the stack before it is launched, otherwise it would be flying and still
  // be counted as an item.
  Stack().GetAndRemoveLowestProjectile();
  Launch(*ball);
  EXPECT_TRUE(ball->_blobShadow->activeSelf());
  // Straight back, without the stop that hides the shadow too.
  ball->SetIfProjectileCanCollect(true);
  ball->ReturnToPlayer();
  EXPECT_TRUE(ball->InBackPack());
  EXPECT_FALSE(ball->_blobShadow->activeSelf());
}

TEST_F(BackPack, TheOldMetaVolleyTakesTheLowestBallEachTime) {
  board->Equip("projectile-standard", 1, 3);
  const auto e = Equipped();
  // Taking from the bottom gives the balls in the order they were equipped. Leaving the stack also
  // brings a ball from the backpack scale of 0.3 to 0.5, and an empty stack gives null.
  for (auto* expected : e) {
    Projectile* ball = Stack().GetAndRemoveLowestProjectile();
    EXPECT_EQ(ball, expected);
    EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.5f);
  }
  EXPECT_EQ(Stack().GetAndRemoveLowestProjectile(), nullptr);
}

// The list of fired balls is what keeps a returned ball out of the same volley. The first call
// takes e[2], which then comes back to the top; the next calls pass over it and take e[1] and
// e[0]. The last call gives null although one ball still lies in the stack.
TEST_F(BackPack, TheNewMetaVolleyTakesTheHighestUnfiredBallSoAReturnedOneIsNotFiredTwice) {
  SetNewMetaMode(true);
  board->Equip("projectile-standard", 1, 3);
  const auto e = Equipped();
  std::vector<Projectile*> fired;
  // The argument is evaluated before push_back changes the list, so the call sees just the balls
  // fired earlier; here that is none.
  fired.push_back(Stack().GetAndRemoveHighestProjectile(fired));
  EXPECT_EQ(fired[0], e[2]);
  Launch(*fired[0]);
  // The first ball comes back before the third is taken.
  fired[0]->MakeDynamicCollectable();
  fired[0]->ReturnToPlayer();
  EXPECT_EQ(Stack().Items().back(), fired[0]);
  fired.push_back(Stack().GetAndRemoveHighestProjectile(fired));
  fired.push_back(Stack().GetAndRemoveHighestProjectile(fired));
  EXPECT_EQ(fired[1], e[1]);
  EXPECT_EQ(fired[2], e[0]);
  EXPECT_EQ(Stack().GetAndRemoveHighestProjectile(fired), nullptr);
  EXPECT_EQ(Stack().ItemsInBackPack(), 1);
}

TEST_F(BackPack, AReturningBallHopsBackOntoTheStack) {
  board->Equip("projectile-standard", 1, 2);
  Projectile* ball = Stack().GetAndRemoveLowestProjectile();
  Launch(*ball);
  harness.StepSeconds(0.2f);
  ball->MakeDynamicCollectable();
  ball->ReturnToPlayer();
  EXPECT_TRUE(ball->InBackPack());
  EXPECT_EQ(Stack().ItemsInBackPack(), 2);
  // The ball counts as stored from the moment it returns, but it is attached to the stack only
  // when the hop has ended. Code that needs its final place must not rely on the backpack flag
  // alone.
  EXPECT_NE(ball->transform().parent(), &Stack().transform());
  harness.StepSeconds(0.4f);
  EXPECT_EQ(ball->transform().parent(), &Stack().transform());
  // It left from the bottom and comes back on top: the other ball now holds index 0, so its place
  // is index 1.
  const Vector3 place = Stack().GetPositionInStack(1, Quenzo::BackPackStack::cHeightSpacer);
  EXPECT_NEAR(engine::Distance(ball->transform().localPosition(), place), 0, 1e-4f);
  EXPECT_FLOAT_EQ(ball->transform().localScale().x, 0.3f);
}

TEST_F(BackPack, UpgradingFromTwoToThreeEquipsOneMoreAndNeverRemoves) {
  auto* skills = Quenzo::ConfigFinder::Instance()->AllSkillsConfig();
  board->Equip("projectile-standard", 1, 2);
  auto level2 = std::dynamic_pointer_cast<Quenzo::ProjectileConfig>(
      skills->GetSkillElementConfigLevelFromID("projectile-standard", 2));
  Balls().UpgradeProjectiles("projectile-standard", level2);
  ASSERT_EQ(Equipped().size(), 3u);
  // Compares pointers: the balls equipped before the upgrade must have switched to the very same
  // level 2 config as the added one.
  for (auto* ball : Equipped()) EXPECT_EQ(ball->ProjectilesConfig(), level2.get());
  ASSERT_EQ(board->Player().GetPart<Quenzo::CharacterSkills>()->ActiveEquipableSkills().size(), 1u);
  // The upgrade replaces the skill's entry with level 2 instead of adding a second entry beside
  // it.
  EXPECT_EQ(board->Player().GetPart<Quenzo::CharacterSkills>()->ActiveEquipableSkills()[0].SkillLevel, 2);

  auto level3 = std::dynamic_pointer_cast<Quenzo::ProjectileConfig>(
      skills->GetSkillElementConfigLevelFromID("projectile-standard", 3));
  // Level 3 adds no ball to the three already there, and an unknown skill id leaves the set
  // untouched.
  Balls().UpgradeProjectiles("projectile-standard", level3);
  EXPECT_EQ(Equipped().size(), 3u);
  Balls().UpgradeProjectiles("no-such-skill", level3);
  EXPECT_EQ(Equipped().size(), 3u);
}

TEST_F(BackPack, EquippingAnUnknownBallIsLoggedAndEquipsNothing) {
  Balls().AddProjectileFromIDToEquipedProjectiles("projectile-standard", 1);
  // Starts from an empty log, so the error found below comes from the unknown id and not from the
  // valid equip before it.
  harness.log().Clear();
  Balls().AddProjectileFromIDToEquipedProjectiles("sidekick-owl", 1);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "[CharacterProjectiles] Projectile config is null/missing."));
  EXPECT_EQ(Equipped().size(), 1u);
  // A valid id still works after the failed one, which makes two balls. Refusing the stray must
  // leave both, so that removing one real ball ends at one in the list and one in the stack.
  Balls().AddProjectileFromIDToEquipedProjectiles("projectile-standard", 1);

  auto* stray = engine::GameObject::Create("Stray");
  auto* notOurs = stray->AddComponent<RecordingProjectile>();
  Balls().RemoveProjectileFromPlayer(*notOurs);
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error,
                        "[CharacterProjectiles] Player doesn't seem to own this projectile you're trying to remove.."));
  Balls().RemoveProjectileFromPlayer(*Equipped()[0]);
  EXPECT_EQ(Equipped().size(), 1u);
  EXPECT_EQ(Stack().ItemsInBackPack(), 1);
}

TEST_F(BackPack, RecallingTheVolleyBringsEveryBallBackAndRemovesTheClones) {
  board->Equip("projectile-standard", 1, 3);
  for (int i = 0; i < 2; ++i) board->Fire(10.0f * static_cast<float>(i), {4, 0, 1});
  auto& clone = board->Fire(0, {4, 0, 1});
  // The third of the three equipped balls is the one turned into a clone. The recall destroys it
  // instead of storing it, which is why two balls are back at the end and not three.
  clone.InitAsClonedProjectile();
  Balls().AddSpawnedProjectileInPlay(clone);
  // A Ref reads as false once its object has been destroyed, whereas the plain reference to the
  // clone can't be used any more after the recall.
  engine::Ref<engine::GameObject> cloneObject(&clone.gameObject());
  harness.StepSeconds(0.3f);
  Balls().ReturnProjectilesToPlayer();
  EXPECT_TRUE(Balls().SpawnedProjectilesInPlay().empty());
  harness.Step();
  EXPECT_FALSE(cloneObject);
  int inBackPack = 0;
  // The null check is needed because the list may still hold an entry whose ball is gone.
  for (auto* ball : Equipped()) inBackPack += (ball && ball->InBackPack()) ? 1 : 0;
  EXPECT_EQ(inBackPack, 2);
}

TEST_F(BackPack, TurnPointsFollowTheirFormulas) {
  for (int i = 0; i < 4; ++i) Balls().IncrementDamageablesDestroyed();
  Balls().IncrementDamageDelt(10.2f);
  // The damage of 10.2 is rounded up to 11 and multiplied by the 4 destroyed: 44.
  EXPECT_EQ(Balls().TotalPointsThisTurn(), 44);
  Balls().ResetProjectileDamageDelt();
  EXPECT_EQ(Balls().TotalPointsThisTurn(), 0);
  EXPECT_EQ(Balls().DamageablesDestroyedThisTurn(), 0);
  // After a reset the last hit reads as very long ago, so nothing takes the new turn for one in
  // which balls are still hitting.
  EXPECT_FLOAT_EQ(Balls().TimeSinceLastProjectileHit(), 9999);
}

TEST_F(BackPack, HitsAndDamageOfTheVolleyAddUpToTheTurnsPoints) {
  board->Equip("projectile-standard", 1, 2);
  // A hit is worth 3, but a brick with 2 health can give no more than 2. Together with the 3 taken
  // from the second brick the tally is 5, and 5 damage times 1 destroyed brick makes the 5 points.
  auto& first = board->AddBrick({4, 0, 6}, 2);
  auto& second = board->AddBrick({6, 0, 6}, 40);
  board->Fire(0, {4, 0, 1});
  board->Fire(0, {6, 0, 1});
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(first.Alive());
  EXPECT_FLOAT_EQ(second.Health(), 37);
  EXPECT_EQ(Balls().HitsThisTurn(), 2);
  EXPECT_EQ(Balls().DamageablesDestroyedThisTurn(), 1);
  // The bricks report the damage they took themselves, and it matches the balls' tally.
  float dealt = 0;
  for (auto* ball : Equipped()) dealt += ball->DamageDeltThisTurn();
  EXPECT_FLOAT_EQ(dealt, 5);
  EXPECT_EQ(Balls().TotalPointsThisTurn(), 5);
  // Less time than the 0.6 s just simulated, so the hits of this volley did restart the clock.
  EXPECT_LT(Balls().TimeSinceLastProjectileHit(), 0.6f);
}

// Derives from the real service to fill its card lists directly. The equipped ball card shares its
// data object with the list of owned cards, so a change to one is seen through the other.
class TestCardService : public Quenzo::CardService {
 public:
  void Own(const std::string& id, int level, bool equipAsBall) {
    auto data = std::make_shared<Quenzo::CardData>();
    data->CardConfigUniqueID = id;
    data->CardLevel = level;
    _allCardData.push_back(data);
    if (equipAsBall) _equippedCardData.EquippedBallCardData = data;
  }
};

TEST_F(BackPack, NewMetaBallsHitWithTheirCardAndCountComboHitsOfTheBallCardsSkill) {
  SetNewMetaMode(true);
  auto* cards = engine::GameObject::Create("Cards")->AddComponent<TestCardService>();
  cards->Own("ballcard-standard", 2, true);
  auto* skills = Quenzo::ConfigFinder::Instance()->AllSkillsConfig();
  // The skill is taken at level 1 while the card is at level 2, so a damage of 6 per ball shows
  // that the card decides and not the skill's level.
  for (int i = 0; i < 3; ++i)
    Balls().AddProjectileFromSkillElementToEquippedProjectilesNewMetaMode(
        skills->GetSkillElementConfigLevelFromID("projectile-standard", 1));
  ASSERT_EQ(Equipped().size(), 3u);
  ASSERT_NE(Equipped()[0]->CardData(), nullptr);
  auto& brick = board->AddBrick({4, 0, 6}, 100);
  for (int i = 0; i < 3; ++i) board->Fire(0, {4, 0, 1});
  harness.StepSeconds(0.5f);
  // Level 2 of the card's hit damage, per ball.
  EXPECT_FLOAT_EQ(brick.Health(), 100 - 3 * 6);
  EXPECT_EQ(Balls().HitsThisTurn(), 3);
  EXPECT_EQ(Balls().ComboHitsThisTurnNewMetaMode(), 3);
  // The brick has reported its 18 itself; the rest of a 250 total stands in for others.
  Balls().IncrementDamageDelt(250 - 3 * 6);
  EXPECT_EQ(Balls().TotalPointsThisTurnNewMetaMode(), 7);
}

TEST_F(BackPack, TheMegaBombGivesABombAbilityBackInsteadOfEnteringTheBackpack) {
  board->Equip("projectile-megabomb", 1, 1);
  auto& bomb = board->Fire(0, {4, 0, 1});
  // Taken before the return, because the bomb is destroyed on its way back and its reference is
  // then no longer usable.
  engine::Ref<engine::GameObject> bombObject(&bomb.gameObject());
  bomb.MakeDynamicCollectable();
  bomb.ReturnToPlayer();
  harness.Step();
  EXPECT_FALSE(bombObject);
  auto* abilities = board->Player().GetPart<Quenzo::CharacterAbilities>();
  ASSERT_EQ(abilities->_ownedAbilities.size(), 1u);
  // The value stored for an ability is how many of it the hero holds: one bomb returned, one use
  // gained.
  EXPECT_EQ(abilities->_ownedAbilities.begin()->second, 1);
}

}  // namespace
}  // namespace CombatTest
