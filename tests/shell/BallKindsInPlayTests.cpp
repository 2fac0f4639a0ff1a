// The ball kinds in the game's own battle: the hero takes a shipped ball skill as the skill
// choice grants it, the main scene's ball templates carry the kind, and the balls are fired
// through the touch input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "combat/AreaStateEffector.h"
#include "combat/ArrowCharacterFireAttackSkill.h"
#include "combat/Character.h"
#include "combat/CharacterFireAttackSkillManager.h"
#include "combat/CharacterProjectiles.h"
#include "combat/DamageableStates.h"
#include "combat/Projectile.h"
#include "combat/balls/ArrowBallCustomProjectile.h"
#include "combat/balls/BulletCustomProjectile.h"
#include "combat/balls/CrystalBallCustomProjectile.h"
#include "combat/balls/FungoCustomProjectile.h"
#include "combat/balls/GrenadeCustomProjectile.h"
#include "combat/balls/MolotovCustomProjectile.h"
#include "combat/balls/MolotovFireEffect.h"
#include "combat/balls/ProjectileBorb.h"
#include "combat/balls/ProjectileMegaBomb.h"
#include "combat/balls/RocketGutsCustomProjectile.h"
#include "combat/balls/ShardAttack.h"
#include "combat/balls/SplitterBallCustomProjectile.h"
#include "combat/balls/SpreadBallCustomProjectile.h"
#include "combat/balls/TravelThroughProjectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/CustomProjectileConfigs.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// A brick that holds the battle open however long a test plays.
const BrickAt cAnchor{"brick-standard", 0, 13, 5000};

// A corridor of bricks up the board with a cap: a ball fired into it at a slant bounces
// from side to side.
std::vector<BrickAt> Corridor() {
  std::vector<BrickAt> bricks{cAnchor};
  for (int z = 5; z <= 12; ++z) {
    bricks.push_back({"brick-standard", 2, z, 5000});
    bricks.push_back({"brick-standard", 6, z, 5000});
  }
  for (int x = 3; x <= 5; ++x) bricks.push_back({"brick-standard", x, 12, 5000});
  return bricks;
}

// A row of sturdy bricks across the board at `z`, with the anchor.
std::vector<BrickAt> Rows(std::initializer_list<int> rows) {
  std::vector<BrickAt> bricks{cAnchor};
  for (int z : rows)
    for (int x = 1; x <= 7; ++x) bricks.push_back({"brick-standard", x, z, 5000});
  return bricks;
}

class BallKindsInPlay : public MainSceneFixture {
 protected:
  // Grants the shipped skill the way the skill choice does.
  void Take(const std::string& skillID, int level = 1) {
    auto skill = ConfigFinder::Skills()->GetSkillConfigFromID(skillID);
    ASSERT_NE(skill, nullptr) << skillID;
    if (level == 1)
      Hero().GetPart<CharacterSkills>()->AddOrConsumeSkill(skill);
    else
      Hero().GetPart<CharacterSkills>()->AddSkillConfig(skill, level);
    harness.Step(2);
  }
  // Signed degrees from `from` to `to` about world up, as the kinds turn their balls.
  static float TurnBetween(engine::Vector3 from, engine::Vector3 to) {
    for (float a = -180; a <= 180; a += 0.25f)
      if ((engine::Quaternion::AngleAxis(a, engine::Vector3::up) * from - to).Magnitude() < 0.003f) return a;
    return 999;
  }
  template <class Kind>
  std::vector<Projectile*> BallsOfKind() const {
    std::vector<Projectile*> out;
    for (const auto& ref : Hero().CharacterProjectiles()->EquipedProjectiles())
      if (auto* b = ref.Get(); b && b->GetComponent<Kind>()) out.push_back(b);
    return out;
  }
  // The one ball the skill gave, of that kind (null, with a failure, otherwise).
  template <class Kind>
  Projectile* OnlyBallOf(const std::string& skillID, int level = 1) {
    Take(skillID, level);
    auto balls = BallsOfKind<Kind>();
    EXPECT_EQ(balls.size(), 1u) << "the shipped " << skillID << " skill gives no ball of its kind";
    return balls.size() == 1 ? balls[0] : nullptr;
  }
  std::map<Brick*, float> Healths() const {
    std::map<Brick*, float> out;
    for (auto* brick : engine::GameObject::FindObjectsOfType<Brick>()) out[brick] = brick->Health();
    return out;
  }
};

