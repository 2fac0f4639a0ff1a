/*
 * Hands single contacts straight to a ball's HandleCollision and checks the direction it answers
 * with, along with what the contact did to the ball and to the thing struck. The fixture fires one
 * ball on a fresh board and records the sounds played. HitOn builds the raycast hit and Contact
 * passes it on for that ball; clones and other balls call HandleCollision themselves. No flight is
 * needed to reach a surface, so time moves just where a test steps the harness, which it does
 * before expecting a removed object to be gone.
 */
#include <string>
#include <vector>

#include "combat/BattleServices.h"
#include "combat/CharacterProjectiles.h"
#include "combat/DamageableState.h"
#include "combat/DamageableStates.h"
#include "combat/MultiplicationGate.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/ProjectileConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/WebBrick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "loadout/CharacterAbilities.h"
#include "support/ScopedService.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::BrickState;
using Quenzo::StateType;

// Contacts handed to the ball directly, as its movement hands them over.
class BallContacts : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    // Three balls, because the dividing gate test fires two more beside the one fired here.
    board->Equip("projectile-standard", 1, 3);
    ball = &board->Fire(0, {4, 0, 1});
  }
  // Notes the name of each sound in the order played and drops the number. It holds a reference to
  // the fixture's list, so that list must outlive it.
  struct RecordingSounds : Quenzo::SoundPlayer {
    std::vector<std::string>& played;
    explicit RecordingSounds(std::vector<std::string>& p) : played(p) {}
    void Play(const std::string& sound, int) override { played.push_back(sound); }
  };
  // The object needs a collider, which is how the ball finds what it struck. The distance is a
  // fixed small value, whatever the point.
  engine::RaycastHit HitOn(engine::GameObject& object, Vector3 point, Vector3 normal) {
    engine::RaycastHit hit;
    hit.collider = object.GetComponent<engine::Collider>();
    hit.point = point;
    hit.normal = normal;
    hit.distance = 0.1f;
    return hit;
  }
  engine::GameObject& Wall() { return *engine::GameObject::Find("RightWall"); }
  // Passes one direction both as the current heading and as the last argument, and returns the
  // heading to go on with. The default normal faces down the board, as on the side of a brick that
  // a ball flying up meets.
  Vector3 Contact(engine::GameObject& object, Vector3 direction, Vector3 normal = {0, 0, -1}) {
    return ball->HandleCollision(direction, HitOn(object, object.transform().position(), normal), direction);
  }

  std::unique_ptr<Board> board;
  RecordingProjectile* ball = nullptr;
  // These three lines depend on their order: members are destroyed last to first, so the service
  // goes before the player it refers to, and the player before the list it writes to.
  std::vector<std::string> sounds;
  RecordingSounds recordingSounds{sounds};
  TestSupport::ScopedService<Quenzo::SoundPlayer> soundService{recordingSounds};
};

TEST_F(BallContacts, AWallHitTwiceWithinATenthOfASecondSoundsOnceAndReflectsBothTimes) {
  harness.StepSeconds(0.5f);
  const Vector3 d = DirectionOf(45);
  // A normal along x flips x and leaves z: (0.71, 0, 0.71) comes back as (-0.71, 0, 0.71).
  ExpectNear(Contact(Wall(), d, {-1, 0, 0}), {-d.x, 0, d.z});
  ExpectNear(Contact(Wall(), d, {-1, 0, 0}), {-d.x, 0, d.z});
  // One contact plays two sounds, and the second contact, with no time passed, adds none.
  EXPECT_EQ(sounds, (std::vector<std::string>{"ProjectileBounce", "DamageTypeProjectileHitLayer"}));
  harness.StepSeconds(0.15f);
  Contact(Wall(), d, {-1, 0, 0});
  // After 0.15 seconds the pause is over and two more sounds join the first two. The bounce count
  // ignores the pause and stands at three.
  EXPECT_EQ(sounds.size(), 4u);
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 3);
}

