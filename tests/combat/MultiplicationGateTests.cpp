// Gates across a real board: fans, bursts, physics balls and division, with real balls.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/MultiplicationGate.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::MultiplicationGate;
using Quenzo::Projectile;

// Angles run from +z, up the board, towards +x, so atan2 takes x first: {0, 0, 1} gives 0 and {1,
// 0, 0} gives 90. lround rounds halves away from zero, so 22.5 reads as 23.
int HeadingOf(Vector3 d) { return static_cast<int>(std::lround(std::atan2(d.x, d.z) * 180.0 / 3.14159265358979)); }

class Gates : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Game().ProjectileLayerMask |= 1 << engine::LayerMask::NameToLayer("ProjectilesOnly");
    board = std::make_unique<Board>();
  }

  // A gate across the whole board at row z, facing up the board.
  MultiplicationGate& AddGate(float z, int amount) {
    auto* go = engine::GameObject::Create("Gate");
    go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
    // Setup rests the box on the gate's own height, so a height of 2 spans y -0.5 to 1.5 around
    // balls flying at 0. The width of 12 around x 4.5 spans -1.5 to 10.5.
    go->transform().SetPosition({4.5f, -0.5f, z});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    auto* gate = go->AddComponent<MultiplicationGate>();
    gate->_boxCollider = box;
    gate->_multiplyAmount = amount;
    gate->_size = {12, 2};
    // Runs last because it sizes the box from the fields set above. LabelText needs no second call
    // after a change: it answers from the fields as they stand.
    gate->Setup();
    return *gate;
  }

  Quenzo::CharacterProjectiles& Balls() { return *board->Player().CharacterProjectiles(); }
  int InBackPack() { return board->Player().CharacterBackPack()->ProjectileStack()->ItemsInBackPack(); }

  // Every clone in play now, remembered so a test can see that each has gone.
  void NoteClones() {
    for (const auto& ref : Balls().SpawnedProjectilesInPlay())
      if (auto* clone = ref.Get()) seen.insert(&clone->gameObject());
  }
  // Steps until the owned balls are all back (or the seconds run out), noting clones.
  void StepUntilBack(int owned, float seconds) {
    // The seconds become a cap of 60 steps each, so 30 allows 1800. Running out is not reported
    // here; callers check the outcome afterwards.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && InBackPack() < owned; ++frame) {
      harness.Step();
      NoteClones();
    }
  }
  // The pool is asked first, and the object itself is looked at just when the pool still counts it
  // as spawned.
  int ClonesStillOut() const {
    int out = 0;
    for (auto* go : seen)
      if (engine::ObjectPool::Instance().IsSpawned(go) && go->activeInHierarchy()) ++out;
    return out;
  }

  std::unique_ptr<Board> board;
  // A set, so that a clone noted in many frames still counts once.
  std::set<engine::GameObject*> seen;
};

// The entering ball goes on as one of the three, so each pass adds two clones: three owned balls
// and six clones make nine. The owned balls take the fan's first heading, -30.
TEST_F(Gates, ThreeBallsThroughATimesThreeGateLeaveAsNineOnTheFanAndAllLeavePlayByTheTurnsEnd) {
  AddGate(6, 3);
  board->Equip("projectile-standard", 1, 3);
  std::vector<Projectile*> owned;
  for (float x : {3.5f, 4.5f, 5.5f}) owned.push_back(&board->Fire(0, {x, 0, 4}));
  for (int frame = 0; frame < 12; ++frame) harness.Step();

  // A multiset, since three balls share each heading and a set would fold the nine into three.
  std::multiset<int> headings;
  for (auto* ball : owned) headings.insert(HeadingOf(ball->Direction()));
  ASSERT_EQ(Balls().SpawnedProjectilesInPlay().size(), 6u);
  for (const auto& clone : Balls().SpawnedProjectilesInPlay()) headings.insert(HeadingOf(clone->Direction()));
  EXPECT_EQ(headings, (std::multiset<int>{-30, -30, -30, 0, 0, 0, 30, 30, 30}));
  for (auto* ball : owned) EXPECT_EQ(HeadingOf(ball->Direction()), -30);

  NoteClones();
  StepUntilBack(3, 30);
  EXPECT_EQ(InBackPack(), 3);
  EXPECT_TRUE(Balls().SpawnedProjectilesInPlay().empty());
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(ClonesStillOut(), 0);
}