// Six counted contacts each take a share of the speed off, down to the floor of 0.3; the
// seventh stops the bullet where it is and sends it home without crossing the line.
TEST_F(BallKindsInPlay, TheBulletComesBackAtItsSeventhCountedContact) {
  Open({cAnchor}, 0);
  harness.Step(5);
  Take("projectile-bullet");
  auto bullets = BallsOfKind<BulletCustomProjectile>();
  ASSERT_EQ(bullets.size(), 1u) << "the shipped bullet skill gives no bullet ball";
  Projectile* ball = bullets[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(75);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 300));
  float slowest = 1;
  int contactsAtReturn = -1;
  bool crossedBack = true;
  for (int i = 0; i < 3000 && contactsAtReturn < 0; ++i) {
    harness.Step();
    slowest = std::min(slowest, ball->SpeedMultiplier());
    if (!ball->IsTraveling()) {
      contactsAtReturn = ball->BouncesMadeThisTurn();
      crossedBack = ball->CrossedBackOverLine();
    }
  }
  EXPECT_EQ(contactsAtReturn, 7);
  EXPECT_FALSE(crossedBack) << "the bullet should stop on the board, not come back over the line";
  EXPECT_NEAR(slowest, 0.3f, 0.01f);
  EXPECT_EQ(ball->GetComponent<BulletCustomProjectile>()->HitCount(), 0);
}

// The fired ball keeps the centre; its copies leave at -10, +10 and -20 degrees from it,
// smaller, and leave play without ever entering the backpack.
TEST_F(BallKindsInPlay, TheSpreadBallFansItsCopiesOutBesideIt) {
  Open({cAnchor}, 0);
  harness.Step(5);
  Take("projectile-spread", 2);
  auto spreads = BallsOfKind<SpreadBallCustomProjectile>();
  ASSERT_EQ(spreads.size(), 1u) << "the shipped spread skill gives no spread ball";
  Projectile* ball = spreads[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(20);
  Release();
  std::vector<SpreadBallCustomProjectile*> copies;
  float firedScale = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        firedScale = ball->transform().localScale().x;
        copies.clear();
        for (auto* kind : engine::GameObject::FindObjectsOfType<SpreadBallCustomProjectile>())
          if (kind->IsClonedProjectile()) copies.push_back(kind);
        return !copies.empty();
      },
      300));
  ASSERT_EQ(copies.size(), 3u);
  std::vector<float> turns;
  for (auto* copy : copies) {
    turns.push_back(TurnBetween(ball->Direction(), copy->Projectile()->Direction()));
    EXPECT_NEAR(copy->transform().localScale().x, firedScale * 0.75f, 1e-4f);
    EXPECT_TRUE(copy->Projectile()->IsMultipliedClone());
    EXPECT_FALSE(copy->Projectile()->InBackPack());
  }
  std::sort(turns.begin(), turns.end());
  EXPECT_NEAR(turns[0], -20, 0.6f);
  EXPECT_NEAR(turns[1], -10, 0.6f);
  EXPECT_NEAR(turns[2], 10, 0.6f);

  // The volley ends: every copy is back in the pool, and the ball itself in the backpack.
  ASSERT_TRUE(harness.StepUntil([&] { return ball->InBackPack(); }, 6000)) << harness.log().Dump();
  harness.Step(10);
  for (auto* kind : engine::GameObject::FindObjectsOfType<SpreadBallCustomProjectile>())
    EXPECT_FALSE(kind->IsClonedProjectile()) << "a spread copy is still in play";
}

// At its third bounce off a brick the splitter ball sends two smaller balls out at -20 and
// +20 degrees from its bounce and goes home itself.
TEST_F(BallKindsInPlay, TheSplitterBallSplitsAtItsThirdBounceAndGoesHome) {
  Open(Corridor(), 0);
  harness.Step(5);
  Take("projectile-splitter");
  auto splitters = BallsOfKind<SplitterBallCustomProjectile>();
  ASSERT_EQ(splitters.size(), 1u) << "the shipped splitter skill gives no splitter ball";
  Projectile* ball = splitters[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(12);
  Release();
  std::vector<SplitterBallCustomProjectile*> split;
  int hitsAtSplit = -1;
  float firedScale = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        if (ball->IsTraveling()) firedScale = ball->transform().localScale().x;
        split.clear();
        for (auto* kind : engine::GameObject::FindObjectsOfType<SplitterBallCustomProjectile>())
          if (kind->IsSplitProjectile()) split.push_back(kind);
        hitsAtSplit = ball->HitsThisTurn();
        return !split.empty();
      },
      3000))
      << harness.log().Dump();
  EXPECT_EQ(hitsAtSplit, 3);
  ASSERT_EQ(split.size(), 2u);
  const float between = TurnBetween(split[0]->Projectile()->Direction(), split[1]->Projectile()->Direction());
  EXPECT_NEAR(std::abs(between), 40, 0.6f);
  for (auto* s : split) {
    EXPECT_NEAR(std::abs(TurnBetween(ball->Direction(), s->Projectile()->Direction())), 20, 1.1f);
    EXPECT_NEAR(s->transform().localScale().x, firedScale * 0.75f, 1e-4f);
    const auto& inPlay = Hero().CharacterProjectiles()->SpawnedProjectilesInPlay();
    EXPECT_TRUE(std::any_of(inPlay.begin(), inPlay.end(), [&](const auto& r) { return r.Get() == s->Projectile(); }));
  }
  EXPECT_FALSE(ball->IsTraveling()) << "the ball that split should go home";

  ASSERT_TRUE(
      harness.StepUntil([&] { return Hero().CharacterProjectiles()->SpawnedProjectilesInPlay().empty(); }, 6000));
  EXPECT_TRUE(harness.StepUntil([&] { return ball->InBackPack(); }, 600));
}