// The height is dropped from the normal and the rest is stretched back to length 1. With (0.6, 0,
// 0) left short, 1 - 2 * 0.6 * 0.6 = 0.28 would keep the ball heading along +x; at full length it
// becomes -1.
TEST_F(BallContacts, ASlopedSurfaceReflectsOffItsRenormalisedHorizontalNormal) {
  // Kept at its shortened length, (0.6, 0.8, 0) would send (1, 0, 0) on into the slope.
  ExpectNear(Contact(Wall(), {1, 0, 0}, {0.6f, 0.8f, 0}), {-1, 0, 0});
  ExpectNear(Contact(Wall(), {1, 0, 1}, {-0.8f, 0.6f, 0}), {-1, 0, 1});
  // A flat top has no horizontal part: the ball goes on.
  ExpectNear(Contact(Wall(), {1, 0, 0}, {0, 1, 0}), {1, 0, 0});
}

TEST_F(BallContacts, ACloneVanishesAtTheContactAfterItsTwentySixthOwnedBallsHaveNoLimit) {
  for (int i = 0; i < 30; ++i) Contact(Wall(), {1, 0, 0}, {-1, 0, 0});
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 30);
  EXPECT_TRUE(ball->gameObject().activeInHierarchy());

  auto& clone = board->Fire(0, {4, 0, 1});
  clone.InitAsClonedProjectile();
  // A reference that turns empty once the object is destroyed, so it can still be asked after the
  // clone is gone.
  engine::Ref<engine::GameObject> cloneObject(&clone.gameObject());
  auto& wall = Wall();
  auto hit = HitOn(wall, wall.transform().position(), {-1, 0, 0});
  for (int i = 0; i < 26; ++i) clone.HandleCollision({1, 0, 0}, hit, {1, 0, 0});
  EXPECT_EQ(clone.BouncesMadeThisTurn(), 26);
  EXPECT_TRUE(cloneObject->activeInHierarchy());
  // The 27th contact is one too many. It still answers with the reflected direction, and the clone
  // is gone after the next step.
  ExpectNear(clone.HandleCollision({1, 0, 0}, hit, {1, 0, 0}), {-1, 0, 0});
  harness.Step();
  EXPECT_FALSE(cloneObject);
}

TEST_F(BallContacts, ABrickKilledByTheHitLetsTheBallGoOnAlongItsStartOfFrameDirection) {
  // A hit takes 3 here, as the bricks going from 50 to 47 in other tests show, so 2 health does
  // not survive one.
  auto& weak = board->AddBrick({4, 0, 6}, 2);
  auto& chest = board->AddBrick<Quenzo::Chest>({6, 0, 6}, 2);
  const Vector3 turned = DirectionOf(30);
  // The ball was fired at heading 0 but the contact is given 30, so the two can be told apart: a
  // killed brick answers with the ball's own Direction, not with the direction passed in.
  ExpectNear(Contact(weak.gameObject(), turned), ball->Direction());
  EXPECT_FALSE(weak.Alive());
  // A broken chest still reflects like a wall.
  ExpectNear(Contact(chest.gameObject(), turned), {turned.x, 0, -turned.z});
  EXPECT_FALSE(chest.Alive());
}

TEST_F(BallContacts, PhantomBricksAndClonesDoNotCountHits) {
  auto phantom = std::make_shared<Quenzo::BrickConfig>();
  // This ID alone sets the brick apart from the plain one below. It loses the same 3 health, but
  // the hit is not counted.
  phantom->ID = "phantombrick";
  auto& ghost = board->AddBrick({2, 0, 6}, 50, phantom);
  auto& plain = board->AddBrick({4, 0, 6}, 50);
  Contact(ghost.gameObject(), {0, 0, 1});
  EXPECT_FLOAT_EQ(ghost.Health(), 47);
  EXPECT_EQ(ball->HitsThisTurn(), 0);
  Contact(plain.gameObject(), {0, 0, 1});
  EXPECT_EQ(ball->HitsThisTurn(), 1);

  auto& clone = board->Fire(0, {4, 0, 1});
  clone.InitAsClonedProjectile();
  clone.HandleCollision({0, 0, 1}, HitOn(plain.gameObject(), {4, 0, 5.5f}, {0, 0, -1}), {0, 0, 1});
  // The second 3 off this brick, 50 to 47 to 44: a clone does full damage even though its own
  // count stays at 0.
  EXPECT_FLOAT_EQ(plain.Health(), 44);
  EXPECT_EQ(clone.HitsThisTurn(), 0);
}