TEST_F(Gates, ThePoolHandsOutAPlainBallAfterAGateShrankAndSpedItsClones) {
  auto& gate = AddGate(6, 3);
  // Set after AddGate has run Setup; the clones are scaled when they are launched, so this later
  // value counts.
  gate._sizeMultiplierOnceCloned = 0.5f;
  board->Equip("projectile-standard", 1, 1);
  board->Fire(0, {4.5f, 0, 4});
  for (int frame = 0; frame < 12; ++frame) harness.Step();
  ASSERT_FALSE(Balls().SpawnedProjectilesInPlay().empty());
  auto* clone = Balls().SpawnedProjectilesInPlay().front().Get();
  EXPECT_FLOAT_EQ(clone->transform().localScale().x, 0.5f);
  clone->SetSpeedMultiplier(3);
  NoteClones();
  StepUntilBack(1, 30);
  ASSERT_EQ(ClonesStillOut(), 0);

  // Every ball the pool now hands out is one of the old clones, and plain.
  for (size_t i = 0; i < seen.size(); ++i) {
    // Nothing is handed back between these calls, so the loop draws as many balls as there were
    // clones. A newly made ball would fail the count check, as it would prove nothing about reuse.
    auto* again = engine::ObjectPool::Instance().Spawn("TestBall", {4, 0, 3}, engine::Quaternion::identity);
    ASSERT_TRUE(seen.count(again));
    auto& plain = *again->GetComponent<Projectile>();
    EXPECT_FALSE(plain.IsMultipliedClone());
    EXPECT_FALSE(plain.PhysicsAdded());
    EXPECT_EQ(plain.LastMultiplicationGateHit(), nullptr);
    EXPECT_FLOAT_EQ(plain.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(plain.SpeedMultiplier(), 1.0f);
  }
}

// A +5 gate adding physics, a ball fired through it, and the gate's physics time stepped.
class PhysicsGate : public Gates {
 protected:
  void Run(bool withBricks) {
    const auto* config = Quenzo::ConfigFinder::Instance()->MultiplicationGateConfig();
    const float lifetime = config ? config->TimeToDespawnAfterAddingPhysics : 5.0f;
    auto& gate = AddGate(6, 5);
    // The flag turns the label from x5 to +5, but the number of balls stays five: the one that
    // entered and four clones.
    gate._addPhysicsToBallsOnceMultiplied = true;
    gate._forceOncePhysicsAdded = 12;
    gate.SetText();
    EXPECT_EQ(gate.LabelText(), "+5");
    // A row of ten bricks three units behind the gate, with enough health that the hits can be
    // measured as damage.
    if (withBricks)
      for (int x = 0; x < 10; ++x) bricks.emplace_back(&board->AddBrick({x, 0, 9}, 1000));
    board->Equip("projectile-standard", 1, 1);
    auto& ball = board->Fire(0, {4.5f, 0, 4});
    for (int frame = 0; frame < 12; ++frame) harness.Step();
    EXPECT_TRUE(ball.PhysicsAdded());
    ASSERT_EQ(Balls().SpawnedProjectilesInPlay().size(), 4u);
    for (const auto& clone : Balls().SpawnedProjectilesInPlay()) EXPECT_TRUE(clone->PhysicsAdded());
    NoteClones();
    // Within the time a physics ball has, every one of them has left play or is back.
    for (int frame = 0; frame < static_cast<int>((lifetime + 0.2f) * 60); ++frame) {
      harness.Step();
      NoteClones();
    }
    EXPECT_EQ(InBackPack(), 1);
    EXPECT_EQ(ClonesStillOut(), 0);
    EXPECT_TRUE(Balls().SpawnedProjectilesInPlay().empty());
  }
  float Damage() const {
    float damage = 0;
    // The reference is empty once a brick is destroyed, and then its whole 1000 counts; a brick
    // standing at 997 adds 3.
    for (const auto& brick : bricks) damage += brick ? 1000 - brick->Health() : 1000;
    return damage;
  }
  std::vector<engine::Ref<Quenzo::Brick>> bricks;
};

TEST_F(PhysicsGate, ItsBallsDamageWhatTheyStrikeAndAreGoneInTime) {
  Run(true);
  EXPECT_GT(Damage(), 0);
}

TEST_F(PhysicsGate, ItsBallsThatStrikeNothingAreGoneInTimeToo) { Run(false); }

TEST_F(Gates, ADividingGateBehindAMultiplyingOnePassesOneCloneInThree) {
  AddGate(6, 3);
  auto& divide = AddGate(8, -3);
  divide.SetText();
  EXPECT_EQ(divide.LabelText(), "/3");
  board->Equip("projectile-standard", 1, 3);
  for (float x : {3.5f, 4.5f, 5.5f}) board->Fire(0, {x, 0, 4});
  for (int frame = 0; frame < 12; ++frame) harness.Step();
  // By now the balls are through the gate at 6 but the clones have not been thinned by the one at
  // 8.
  EXPECT_EQ(Balls().SpawnedProjectilesInPlay().size(), 6u);
  // Far enough for every clone to have met the second gate, not yet the far wall.
  for (int frame = 0; frame < 10; ++frame) harness.Step();
  // Of the six clones the third and the sixth go on: 6 / 3 = 2. The owned balls are not in this
  // list.
  EXPECT_EQ(Balls().SpawnedProjectilesInPlay().size(), 2u);
}

// The dividing gate's count is never reset between volleys: the clones one volley held back
// count towards the next volley's pass.
TEST_F(Gates, ADividingGateCountsItsClonesForItsWholeLifeNotPerVolley) {
  AddGate(6, 3);
  AddGate(8, -3);
  board->Equip("projectile-standard", 1, 1);
  // Fires the single ball and returns how many clones got past the second gate. It must end with
  // the ball back, or the next call would have none to fire; both gates live on between calls.
  auto volley = [&] {
    board->Fire(0, {4.5f, 0, 4});
    for (int frame = 0; frame < 12; ++frame) harness.Step();
    EXPECT_EQ(Balls().SpawnedProjectilesInPlay().size(), 2u) << "the x3 gate made two clones";
    for (int frame = 0; frame < 10; ++frame) harness.Step();
    const size_t passed = Balls().SpawnedProjectilesInPlay().size();
    NoteClones();
    StepUntilBack(1, 30);
    EXPECT_EQ(InBackPack(), 1);
    EXPECT_EQ(ClonesStillOut(), 0);
    // The ball's flight into the backpack ends before it is fired again.
    for (int frame = 0; frame < 60; ++frame) harness.Step();
    return passed;
  };
  EXPECT_EQ(volley(), 0u) << "clones one and two of every three are held back";
  // The gate had counted two, so this volley brings the third and fourth clones: the third passes
  // and the fourth is held back.
  EXPECT_EQ(volley(), 1u) << "the next volley's first clone is the third the gate counted";
}

TEST_F(Gates, BurstsSendEveryDirectionAndTheirClonesCarryTheGatesKind) {
  auto& gate = AddGate(30, 25);
  gate._launchInBursts = true;
  // A copy with the default kind's values but an address of its own, so the pointer comparison at
  // the end can tell the gate's kind from the ball's.
  auto kind = std::make_shared<Quenzo::ProjectileConfig>(
      *Quenzo::ConfigFinder::Instance()->AllSkillsConfig()->DefaultProjectileConfig());
  gate._projectileConfigToSpawn = kind;
  board->Equip("projectile-standard", 1, 1);
  auto& ball = board->Fire(0, {4.5f, 0, 4});
  ball.SetIsTravelling(false);  // held in place: the bursts read its position
  // Ten is the burst limit, so a gate of 25 takes its first direction from a fan of ten.
  ExpectNear(gate.GetFirstLaunchDirection({0, 0, 1}), gate.GetLaunchDirections(10, {0, 0, 1}).front());
  gate.HitMultiplicationGate(ball, {0, 0, 1});
  // The first burst leaves at once: one of its ten directions goes to the ball itself, nine to
  // clones.
  EXPECT_EQ(Balls().SpawnedProjectilesInPlay().size(), 9u);
  harness.StepSeconds(0.35f);
  // Bursts of 10, 10 and 5 make 25 directions, less the one the ball took.
  EXPECT_EQ(Balls().SpawnedProjectilesInPlay().size(), 24u);
  for (const auto& clone : Balls().SpawnedProjectilesInPlay()) EXPECT_EQ(clone->ProjectilesConfigShared(), kind);
}

TEST_F(Gates, AGateNamingNoKindClonesTheEnteringBallsKind) {
  auto& gate = AddGate(30, 3);
  board->Equip("projectile-standard", 1, 1);
  auto& ball = board->Fire(0, {4.5f, 0, 4});
  gate.HitMultiplicationGate(ball, {0, 0, 1});
  ASSERT_EQ(Balls().SpawnedProjectilesInPlay().size(), 2u);
  for (const auto& clone : Balls().SpawnedProjectilesInPlay())
    EXPECT_EQ(clone->ProjectilesConfigShared(), ball.ProjectilesConfigShared());
}

TEST_F(Gates, FansAndBurstsFollowTheGatesWidthAndBurstLimit) {
  auto& gate = AddGate(30, 3);
  struct Case {
    int n;
    float width;
    std::vector<int> headings;
  };
  // Each fan cuts the width into n equal slices and sends a ball down the middle of each: 90 over
  // 3 gives slices of 30 and headings -30, 0 and 30. With no width all go straight on.
  for (const Case& c : {Case{3, 90, {-30, 0, 30}}, Case{2, 90, {-22, 22}}, Case{1, 90, {0}},
                        Case{4, 120, {-45, -15, 15, 45}}, Case{3, 0, {0, 0, 0}}}) {
    gate._launchAngleMaxWidth = c.width;
    std::vector<int> headings;
    for (auto d : gate.GetLaunchDirections(c.n, {0, 0, 1})) headings.push_back(HeadingOf(d));
    // -22.5 and 22.5 round away from zero.
    if (c.n == 2) headings = {headings[0] + 1, headings[1] - 1};
    EXPECT_EQ(headings, c.headings) << c.n << " over " << c.width;
  }
  gate._multiplyAmount = 25;
  std::vector<size_t> sizes;
  for (const auto& burst : gate.LaunchDirectionBursts({0, 0, 1})) sizes.push_back(burst.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{10, 10, 5}));
  gate._multiplyAmount = 0;
  EXPECT_TRUE(gate.LaunchDirectionBursts({0, 0, 1}).empty());
  // With nothing to launch, the first direction falls back to the one passed in.
  ExpectNear(gate.GetFirstLaunchDirection({0, 0, 1}), {0, 0, 1});
}