// At its third brick hit the crystal ball shatters: three shards, one for each of three
// different bricks, leap, dive and hurt them, and the ball goes home.
TEST_F(BallKindsInPlay, TheCrystalBallShattersAtItsThirdBrickHitIntoShardsThatDiveAtUntargetedBricks) {
  Open(Corridor(), 0);
  harness.Step(5);
  Take("projectile-shard");
  auto crystals = BallsOfKind<CrystalBallCustomProjectile>();
  ASSERT_EQ(crystals.size(), 1u) << "the shipped shard skill gives no crystal ball";
  Projectile* ball = crystals[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(12);
  Release();
  std::vector<ShardAttack*> shards;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        shards = engine::GameObject::FindObjectsOfType<ShardAttack>();
        return !shards.empty();
      },
      3000))
      << harness.log().Dump();
  EXPECT_EQ(ball->HitsThisTurn(), 3);
  EXPECT_EQ(shards.size(), 3u);
  EXPECT_FALSE(ball->IsTraveling()) << "the ball that shattered should go home";
  std::vector<Brick*> aimedAt;
  for (auto* brick : engine::GameObject::FindObjectsOfType<Brick>())
    if (brick->IsTargetedForAttack()) aimedAt.push_back(brick);
  ASSERT_EQ(aimedAt.size(), 3u) << "each shard should aim at a brick of its own";
  std::vector<float> before;
  for (auto* brick : aimedAt) before.push_back(brick->Health());

  harness.StepSeconds(2.5f);
  for (std::size_t i = 0; i < aimedAt.size(); ++i) {
    EXPECT_LT(aimedAt[i]->Health(), before[i]) << "a shard's target took no damage";
    EXPECT_FALSE(aimedAt[i]->IsTargetedForAttack());
  }
  EXPECT_TRUE(engine::GameObject::FindObjectsOfType<ShardAttack>().empty()) << "shards stay out of the pool";
}

// Knocked up by its first hit, the grenade falls back to the board and goes off there three
// seconds later, hurting what stands around where it lies, then comes home.
TEST_F(BallKindsInPlay, TheGrenadeExplodesWhereItLandsAndComesHome) {
  Open(Rows({8, 10}), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<GrenadeCustomProjectile>("projectile-grenade");
  ASSERT_NE(ball, nullptr);
  auto* grenade = ball->GetComponent<GrenadeCustomProjectile>();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 300));
  const engine::Vector3 firedAt = ball->transform().position();
  ASSERT_TRUE(harness.StepUntil([&] { return grenade->IsActivated(); }, 600)) << harness.log().Dump();
  EXPECT_EQ(ball->HitsThisTurn(), 1);
  EXPECT_FALSE(ball->InBackPack());
  float highest = ball->transform().position().y;
  for (int i = 0; i < 60 * 2.7; ++i) {
    harness.Step();
    highest = std::max(highest, ball->transform().position().y);
    ASSERT_FALSE(ball->InBackPack()) << "the grenade came home before it went off";
  }
  EXPECT_GT(highest, firedAt.y + 0.5f) << "the grenade was not knocked up";
  const engine::Vector3 lying = ball->transform().position();
  EXPECT_LT(lying.y, 1.0f) << "the grenade has not come down";
  EXPECT_GT(lying.z, 7.0f) << "the grenade should land on from where it hit";
  const auto before = Healths();
  ASSERT_TRUE(harness.StepUntil([&] { return !grenade->IsCounting(); }, 120));
  harness.StepSeconds(0.5f);
  int hurtNear = 0;
  for (const auto& [brick, health] : before) {
    const float away = engine::Distance(brick->transform().position(), lying);
    // The blast reaches a brick by its nearest point: its centre may lie up to half a
    // cell's diagonal beyond the radius of 1.5.
    if (away < 2.3f && brick->Health() < health) ++hurtNear;
    if (away > 3.5f) {
      EXPECT_EQ(brick->Health(), health) << "a brick far from the blast was hurt";
    }
  }
  EXPECT_GE(hurtNear, 1) << "nothing around the grenade was hurt";
  EXPECT_TRUE(harness.StepUntil([&] { return ball->InBackPack(); }, 600)) << "the grenade never came home";
}