TEST_F(BallContacts, AFriendlyEnemyTakesNothingButAChargedBallStillBlastsAround) {
  auto* go = engine::GameObject::Create("Friend", &board->Section().transform());
  go->SetLayer(engine::LayerMask::NameToLayer("AI"));
  go->transform().SetLocalPosition({4, 0, 6});
  go->AddComponent<engine::BoxCollider>();
  auto* friendly = go->AddComponent<Quenzo::EnemyAnimated>();
  Place(*friendly, &board->Section(), 20);
  friendly->_isFriend = true;
  auto& neighbour = board->AddBrick({5, 0, 6}, 50);
  // Changes the default kind itself, so the blast reaches 3 units. The neighbour is about 1.4 from
  // the ball at (4, 0, 5), well inside.
  Quenzo::ConfigFinder::Instance()->AllSkillsConfig()->DefaultProjectileConfig()->AreaDamageRadius = 3;

  ball->transform().SetPosition({4, 0, 5});
  ball->SetAsCharged(true);
  ASSERT_TRUE(ball->IsCharged());
  Contact(*go, {0, 0, 1});
  // The friend keeps its 20 and gains no state although it was struck directly, while the
  // neighbour pays for the blast.
  EXPECT_FLOAT_EQ(friendly->Health(), 20);
  EXPECT_FALSE(friendly->DamagebleStates()->HasAnyState());
  EXPECT_LT(neighbour.Health(), 50);
}

TEST_F(BallContacts, ABlockedBrickTakesNeitherDamageNorStatusEffect) {
  board->Equip("projectile-fire", 1, 1);
  auto& fireBall = board->Fire(0, {4, 0, 1}, true);
  auto& blocked = board->AddBrick({4, 0, 6}, 50);
  blocked.ChangeBrickState(BrickState::Blocked);
  // Struck by the same ball in the same way, so the difference between the two bricks comes from
  // the Blocked state.
  auto& open = board->AddBrick({6, 0, 6}, 50);
  fireBall.HandleCollision({0, 0, 1}, HitOn(blocked.gameObject(), {4, 0, 5.5f}, {0, 0, -1}), {0, 0, 1});
  fireBall.HandleCollision({0, 0, 1}, HitOn(open.gameObject(), {6, 0, 5.5f}, {0, 0, -1}), {0, 0, 1});
  EXPECT_FLOAT_EQ(blocked.Health(), 50);
  EXPECT_LT(open.Health(), 50);
  EXPECT_FALSE(blocked.DamagebleStates()->StateIsActive(StateType::Fire));
  EXPECT_TRUE(open.DamagebleStates()->StateIsActive(StateType::Fire));
  // Two per second, times the damage of a hit rolled at that multiplier, at a quarter a tick.
  EXPECT_FLOAT_EQ(open.DamagebleStates()->GetState(StateType::Fire)->DamagePerTick(), 2 * 2 * 0.25f);
}

TEST_F(BallContacts, ALaserBrickHitTwiceInARowLetsTheBallStraightThrough) {
  auto& laser = board->AddBrick<Quenzo::LaserBrick>({4, 0, 6}, 50);
  const Vector3 d = DirectionOf(20);
  ExpectNear(Contact(laser.gameObject(), d), d);
  EXPECT_EQ(laser.TimesFired(), 1);
  ExpectNear(Contact(laser.gameObject(), d), d);
  EXPECT_EQ(laser.TimesFired(), 2) << "every hit fires it";
  EXPECT_FLOAT_EQ(laser.Health(), 50) << "a laser never takes health";
  // Both contacts answer with the direction unchanged, yet just one of the two counts as a bounce.
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 1);
}