TEST_F(Gates, LabelsAndSizesFollowTheSettings) {
  auto& gate = AddGate(30, 5);
  struct Case {
    int amount;
    bool physics, showAmount;
    const char* label;
  };
  for (const Case& c : {Case{5, false, true, "x5"}, Case{5, true, true, "+5"}, Case{-3, false, true, "/3"},
                        Case{0, false, true, "/0"}, Case{5, false, false, "???"}}) {
    gate._multiplyAmount = c.amount;
    gate._addPhysicsToBallsOnceMultiplied = c.physics;
    gate._setTextToMultiplyAmount = c.showAmount;
    EXPECT_EQ(gate.LabelText(), c.label);
  }

  auto* go = &gate.gameObject();
  auto* left = engine::GameObject::Create("LeftPost", &go->transform());
  auto* right = engine::GameObject::Create("RightPost", &go->transform());
  auto* label = engine::GameObject::Create("Label", &go->transform());
  gate._leftPost = left;
  gate._rightPost = right;
  gate._text = label->AddComponent<engine::TextMesh>();
  gate._size = {2, 3};
  gate._setTextToMultiplyAmount = true;
  // A multiplier of zero would shrink clones to nothing, so Setup replaces it with 1, as the last
  // check shows.
  gate._sizeMultiplierOnceCloned = 0;
  gate.Setup();
  // The posts stand half the width from the middle, left at +1 and right at -1 for a width of 2,
  // and are stretched to the height of 3.
  ExpectNear(left->transform().localPosition(), {1, 0, 0});
  ExpectNear(right->transform().localPosition(), {-1, 0, 0});
  ExpectNear(left->transform().localScale(), {1, 3, 1});
  // The gate's origin is at its foot, so the box centre and the label both start from half the
  // height, 1.5.
  ExpectNear(gate._boxCollider->center(), {0, 1.5f, 0});
  ExpectNear(gate._boxCollider->size(), {2, 3, 0.25f});
  EXPECT_FLOAT_EQ(label->transform().localPosition().y, 1.5f + gate._textPosYOffset);
  EXPECT_EQ(gate._text->text, "x5");
  EXPECT_FLOAT_EQ(gate._sizeMultiplierOnceCloned, 1);
}

}  // namespace
}  // namespace CombatTest