// The piercing ball goes straight through the first brick it meets, hurting it, and
// bounces off the next one as any ball.
TEST_F(BallKindsInPlay, ThePiercingBallPassesOneBrickAndBouncesOffTheNext) {
  Open(Rows({7, 10}), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<TravelThroughProjectile>("projectile-ghost");
  ASSERT_NE(ball, nullptr);
  const auto before = Healths();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 300));
  const float heading = ball->Direction().z;
  ASSERT_GT(heading, 0.9f);
  float turnedAt = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        turnedAt = ball->transform().position().z;
        return ball->Direction().z < 0;
      },
      600))
      << harness.log().Dump();
  EXPECT_GT(turnedAt, 7.5f) << "the ball bounced off the first row";
  EXPECT_LT(turnedAt, 9.5f);
  // Its sphere is wider than a brick: it may graze a neighbour of the first brick as it passes.
  EXPECT_GE(ball->HitsThisTurn(), 2);
  int hurtFirst = 0, hurtSecond = 0;
  for (const auto& [brick, health] : before) {
    if (brick->Health() >= health) continue;
    const float z = brick->transform().position().z;
    if (std::abs(z - 7) < 0.6f) ++hurtFirst;
    if (std::abs(z - 10) < 0.6f) ++hurtSecond;
  }
  EXPECT_GE(hurtFirst, 1) << "the pierced brick took no damage";
  EXPECT_GE(hurtSecond, 1);
  EXPECT_FALSE(ball->GetComponent<TravelThroughProjectile>()->IsTravellingThrough());
}

// Coming up to the first row, the jumping ball's model hops over it and lands behind it:
// its first contact is beyond the row, and the bounces are back on when it lands.
TEST_F(BallKindsInPlay, TheJumpingBallHopsARowAndLandsBehindIt) {
  Open(Rows({8, 12}), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<ProjectileBorb>("projectile-jumping");
  ASSERT_NE(ball, nullptr);
  auto* borb = ball->GetComponent<ProjectileBorb>();
  auto* model = ball->_projectileModel.Get();
  ASSERT_NE(model, nullptr);
  const auto before = Healths();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 300));
  const float restHeight = model->transform().localPosition().y;
  ASSERT_TRUE(harness.StepUntil([&] { return borb->IsInFlight(); }, 600)) << "the ball never hopped";
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 0);
  const float hopFrom = ball->transform().position().z;
  float top = restHeight;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        top = std::max(top, model->transform().localPosition().y);
        return !borb->IsInFlight();
      },
      600));
  const float landedAt = ball->transform().position().z;
  EXPECT_GT(landedAt, 8.5f) << "the ball landed short of the row it hopped";
  EXPECT_LT(landedAt, 12.0f - 0.5f);
  EXPECT_NEAR(top - restHeight, ProjectileBorb::HopHeight(landedAt - hopFrom), 0.1f);
  EXPECT_NEAR(model->transform().localPosition().y, restHeight, 1e-4f);
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 0) << "the hop should pass over the row untouched";
  for (const auto& [brick, health] : before) EXPECT_EQ(brick->Health(), health);

  // Landed, it bounces again: its first contact is the far row, and no second hop follows.
  ASSERT_TRUE(harness.StepUntil([&] { return ball->BouncesMadeThisTurn() > 0; }, 600));
  EXPECT_GT(ball->transform().position().z, 9.5f);
  EXPECT_FALSE(borb->ChecksFlight());
  for (int i = 0; i < 120; ++i) {
    harness.Step();
    ASSERT_FALSE(borb->IsInFlight()) << "a second hop in one flight";
  }
}

