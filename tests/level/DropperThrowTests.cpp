/*
 * Drives Dropper with real rigidbodies and checks what it throws, which pickups an enemy leaves
 * and how those pickups behave afterwards. The fixture puts the player's resources and the dropper
 * on one object and registers a counting checkpoint service, so drops can be checked by pickup
 * counts and by checkpoint calls. Pickup tests then step the harness to let physics and timed
 * routines run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "LevelFixture.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;

namespace {

// Stands in for the save service and only counts the calls, so a test can tell how often a drop
// asked for a checkpoint.
class CountingCheckpoints : public SaveCheckpoints {
 public:
  void CacheSaveCheckpoint() override { ++cached; }
  int cached = 0;
};

class DropperThrow : public LevelTest::LevelFixture {
 protected:
  // The base fixture and the object content come first, because Res looks its configs up through
  // ConfigFinder and the tests drop real pickups.
  void SetUp() override {
    LevelFixture::SetUp();
    LevelTest::InstallObjectContent();
    auto* services = engine::GameObject::Create("Services");
    services->AddComponent<PlayerResources>();
    dropper = services->AddComponent<Dropper>();
    Service<SaveCheckpoints>::Register(&checkpoints, true);
  }
  void TearDown() override {
    // Taken out before the fixture dies: the service holds a pointer to a member of this object.
    Service<SaveCheckpoints>::Unregister(&checkpoints, true);
    LevelFixture::TearDown();
  }
  static std::shared_ptr<ResourceConfig> Res(const std::string& id) {
    return ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
  }
  // The pickups lying about, by resource id.
  static std::map<std::string, int> Pickups() {
    // Pickups without a config are left out, and an id with no pickup has no entry at all, so an
    // empty map means nothing was dropped.
    std::map<std::string, int> out;
    for (const WorldResource* p : engine::GameObject::FindObjectsOfType<WorldResource>())
      if (p->GetResourceConfig()) ++out[p->GetResourceConfig()->UniqueID];
    return out;
  }

  Dropper* dropper = nullptr;
  CountingCheckpoints checkpoints;
};

}  // namespace

TEST_F(DropperThrow, AThrowLiftsAndSpinsTheObjectAlongItsDirection) {
  // The throw varies within ranges, so it is repeated on fresh objects instead of trusting a
  // single sample.
  for (int i = 0; i < 20; ++i) {
    auto* go = engine::GameObject::Create("Thrown");
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Starts in the opposite state, so the two checks after the throw prove that AddForce itself
    // switches the body to free, falling motion.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    Dropper::AddForce(*go, {0, 0, 1}, 10);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    const engine::Vector3 v = body->velocity();
    // Up 0.3..0.75 of the force, along the direction 0.85..1.15 of it, turned by at most 10°.
    EXPECT_GE(v.y, 3 - 1e-4f);
    // With force 10 the lift lies between 3 and 7.5 and the flat speed between 8.5 and 11.5. The
    // velocity is read without a physics step in between.
    EXPECT_LE(v.y, 7.5f + 1e-4f);
    const float flat = std::hypot(v.x, v.z);
    EXPECT_GE(flat, 8.5f - 1e-4f);
    EXPECT_LE(flat, 11.5f + 1e-4f);
    // With x given first, atan2 measures the angle from +z, the direction of the throw, so 0 means
    // straight ahead.
    EXPECT_LE(std::fabs(std::atan2(v.x, v.z)) * 180 / engine::Mathf::PI, 10 + 1e-3f);
    EXPECT_LE(body->angularVelocity().Magnitude(), 15 + 1e-3f);
  }
  auto* bodiless = engine::GameObject::Create("NoBody");
  Dropper::AddForce(*bodiless, {0, 0, 1}, 10);  // left alone
  EXPECT_EQ(bodiless->transform().position(), engine::Vector3::zero);
}

TEST_F(DropperThrow, EnemyLootFollowsItsResourceType) {
  struct Case {
    const char* name;
    std::string resource;
    int count;
    // Expected pickups by id. For 125 coins, one large bag takes 100, two small bags take 20 and
    // the last 5 lie as single coins.
    std::map<std::string, int> pickups;
  };
  // Small bags are worth 10, large ones 100 in the test content.
  const Case cases[] = {
      {"coins split into bags",
       "coin",
       125,
       {{"coin", 5}, {"soft-currency-bag-small", 2}, {"soft-currency-bag-large", 1}}},
      {"no coins", "coin", 0, {}},
      {"other resources by count", "wood", 3, {{"wood", 3}}},
      {"a bag id nobody carries", "", 2, {}},
  };
  // Runs on across the cases, because the counter belongs to the fixture and is not reset between
  // them. Even the drop of zero coins must add one.
  int checkpointsBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's pickups at once; a delayed destroy could leave them to be counted
    // again.
    for (WorldResource* p : engine::GameObject::FindObjectsOfType<WorldResource>())
      engine::DestroyImmediate(&p->gameObject());
    auto* enemy = engine::GameObject::Create("Enemy");
    enemy->transform().SetPosition({2, 0, 5});
    dropper->SpawnAndDropWorldResourceFromEnemy(enemy->transform(), c.resource.empty() ? nullptr : Res(c.resource),
                                                c.count, true, 2);
    EXPECT_EQ(Pickups(), c.pickups);
    EXPECT_EQ(checkpoints.cached, ++checkpointsBefore) << "the checkpoint is cached after every enemy drop";
  }
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Dropper: resourceToDropConfig is null"));
}

TEST_F(DropperThrow, LyingPickupsTurnKinematicOnceTheyRest) {
  WorldResource* pickup = dropper->SpawnAndDropWorldResourceIntendedForPlayer(Res("coin"), {2, 0, 5}, true, true, 2);
  ASSERT_NE(pickup, nullptr);
  engine::Rigidbody* body = pickup->Rigidboy();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
  // No floor under it in this test: hold it still so that it comes to rest.
  body->SetUseGravity(false);
  // The heavy drag takes away what is left of the throw, so the body counts as resting by the time
  // it is looked at.
  body->SetDrag(1000);
  // At 0.3 seconds the half second wait is still running. The next step brings the total to 1.8
  // seconds, well past it.
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(body->isKinematic()) << "it waits half a second before it looks";
  harness.StepSeconds(1.5f);
  EXPECT_TRUE(body->isKinematic());
}

TEST_F(DropperThrow, WonBattlesMakePickupsHopOnlyWhenConfigured) {
  WorldResource* pickup = dropper->SpawnAndDropWorldResourceIntendedForPlayer(Res("coin"), {2, 0, 5}, false, true, 2);
  ASSERT_NE(pickup, nullptr);
  engine::Rigidbody* body = pickup->Rigidboy();
  ASSERT_NE(body, nullptr);
  pickup->MakeKinematic();
  // Clears any speed left from the drop, so the velocity read at the end comes from the hop alone.
  body->SetVelocity(engine::Vector3::zero);
  GameConfig* config = ConfigFinder::Instance()->GameConfig();
  config->BounceWorldResourceOnBattleComplete = false;
  pickup->Bounce();
  EXPECT_TRUE(body->isKinematic());
  config->BounceWorldResourceOnBattleComplete = true;
  pickup->Bounce();
  EXPECT_FALSE(body->isKinematic());
  harness.StepSeconds(0.05f);  // the impulse lands with the next physics step
  // An upward impulse of 3 changes the speed by 3 divided by the mass, so the check holds whatever
  // the pickup weighs.
  EXPECT_NEAR(body->velocity().y, 3 / body->mass(), 1e-4f);
}