TEST_F(BallContacts, AWebBrickCatchesTheBallAndSendsItBack) {
  auto& web = board->AddBrick<Quenzo::WebBrick>({4, 0, 6}, 50);
  // The direction comes back unchanged because the ball is held, not reflected: it stops
  // travelling and joins the web's list.
  ExpectNear(Contact(web.gameObject(), {0, 0, 1}), {0, 0, 1});
  EXPECT_FALSE(ball->IsTraveling());
  EXPECT_FLOAT_EQ(web.Health(), 47);
  EXPECT_EQ(web.ProjectilesInWeb().size(), 1u);
  // Set before the web lets go, since returning a ball that can not be collected leaves it out of
  // the backpack.
  ball->SetIfProjectileCanCollect(true);
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(ball->InBackPack());
  EXPECT_TRUE(web.ProjectilesInWeb().empty());
}

TEST_F(BallContacts, AWebBrickDestroyedWhileTheBallSettlesLetsTheBallGoHome) {
  auto& web = board->AddBrick<Quenzo::WebBrick>({4, 0, 6}, 50);
  Contact(web.gameObject(), {0, 0, 1});
  engine::Ref<Quenzo::WebBrick> gone(&web);
  // Detached first, so that the ball hangs under no other object when the web is destroyed.
  ball->transform().SetParent(nullptr, true);
  engine::Destroy(&web.gameObject());
  harness.Step();
  // Everything below depends on the web really being gone while its tween is still due, so the
  // test stops here if it is not.
  ASSERT_FALSE(gone);
  // The web's settle tween ends after it is gone: nothing may call into the freed web, and
  // the ball it held was let go, home, as it left.
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(ball->InBackPack());
}

TEST_F(BallContacts, AGatePassesBallsAgainstItsForwardAndActsOncePerPass) {
  auto* go = engine::GameObject::Create("Gate");
  go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  go->SetTag("MultiplicationGate");
  go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  auto* gate = go->AddComponent<Quenzo::MultiplicationGate>();
  // The gate is not turned, so its forward is +z. Heading 170 runs against it, and the ball passes
  // without being noted; heading 10 runs with it.
  const Vector3 back = DirectionOf(170);
  ExpectNear(Contact(*go, back), back);
  EXPECT_EQ(ball->LastMultiplicationGateHit(), nullptr);
  const Vector3 along = DirectionOf(10);
  Contact(*go, along);
  EXPECT_EQ(ball->LastMultiplicationGateHit(), gate);
  ASSERT_EQ(gate->ProjectilesPassed().size(), 1u);
  // The second contact with the same gate changes nothing: the ball keeps its heading and is not
  // listed twice. Neither pass counts as a bounce.
  ExpectNear(Contact(*go, along), along);
  EXPECT_EQ(gate->ProjectilesPassed().size(), 1u);
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 0);
}

// The gate answers through its contact hook: neither its tag nor its name decides.
TEST_F(BallContacts, AnUntaggedGateStillTakesTheContactAndAnUntaggedTriggerIsNoGate) {
  auto* go = engine::GameObject::Create("Gate");
  go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  auto* gate = go->AddComponent<Quenzo::MultiplicationGate>();
  Contact(*go, DirectionOf(10));
  EXPECT_EQ(ball->LastMultiplicationGateHit(), gate);
  EXPECT_EQ(gate->ProjectilesPassed().size(), 1u);
  EXPECT_EQ(ball->BouncesMadeThisTurn(), 0);

  // Carries the tag and the layer of a gate but no gate component, so the contact ends in the log
  // message instead.
  auto* plain = engine::GameObject::Create("NotAGate");
  plain->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  plain->SetTag("MultiplicationGate");
  plain->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  // Opened after the real gate's contact, so what it captures comes from the contact below.
  const engine::LogCapture log;
  Contact(*plain, DirectionOf(10));
  EXPECT_EQ(gate->ProjectilesPassed().size(), 1u);
  EXPECT_TRUE(log.Contains("no damageble scripts found 'NotAGate'")) << log.Dump();
}