// Thrown from the hands, the mega bomb goes off at the first plain brick it meets: what is
// around it is hurt, and the bomb is gone for good rather than given back.
TEST_F(BallKindsInPlay, TheMegaBombExplodesAtThePlainBrickItMeets) {
  Open(Rows({9}), 1);
  harness.Step(5);
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID(Character::cBombAbilityID);
  ASSERT_NE(bomb, nullptr);
  auto* abilities = Hero().GetPart<CharacterAbilities>();
  abilities->AddOrConsumeAbilityToCharacter(bomb.get(), true);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  ASSERT_TRUE(abilities->UseStackableAbility(*bomb));
  engine::Ref<Projectile> held(Hero().CharacterProjectiles()->HandHeldProjectile());
  ASSERT_TRUE(held);
  ASSERT_NE(held->GetComponent<ProjectileMegaBomb>(), nullptr) << "the mega bomb's template is a plain ball";
  const auto before = Healths();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return !held; }, 900)) << harness.log().Dump();
  harness.Step(5);
  int hurt = 0;
  for (const auto& [brick, health] : before)
    if (std::abs(brick->transform().position().z - 9) < 0.6f && brick->Health() < health) ++hurt;
  EXPECT_GE(hurt, 3) << "the blast should reach the bricks either side of where it went off";
  EXPECT_EQ(Hero().CharacterProjectiles()->HandHeldProjectile(), nullptr);
  EXPECT_EQ(abilities->GetCountOfAbilityOwned(bomb.get()), 0) << "a bomb that went off was given back";
}

// A closed chest neither sets the thrown mega bomb off nor turns it: the bomb goes on
// straight ahead (world forward) through the chests, unhurt by it, and goes off at what it
// meets beyond them.
TEST_F(BallKindsInPlay, ALivingChestSendsTheMegaBombStraightOnUnexploded) {
  std::vector<BrickAt> bricks{cAnchor};
  for (int x = 1; x <= 7; ++x) bricks.push_back({"chest", x, 9, 30});
  Open(bricks, 1);
  harness.Step(5);
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID(Character::cBombAbilityID);
  ASSERT_NE(bomb, nullptr);
  Hero().GetPart<CharacterAbilities>()->AddOrConsumeAbilityToCharacter(bomb.get(), true);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  ASSERT_TRUE(Hero().GetPart<CharacterAbilities>()->UseStackableAbility(*bomb));
  engine::Ref<Projectile> held(Hero().CharacterProjectiles()->HandHeldProjectile());
  ASSERT_TRUE(held);
  Aim(20);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return held && held->IsTraveling(); }, 120));
  ASSERT_TRUE(harness.StepUntil([&] { return !held || held->transform().position().z > 9.6f; }, 600))
      << harness.log().Dump();
  ASSERT_TRUE(held) << "the bomb went off at a closed chest";
  auto* mega = held->GetComponent<ProjectileMegaBomb>();
  ASSERT_NE(mega, nullptr);
  EXPECT_FALSE(mega->Exploded());
  EXPECT_NEAR(held->Direction().x, 0, 1e-4f) << "it leaves a chest along world forward";
  EXPECT_NEAR(held->Direction().z, 1, 1e-4f);
  for (int x = 1; x <= 7; ++x) {
    auto* chest = BrickAtCell(x, 9);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsFullHealth()) << "chest " << x << " was hurt";
  }
  ASSERT_TRUE(harness.StepUntil([&] { return !held; }, 600)) << "it should go off at the far side";
  EXPECT_FALSE(harness.log().Contains("exceeding")) << harness.log().Dump();
}

// Knocked up onto the bricks behind the one it hit, the molotov bursts there: a burning
// puddle and a fire area on the floor under it, the bricks in it set alight, and the ball
// home with its model shown again.
TEST_F(BallKindsInPlay, TheMolotovBurstsIntoFireOnTheBricksItComesDownOn) {
  Open(Rows({8, 9, 10, 11}), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<MolotovCustomProjectile>("projectile-molotov");
  ASSERT_NE(ball, nullptr);
  auto* molotov = ball->GetComponent<MolotovCustomProjectile>();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->PhysicsAdded(); }, 600)) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil([&] { return molotov->IsActive(); }, 30));
  const auto before = Healths();
  ASSERT_TRUE(harness.StepUntil([&] { return !molotov->IsActive(); }, 180)) << "the molotov never came down";
  EXPECT_FALSE(harness.log().Contains("[MolotovFireEffect]")) << harness.log().Dump();
  const auto fires = engine::GameObject::FindObjectsOfType<MolotovFireEffect>();
  ASSERT_EQ(fires.size(), 1u) << "no burning puddle where the molotov burst";
  const engine::Vector3 puddle = fires[0]->transform().position();
  EXPECT_NEAR(puddle.y, -0.48f, 1e-4f);
  EXPECT_GT(puddle.z, 7.0f);
  bool burning = false;
  for (auto* area : engine::GameObject::FindObjectsOfType<AreaStateEffector>())
    burning = burning || (area->IsActive() && area->IsFriendly());
  EXPECT_TRUE(burning) << "no fire area under the puddle";
  harness.StepSeconds(1.5f);
  int hurt = 0;
  for (const auto& [brick, health] : before)
    if (engine::Distance(brick->transform().position(), puddle) < 2.0f && brick->Health() < health) ++hurt;
  EXPECT_GE(hurt, 1) << "nothing in the fire burned";
  ASSERT_TRUE(harness.StepUntil([&] { return ball->InBackPack(); }, 600));
  ASSERT_NE(ball->_projectileModel.Get(), nullptr);
  EXPECT_TRUE(ball->_projectileModel->activeSelf()) << "the molotov came home without its bottle";
  // The puddle burns its time out and goes back to the pool.
  harness.StepSeconds(4.0f);
  EXPECT_TRUE(engine::GameObject::FindObjectsOfType<MolotovFireEffect>().empty());
}

