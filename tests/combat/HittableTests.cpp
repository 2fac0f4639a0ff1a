/*
 * Checks how bricks, enemies and buttons on a board answer a ball and each other: whether a ball
 * bounces or passes, where things fall, and what happens on death, spawning, area damage and
 * carrying. Each test works on a fresh board whose player has one standard ball equipped. Bounce
 * questions are put straight to the brick through a BounceData record, without moving the ball.
 * Effects that take time, such as falling, fading and repeated damage, are started by a call and
 * then played out by stepping the harness.
 */
#include <set>
#include <vector>

#include "combat/BounceData.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/HitPointUI.h"
#include "config/BrickConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/HittableDynamic.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using engine::Vector3Int;
using Quenzo::BounceData;
using Quenzo::BrickState;

class HittableTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    // Equipping must come before the next line, since front() needs a list that holds at least one
    // projectile.
    board->Equip("projectile-standard", 1, 1);
    ball = board->Player().CharacterProjectiles()->EquipedProjectiles().front().Get();
  }
  std::unique_ptr<Board> board;
  Quenzo::Projectile* ball = nullptr;
};

// The limit here is 3: a brick with exactly 3 health bounces the ball, one with 2.9 lets it
// through. A bounce comes out at unit length: (1, 0, 1) becomes (0.7071, 0, 0.7071), and the
// normal (-1, 0, 0) turns its x round. The tilted normal (-0.8, 0.6, 0) loses its y, is brought
// back to (-1, 0, 0) and gives the same result.
TEST_F(HittableTest, BouncesABallThatWouldNotBreakItAndLetsThroughOneThatWould) {
  struct Case {
    float health;
    Vector3 direction, normal;
    bool bounces;
    Vector3 result;
  };
  const Case cases[] = {
      {3, {0, 0, 1}, {0, 0, -1}, true, {0, 0, -1}},
      {2.9f, {0, 0, 1}, {0, 0, -1}, false, {0, 0, 1}},
      {3, {1, 0, 1}, {-1, 0, 0}, true, {-0.7071f, 0, 0.7071f}},
      // Only the horizontal part of the normal counts, at unit length.
      {3, {1, 0, 1}, {-0.8f, 0.6f, 0}, true, {-0.7071f, 0, 0.7071f}},
      // A pass keeps the direction exactly as it was given.
      {1, {2, 0, 1}, {-1, 0, 0}, false, {2, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    auto& brick = board->AddBrick({3, 0, 8}, c.health);
    BounceData record;
    record.Reset();
    // Set after Reset, so the last check shows that GetBounceData itself leaves the flag alone.
    record.ExplodeBomb = false;
    brick.GetBounceData(record, *ball, {}, c.direction, c.normal, false);
    EXPECT_EQ(record.MadeBounce, c.bounces);
    ExpectNear(record.BounceDirection, c.result);
    EXPECT_FALSE(record.ExplodeBomb);
  }
}

// The comparison is strict: a hit of 30 bounces off a brick with 30 health and passes one with 29.
// Judged by the multiplier of 3 alone, both would bounce.
TEST_F(HittableTest, ABallPassesWhatItsHitWouldBreakJudgedByTheHitsDamageNotItsMultiplier) {
  board->Player().CharacterProperties()->_characterMaxAttack = 10;
  // The standard ball's multiplier is 3: its hit deals 30.
  auto& survives = board->AddBrick({2, 0, 8}, 30);
  auto& breaks = board->AddBrick({3, 0, 8}, 29);
  for (auto* brick : {&survives, &breaks}) {
    BounceData record;
    record.Reset();
    brick->GetBounceData(record, *ball, {}, {0, 0, 1}, {0, 0, -1}, true);
    EXPECT_EQ(record.MadeBounce, brick == &survives);
  }
}

// Both bricks have 1 health, which an ordinary brick would not have enough of to stop this ball.
// The incoming direction has length 2, yet the bounce has length 1.
TEST_F(HittableTest, BlockedBricksAndBricksThatTakeNoDamageAlwaysBounce) {
  auto solid = std::make_shared<Quenzo::BrickConfig>();
  solid->CanTakeDamage = false;
  auto& unbreakable = board->AddBrick({2, 0, 8}, 1, solid);
  auto& blocked = board->AddBrick({3, 0, 8}, 1);
  blocked.ChangeBrickState(BrickState::Blocked);
  for (Quenzo::Brick* brick : {static_cast<Quenzo::Brick*>(&unbreakable), static_cast<Quenzo::Brick*>(&blocked)}) {
    BounceData record;
    record.Reset();
    brick->GetBounceData(record, *ball, {}, {0, 0, 2}, {0, 0, -1}, false);
    EXPECT_TRUE(record.MadeBounce);
    ExpectNear(record.BounceDirection, {0, 0, -1});
  }
}

TEST_F(HittableTest, GridPositionRoundsEachLocalAxisHalfToEven) {
  auto& brick = board->AddBrick({0, 0, 0}, 5);
  brick.transform().SetLocalPosition({2.5f, 0.49f, -1.5f});
  EXPECT_EQ(brick.GridPosition(), (Vector3Int{2, 0, -2}));
  brick.transform().SetLocalPosition({3.5f, 1.5f, -0.5f});
  EXPECT_EQ(brick.GridPosition(), (Vector3Int{4, 2, 0}));
  brick.transform().SetRotation(engine::Quaternion::Euler(0, -90, 0));
  EXPECT_NEAR(brick.Rotation().y, 270, 1e-3f);
}

TEST_F(HittableTest, KillFadesEveryHitNumberAndCountsForThePlayerUnlessInASpecialRoutine) {
  auto& brick = board->AddBrick({1, 0, 8}, 5);
  std::vector<engine::Ref<engine::GameObject>> numbers;
  for (int i = 0; i < 3; ++i) {
    auto* go = engine::GameObject::Create("HitNumber");
    brick.AddHitPointUI(go->AddComponent<Quenzo::HitPointUI>());
    numbers.emplace_back(go);
  }
  // Adding a number the brick already holds must not list it twice, so the size stays 3.
  brick.AddHitPointUI(numbers[0]->GetComponent<Quenzo::HitPointUI>());
  EXPECT_EQ(brick.HitPointsUI().size(), 3u);
  auto* projectiles = board->Player().CharacterProjectiles();
  brick.Kill();
  EXPECT_TRUE(brick.HitPointsUI().empty());
  EXPECT_EQ(projectiles->DamageablesDestroyedThisTurn(), 1);
  // Each number fades out over its short fade and is gone.
  harness.StepSeconds(1.0f);
  for (auto& n : numbers) EXPECT_FALSE(n);

  // A brick killed during a special routine leaves the player's count at 1, and the kill also ends
  // the routine.
  auto& busy = board->AddBrick({2, 0, 8}, 5);
  busy.SetIsDoingSpecialRoutine(true);
  busy.Kill();
  EXPECT_EQ(projectiles->DamageablesDestroyedThisTurn(), 1);
  EXPECT_FALSE(busy.IsDoingSpecialRoutine());
}

// The brick at height 0 has nowhere to fall. The one at height 2 has a single brick below it in
// its column, so it comes to rest at height 1.
TEST_F(HittableTest, FallsToTheStackHeightOfItsColumn) {
  auto& ground = board->AddBrick({5, 0, 8}, 5);
  auto& top = board->AddBrick({5, 2, 8}, 5);
  ground.DecreaseYLevel();
  EXPECT_FALSE(ground.IsFallingY());
  top.DecreaseYLevel();
  EXPECT_TRUE(top.IsFallingY());
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(top.IsFallingY());
  EXPECT_EQ(top.GridPosition(), (Vector3Int{5, 1, 8}));
}

// While waiting, the brick is listed in _bricksOutsideSection and cannot be hit. Dropping in moves
// it to the new cell, turns the collider back on and marks it as both being spawned and summoned.
TEST_F(HittableTest, WaitingOutsideTurnsTheColliderOffUntilItDropsIn) {
  auto& brick = board->AddBrick({5, 0, 8}, 5);
  brick.SetOutsideLevelSection();
  EXPECT_TRUE(brick.IsOutsideSection());
  EXPECT_FALSE(brick.Collider()->enabled());
  EXPECT_EQ(board->Section()._levelSectionBricks->_bricksOutsideSection.size(), 1u);
  brick.SpawnIntoLevelSection(Quenzo::SpawnMode::DropIn, {6, 0, 9}, false);
  EXPECT_FALSE(brick.IsOutsideSection());
  EXPECT_TRUE(brick.Collider()->enabled());
  EXPECT_TRUE(brick.IsBeingSpawned());
  EXPECT_TRUE(brick.IsSummoned());
  EXPECT_EQ(brick.GridPosition(), (Vector3Int{6, 0, 9}));
  brick.SetBeingSpawnedState(false);
  // The qualified name runs Hittable's own Init without virtual dispatch; the summoned mark has to
  // survive it.
  brick.Hittable::Init(&board->Section());
  EXPECT_TRUE(brick.IsSummoned());
}

// One-time damage lands within the call: 50 - 4 = 46. Repeated damage takes nothing at first, then
// 3 hits of 5, one every 0.2 seconds, which bring 46 down to 31 within the second. The type None
// logs an error and leaves the health at 31.
TEST_F(HittableTest, AreaDamageOnceRepeatedOrMisconfigured) {
  auto& brick = board->AddBrick({5, 0, 8}, 50);
  brick.AddAreaDamage(Quenzo::AreaDamageType::Onetime, 0, 0, 4, "", Quenzo::DamageType::Standard);
  EXPECT_FLOAT_EQ(brick.Health(), 46);
  brick.AddAreaDamage(Quenzo::AreaDamageType::Reptetition, 0.2f, 3, 5, "", Quenzo::DamageType::Fire);
  EXPECT_FLOAT_EQ(brick.Health(), 46);
  harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(brick.Health(), 31);
  brick.AddAreaDamage(Quenzo::AreaDamageType::None, 0, 0, 4, "", Quenzo::DamageType::Standard);
  EXPECT_TRUE(harness.log().Has(
      engine::LogLevel::Error,
      "Area Damage Type set to none whilst trying to add area damage. Check the projectilesconfig settings"));
  EXPECT_FLOAT_EQ(brick.Health(), 31);
}

TEST_F(HittableTest, RepeatedDamageShowsItsParticlesOnTheBrickUntilTheLastHit) {
  // The template outlives the test, so what it spawns is kept in a static.
  static std::vector<engine::Ref<engine::ParticleSystem>> spawned;
  // The static list keeps its entries when the test is run again in the same process, so it is
  // emptied before the size is checked.
  spawned.clear();
  engine::Templates::Register("TestBurn", [](engine::GameObject& go) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    // With playOnAwake off, a playing system shows that the area damage started it.
    ps->main.playOnAwake = false;
    spawned.emplace_back(ps);
  });
  auto& brick = board->AddBrick({5, 0, 8}, 50);
  brick.AddAreaDamage(Quenzo::AreaDamageType::Reptetition, 0.2f, 3, 5, "TestBurn", Quenzo::DamageType::Fire);
  ASSERT_EQ(spawned.size(), 1u);
  auto* ps = spawned[0].Get();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->gameObject().activeSelf());
  EXPECT_NEAR(engine::Distance(ps->transform().position(), brick.transform().position()), 0, 1e-5f);
  // The third hit falls at about 0.6 seconds, so the particles still play at 0.5 and have stopped
  // by 1.0, when the health is 50 - 15 = 35.
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(brick.Health(), 35);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(HittableTest, ACarrierThatDiesDropsWhatItCarriesNearItAndNeverOntoASpecialBrick) {
  auto special = std::make_shared<Quenzo::BrickConfig>();
  special->IsSpecial = true;
  // The carrier stands in the corner; a special brick stands next to it.
  board->AddBrick({1, 0, 0}, 50, special);
  // A fixed seed makes the landing cells repeatable, and the 40 rounds try many of them.
  engine::Random::InitState(7);
  for (int round = 0; round < 40; ++round) {
    auto* go = engine::GameObject::Create("Carrier", &board->Section().transform());
    go->SetLayer(engine::LayerMask::NameToLayer("AI"));
    go->transform().SetLocalPosition({0, 0, 0});
    go->AddComponent<engine::BoxCollider>();
    auto* carrier = go->AddComponent<Quenzo::Enemy>();
    Place(*carrier, &board->Section(), 10);
    auto& a = board->AddBrick({0, 1, 0}, 5);
    auto& b = board->AddBrick({0, 2, 0}, 5);
    // The carrier is in its own list on purpose: it must skip itself, which leaves two carried
    // bricks.
    carrier->TakeOwnershipAndCarryDamagables({&a, &b, carrier});
    ASSERT_EQ(carrier->CarriedDamageables().size(), 2u);
    EXPECT_EQ(a.gameObject().layer(), engine::LayerMask::NameToLayer("CarriedDamageable"));
    EXPECT_TRUE(a.IsBeingCarried());

    carrier->Kill();
    carrier->DropCarriedDamagables();
    EXPECT_TRUE(carrier->CarriedDamageables().empty());
    harness.StepSeconds(1.5f);
    // From the corner cell (0, 0) the bricks may land only on x and z of 0 or 1. Height 1 at (1,
    // 0) would be on top of the special brick, so that cell is ruled out.
    for (Quenzo::Brick* dropped : {static_cast<Quenzo::Brick*>(&a), static_cast<Quenzo::Brick*>(&b)}) {
      const Vector3Int cell = dropped->GridPosition();
      EXPECT_GE(cell.x, 0);
      EXPECT_LE(cell.x, 1);
      EXPECT_GE(cell.z, 0);
      EXPECT_LE(cell.z, 1);
      EXPECT_FALSE(cell.x == 1 && cell.z == 0 && cell.y == 1) << "landed on the special brick";
      EXPECT_FALSE(dropped->IsBeingCarried());
      EXPECT_EQ(dropped->gameObject().layer(), engine::LayerMask::NameToLayer("Brick"));
      dropped->Kill();
      engine::Destroy(&dropped->gameObject());
    }
    engine::Destroy(go);
    auto& inside = board->Section()._levelSectionBricks->_bricksInsideSection;
    // Clears this round's dead or destroyed bricks from the section's list, so the next round
    // starts with the living ones; the special brick stays.
    std::erase_if(inside, [](const engine::Ref<Quenzo::Brick>& r) { return !r || !r->Alive(); });
    harness.Step();
  }
}

// Dropping a brick gives it its layer back, but here nobody drops it. Starting the new life has to
// do so, or the brick would stay on the layer for carried things.
TEST_F(HittableTest, ABrickPlacedAgainAfterBeingCarriedTakesItsOwnLayerBack) {
  auto& brick = board->AddBrick({3, 0, 5}, 5);
  auto* carrier = engine::GameObject::Create("Carrier")->AddComponent<Quenzo::Enemy>();
  Place(*carrier, &board->Section(), 10);
  carrier->TakeOwnershipAndCarryDamagables({&brick});
  ASSERT_EQ(brick.gameObject().layer(), engine::LayerMask::NameToLayer("CarriedDamageable"));
  // A pooled brick begins its next life on a board without being dropped first.
  Place(brick, &board->Section(), 5);
  EXPECT_TRUE(brick.Initialized());
  EXPECT_EQ(brick.gameObject().layer(), engine::LayerMask::NameToLayer("Brick"));
}

class Button : public Quenzo::HittableButton {};

// Init turns the bricks already in the section transparent, so both are added before it. The touch
// comes as damage: AddDamage returns 0, yet the button dies, its collider goes off and the bricks
// turn normal again.
TEST_F(HittableTest, ATransparentButtonClearsItsSectionWhenAnyBallTouchesIt) {
  auto& a = board->AddBrick({2, 0, 8}, 5);
  auto& b = board->AddBrick({3, 0, 8}, 5);
  auto* go = engine::GameObject::Create("Button", &board->Section().transform());
  go->AddComponent<engine::BoxCollider>();
  auto* button = go->AddComponent<Button>();
  // The type has to be set before Init, which acts on it.
  button->_buttonType = Quenzo::HittableButton::ButtonType::Transparent;
  button->Init(Quenzo::HittableData{"button", 1, 1, {4, 0, 8}, {0, 90, 0}}, &board->Section());
  EXPECT_EQ(button->GridPosition(), (Vector3Int{4, 0, 8}));
  EXPECT_EQ(a._brickState, BrickState::Transparent);
  EXPECT_EQ(b._brickState, BrickState::Transparent);
  EXPECT_FLOAT_EQ(button->AddDamage(10, Quenzo::DamageType::Standard, std::nullopt, false), 0);
  EXPECT_FALSE(button->Alive());
  EXPECT_FALSE(button->Collider()->enabled());
  EXPECT_EQ(a._brickState, BrickState::Normal);
  EXPECT_EQ(b._brickState, BrickState::Normal);
}

}  // namespace
}  // namespace CombatTest