TEST_F(BallContacts, AScalingGateGrowsTheBallThatPassesAndEveryCloneItLaunches) {
  auto* go = engine::GameObject::Create("Gate");
  go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  go->SetTag("MultiplicationGate");
  go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  auto* gate = go->AddComponent<Quenzo::MultiplicationGate>();
  gate->_sizeMultiplierOnceCloned = 1.5f;
  // Sizes are read before each change and compared as ratios, so the test holds whatever scale a
  // ball starts with: 1 would become 1.5.
  const float size = ball->transform().localScale().x;
  Contact(*go, DirectionOf(0));
  EXPECT_FLOAT_EQ(ball->transform().localScale().x, size * 1.5f);
  auto& clone = board->Fire(0, {4, 0, 1});
  const float cloneSize = clone.transform().localScale().x;
  // A clone takes the gate's size when it is set up from the gate, without any contact of its own.
  clone.InitFromMultiplicationGate(DirectionOf(20), *gate);
  EXPECT_FLOAT_EQ(clone.transform().localScale().x, cloneSize * 1.5f);
}

TEST_F(BallContacts, ADividingGateRemovesTheClonesItDoesNotLetThrough) {
  auto* go = engine::GameObject::Create("Gate");
  go->SetLayer(engine::LayerMask::NameToLayer("ProjectilesOnly"));
  go->SetTag("MultiplicationGate");
  go->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  go->AddComponent<Quenzo::MultiplicationGate>()->_multiplyAmount = -2;
  std::vector<engine::Ref<engine::GameObject>> clones;
  // At -2 every second clone passes, so the first is removed and the second goes on.
  for (int i = 0; i < 2; ++i) {
    auto& clone = board->Fire(0, {4, 0, 1});
    clone.InitAsClonedProjectile();
    clones.emplace_back(&clone.gameObject());
    clone.HandleCollision({0, 0, 1}, HitOn(*go, {0, 0, 0.5f}, {0, 0, -1}), {0, 0, 1});
  }
  harness.Step();
  EXPECT_FALSE(clones[0]);
  EXPECT_TRUE(clones[1]);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Info, "Division gate destroy projectile"));
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << "a clone held back is no fault";
}

TEST_F(BallContacts, AContactWithoutAHittableOnABrickLayerIsLoggedAndReflects) {
  auto* go = engine::GameObject::Create("Painted");
  go->SetLayer(engine::LayerMask::NameToLayer("Brick"));
  go->AddComponent<engine::BoxCollider>();
  // With nothing to damage, the contact still turns the ball like a wall would, and the error
  // names the object.
  ExpectNear(Contact(*go, {0, 0, 1}), {0, 0, -1});
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error, "Detected Damageable but no damageble scripts found 'Painted'"));
}

TEST_F(BallContacts, TheShieldReflectsFromTheFrontAndLetsThroughFromBehind) {
  auto* shieldObject = engine::GameObject::Create("Shield");
  shieldObject->transform().SetPosition({4, 0, 4});
  auto* shield = shieldObject->AddComponent<Quenzo::ShieldAbility>();
  board->Player().GetPart<Quenzo::CharacterAbilities>()->_shieldAbility = shield;
  auto* pieceObject = engine::GameObject::Create("Piece", &shieldObject->transform());
  pieceObject->SetLayer(engine::LayerMask::NameToLayer("Shield"));
  pieceObject->AddComponent<engine::BoxCollider>();
  auto* piece = pieceObject->AddComponent<Quenzo::ShieldAbilityPiece>();

  ball->transform().SetPosition({4, 0, 3});
  // From z 3 the ball meets the shield at z 4 from its front. It is sent back and the piece is
  // left with 9 health.
  ExpectNear(Contact(*pieceObject, {0, 0, 1}), {0, 0, -1});
  EXPECT_FLOAT_EQ(piece->_health, 9);
  ball->transform().SetPosition({4, 0, 5});
  // From z 5, flying down the board, the ball keeps its heading and the piece keeps its 9.
  ExpectNear(Contact(*pieceObject, {0, 0, -1}, {0, 0, 1}), {0, 0, -1});
  EXPECT_FLOAT_EQ(piece->_health, 9);
}

}  // namespace
}  // namespace CombatTest