// Thrown far over the row it hit onto the bare floor, the molotov meets nothing that makes
// it burst: 3 s after its hit it comes home whole, and nothing burns.
TEST_F(BallKindsInPlay, TheMolotovThatMeetsNothingComesHomeAfterThreeSeconds) {
  beforeScene = [] {
    auto skill = ConfigFinder::Skills()->GetSkillConfigFromID("projectile-molotov");
    for (const auto& element : skill->SkillElements())
      if (auto config = std::dynamic_pointer_cast<DynamicExplosiveCustomProjectilesConfig>(element)) {
        // High and long: well clear of the row's top before it is armed.
        config->MinimumYForce = config->MaximumYForce = 7;
        config->MinimumZForce = config->MaximumZForce = 3;
        config->MaxAngleRandomization = 0;
      }
  };
  Open(Rows({6}), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<MolotovCustomProjectile>("projectile-molotov");
  ASSERT_NE(ball, nullptr);
  auto* molotov = ball->GetComponent<MolotovCustomProjectile>();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->PhysicsAdded(); }, 600)) << harness.log().Dump();
  const float hitAt = engine::Time::time();
  ASSERT_TRUE(harness.StepUntil([&] { return !molotov->IsActive() && ball->InBackPack(); }, 400));
  EXPECT_NEAR(engine::Time::time() - hitAt, 3.0f, 0.1f) << "at " << ball->transform().position().z;
  EXPECT_TRUE(engine::GameObject::FindObjectsOfType<MolotovFireEffect>().empty()) << "it burst on the floor";
}

// Made sure to launch at a hit, the rocket ball sends two rockets (the shipped 2 up to but
// not including 3) at two different bricks, each marked until it lands and blasts it; the
// hits that follow within 1.5 s launch nothing more.
TEST_F(BallKindsInPlay, TheRocketBallLaunchesTwoRocketsAtDifferentBricksAndRestsBetweenLaunches) {
  beforeScene = [] {
    auto skill = ConfigFinder::Skills()->GetSkillConfigFromID("projectile-rocket");
    for (const auto& element : skill->SkillElements())
      if (auto config = std::dynamic_pointer_cast<RocketGutsCustomProjectilesConfig>(element))
        config->PercentageChanceToSpawnRocketsOnBounce = 1;
  };
  Open(Corridor(), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<RocketGutsCustomProjectile>("projectile-rocket");
  ASSERT_NE(ball, nullptr);
  auto* rockets = ball->GetComponent<RocketGutsCustomProjectile>();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(12);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return rockets->RocketsUnderway() > 0; }, 900)) << harness.log().Dump();
  const float launchedAt = engine::Time::time();
  harness.StepSeconds(0.15f);
  std::vector<Brick*> aimedAt;
  for (auto* brick : engine::GameObject::FindObjectsOfType<Brick>())
    if (brick->IsTargetedForAttack()) aimedAt.push_back(brick);
  ASSERT_EQ(aimedAt.size(), 2u) << "each rocket should aim at a brick of its own";
  std::vector<float> before;
  for (auto* brick : aimedAt) before.push_back(brick->Health());
  int most = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        most = std::max(most, rockets->RocketsUnderway());
        return rockets->RocketsUnderway() == 0;
      },
      300))
      << harness.log().Dump();
  EXPECT_EQ(most, 2);
  for (std::size_t i = 0; i < aimedAt.size(); ++i) {
    EXPECT_LT(aimedAt[i]->Health(), before[i]) << "a rocket's target took no blast";
    EXPECT_FALSE(aimedAt[i]->IsTargetedForAttack());
  }
  EXPECT_GT(ball->HitsThisTurn(), 1) << "the ball should have gone on hitting while the rockets flew";
  harness.StepUntil([&] { return rockets->RocketsUnderway() > 0 || ball->InBackPack(); }, 600);
  if (rockets->RocketsUnderway() > 0) {
    EXPECT_GE(engine::Time::time() - launchedAt, 1.5f - 1e-3f);
  }
  EXPECT_FALSE(harness.log().Contains("No rocket to fly")) << harness.log().Dump();
}

// The fire ball leaves a friendly fire area where it hits, at its first hits of a flight
// (two here) and no more; the first area burns what it reaches, and nothing beyond its
// radius.
TEST_F(BallKindsInPlay, TheFireBallLeavesFireAreasAtItsFirstHitsOnly) {
  beforeScene = [] {
    auto skill = ConfigFinder::Skills()->GetSkillConfigFromID("projectile-fire");
    for (const auto& element : skill->SkillElements())
      if (auto config = std::dynamic_pointer_cast<AreaStateEffectorOnBounceCustomProjectilesConfig>(element))
        config->NumberOfBouncesToCreateAreaStateEffector = 2;
  };
  Open(Corridor(), 0);
  harness.Step(5);
  Projectile* ball = OnlyBallOf<FungoCustomProjectile>("projectile-fire");
  ASSERT_NE(ball, nullptr);
  auto* fungo = ball->GetComponent<FungoCustomProjectile>();
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(12);
  Release();
  std::vector<AreaStateEffector*> seen;
  int areasAtThirdHit = -1;
  int burningByTheFirst = 0, burningBeyondTheFirst = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        for (auto* area : engine::GameObject::FindObjectsOfType<AreaStateEffector>())
          if (area->IsActive() && std::find(seen.begin(), seen.end(), area) == seen.end()) {
            seen.push_back(area);
            if (seen.size() > 1) continue;
            // None beyond its radius burns (a brick's collider reaches half a diagonal past it).
            for (auto* brick : engine::GameObject::FindObjectsOfType<Brick>()) {
              if (!brick->DamagebleStates()->StateIsActive(StateType::Fire)) continue;
              const float away = engine::Distance(brick->transform().position(), area->transform().position());
              if (away <= area->Radius()) ++burningByTheFirst;
              if (away > 1.5f + 0.75f) ++burningBeyondTheFirst;
            }
          }
        if (areasAtThirdHit < 0 && ball->HitsThisTurn() >= 3) areasAtThirdHit = static_cast<int>(seen.size());
        return ball->HitsThisTurn() >= 4 || !ball->IsTraveling();
      },
      3000))
      << harness.log().Dump();
  ASSERT_GE(ball->HitsThisTurn(), 3) << "too few hits to tell";
  EXPECT_EQ(areasAtThirdHit, 2);
  EXPECT_EQ(seen.size(), 2u) << "fire areas after the second hit";
  EXPECT_EQ(fungo->CurrentBounceIndex(), 2);
  for (auto* area : seen) EXPECT_TRUE(area->IsFriendly());
  EXPECT_GE(burningByTheFirst, 1) << "nothing burns where the first area came down";
  EXPECT_EQ(burningBeyondTheFirst, 0) << "the first area burned beyond its radius of 1.5";
}

// Seven arrows stand in a chevron: one ahead, then pairs a row further back each, one on
// each side, in (rows behind, sideways) units of the two spacings.
TEST(ArrowChevron, PairsFollowTheFirstArrowOneRowBackEach) {
  const engine::Vector2 expected[] = {{0, 0}, {1, -1}, {1, 1}, {2, -2}, {2, 2}, {3, -3}, {3, 3}};
  for (int i = 0; i < 7; ++i) {
    const engine::Vector2 at = ArrowCharacterFireAttackSkill::ChevronOffset(i);
    EXPECT_EQ(at.x, expected[i].x) << i;
    EXPECT_EQ(at.y, expected[i].y) << i;
  }
}

// The arrow-volley skill taken in play fires its chevron of arrows up the board when the
// volley is released, before the first ball leaves; each arrow ends at the first brick it
// hits, after hurting it, and goes back to the pool once.
TEST_F(BallKindsInPlay, TheArrowVolleyFiresItsChevronBeforeTheBallsAndEachArrowEndsAtItsBrick) {
  Open(Rows({9}), 1);
  harness.Step(5);
  Take("arrow-volley");
  auto* manager = Hero().gameObject().GetComponentInChildren<CharacterFireAttackSkillManager>(true);
  ASSERT_NE(manager, nullptr) << "the hero has no fire-attack manager";
  ASSERT_EQ(manager->ActiveCharacterFireAttackSkills().size(), 1u) << "taking the skill placed no attack";
  const auto config = std::dynamic_pointer_cast<ArrowCharacterFireAttackSkillConfig>(
      manager->ActiveCharacterFireAttackSkills()[0]->FireAttackConfig());
  ASSERT_NE(config, nullptr);
  const auto before = Healths();
  auto balls = Hero().CharacterProjectiles()->EquipedProjectiles();
  ASSERT_EQ(balls.size(), 1u);
  engine::Ref<Projectile> ball = balls[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  std::vector<ArrowBallCustomProjectile*> arrows;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        arrows = engine::GameObject::FindObjectsOfType<ArrowBallCustomProjectile>();
        return !arrows.empty();
      },
      120))
      << harness.log().Dump();
  ASSERT_EQ(static_cast<int>(arrows.size()), config->NumberOfArrowsToSpawn());
  EXPECT_FALSE(ball->IsTraveling()) << "the ball left before the arrows";
  EXPECT_EQ(Hero().CharacterProjectiles()->SpawnedProjectilesInPlay().size(), arrows.size());
  // The chevron: sorted by how far up the board, the first alone, then pairs side by side.
  std::sort(arrows.begin(), arrows.end(),
            [](auto* a, auto* b) { return a->transform().position().z > b->transform().position().z; });
  const engine::Vector3 lead = arrows[0]->transform().position();
  for (std::size_t i = 1; i < arrows.size(); ++i) {
    const engine::Vector3 at = arrows[i]->transform().position();
    const float rows = std::round((lead.z - at.z) / config->ZSpacing());
    EXPECT_NEAR(lead.z - at.z, rows * config->ZSpacing(), 0.05f) << i;
    EXPECT_NEAR(std::abs(at.x - lead.x), rows * config->XSpacing(), 0.05f) << i;
    EXPECT_EQ(rows, static_cast<float>((i + 1) / 2)) << i;
  }
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (auto* arrow : arrows) objects.emplace_back(&arrow->gameObject());
  ASSERT_TRUE(harness.StepUntil(
      [&] { return std::none_of(objects.begin(), objects.end(), [](auto& o) { return o && o->activeInHierarchy(); }); },
      300))
      << "arrows stay in play";
  int hurt = 0;
  for (const auto& [brick, health] : before)
    if (std::abs(brick->transform().position().z - 9) < 0.6f && brick->Health() < health) ++hurt;
  EXPECT_GE(hurt, 2) << "the arrows hurt no brick of the row";
  EXPECT_TRUE(Hero().CharacterProjectiles()->SpawnedProjectilesInPlay().empty());
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 120)) << "the ball never left";
  EXPECT_EQ(engine::ObjectPool::Instance().AvailableCount("Projectile-Arrow"), config->NumberOfArrowsToSpawn());
}

// Timed after the volley, the arrows leave once the ball has gone and after the skill's
// wait; raised a level, the same attack object fires the next level's count.
TEST_F(BallKindsInPlay, AnUpgradedArrowVolleyTimedAfterTheBallsFiresItsNewCountBehindThem) {
  beforeScene = [] {
    auto skill = ConfigFinder::Skills()->GetSkillConfigFromID("arrow-volley");
    for (const auto& element : skill->SkillElements())
      if (auto config = std::dynamic_pointer_cast<ArrowCharacterFireAttackSkillConfig>(element)) {
        config->Read({{"CharacterFireAttackTiming", "AfterFiringProjectiles"}, {"TimeToWaitAfterBallsFired", 0.5}});
      }
  };
  Open(Rows({9}), 1);
  harness.Step(5);
  auto skill = ConfigFinder::Skills()->GetSkillConfigFromID("arrow-volley");
  Take("arrow-volley");
  auto* manager = Hero().gameObject().GetComponentInChildren<CharacterFireAttackSkillManager>(true);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->ActiveCharacterFireAttackSkills().size(), 1u);
  auto* attack = manager->ActiveCharacterFireAttackSkills()[0].Get();
  ASSERT_NE(Hero().GetPart<CharacterSkills>()->UpgradeSkill(skill), nullptr);
  ASSERT_EQ(manager->ActiveCharacterFireAttackSkills().size(), 1u) << "an upgrade placed a second attack";
  const auto config = std::dynamic_pointer_cast<ArrowCharacterFireAttackSkillConfig>(attack->FireAttackConfig());
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->ItemLevel, 2);
  engine::Ref<Projectile> ball = Hero().CharacterProjectiles()->EquipedProjectiles()[0];
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return ball->IsTraveling(); }, 120));
  const float ballLeft = engine::Time::time();
  std::vector<ArrowBallCustomProjectile*> arrows;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        arrows = engine::GameObject::FindObjectsOfType<ArrowBallCustomProjectile>();
        return !arrows.empty();
      },
      240))
      << harness.log().Dump();
  EXPECT_GE(engine::Time::time() - ballLeft, 0.5f - 0.05f) << "the arrows did not wait after the balls";
  EXPECT_EQ(static_cast<int>(arrows.size()), config->NumberOfArrowsToSpawn());
  EXPECT_EQ(config->NumberOfArrowsToSpawn(), 4);
}

}  // namespace
}  // namespace ShellTest
