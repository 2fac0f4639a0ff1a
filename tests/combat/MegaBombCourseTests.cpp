// Where the hand-held mega bomb goes from each thing it meets, alive and broken: the
// contacts are handed to it as its movement hands them over.
#include <memory>
#include <string>

#include "combat/balls/ProjectileMegaBomb.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/RandomizerBrick.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::ProjectileMegaBomb;

class MegaBombCourses : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    board = std::make_unique<Board>();
    bomb = &NewBomb();
  }

  // A bomb thrown from in front of the board along `flight`.
  ProjectileMegaBomb& NewBomb() {
    auto* go = engine::GameObject::Create("MegaBomb");
    go->SetLayer(engine::LayerMask::NameToLayer("Projectile"));
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* solid = go->AddComponent<engine::SphereCollider>();
    solid->SetRadius(0.25f);
    auto* made = go->AddComponent<ProjectileMegaBomb>();
    made->_mainCollider = solid;
    made->SetProjectileConfig(Quenzo::ConfigFinder::Skills()->MegaBombProjectileConfig());
    go->transform().SetPosition({4, 0, 3});
    made->FireInDirection(flight, nullptr);
    return *made;
  }

  // The bomb meets the object's collider head on, coming along `ray`.
  Vector3 Meet(engine::GameObject& object, Vector3 ray) {
    engine::RaycastHit hit;
    hit.collider = object.GetComponent<engine::Collider>();
    hit.point = object.transform().position() - Vector3(0, 0, 0.5f);
    hit.normal = {0, 0, -1};
    hit.distance = 0.1f;
    return bomb->HandleCollision(ray, hit, ray);
  }

  const Vector3 flight = DirectionOf(20);
  std::unique_ptr<Board> board;
  ProjectileMegaBomb* bomb = nullptr;
};

// What the bomb does at each kind, alive and broken, as a table: it goes off, or goes on
// along a way it is given.
TEST_F(MegaBombCourses, EachKindAliveAndBrokenExplodesOrSendsTheBombOn) {
  enum class Way { Explodes, OnAlongItsFlight, OnAlongWorldForward };
  struct Case {
    const char* kind;
    bool broken;
    Way way;
  };
  const Case cases[] = {
      {"plain brick", false, Way::Explodes},  {"plain brick", true, Way::Explodes},
      {"second laser", false, Way::Explodes}, {"chest", false, Way::OnAlongWorldForward},
      {"chest", true, Way::OnAlongItsFlight}, {"randomizer", true, Way::OnAlongWorldForward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.broken ? ", broken" : ", alive"));
    bomb = &NewBomb();
    const std::string kind = c.kind;
    Quenzo::Brick* brick = nullptr;
    if (kind == "plain brick") brick = &board->AddBrick({4, 0, 8}, 30);
    if (kind == "second laser") brick = &board->AddBrick<Quenzo::LaserBrickV2>({4, 0, 8}, 30);
    if (kind == "chest") brick = &board->AddBrick<Quenzo::Chest>({4, 0, 8}, 30);
    if (kind == "randomizer") brick = &board->AddBrick<Quenzo::RandomizerBrick>({4, 0, 8}, 30);
    ASSERT_NE(brick, nullptr);
    if (c.broken) brick->SetHealth(0, 30);
    const float health = brick->Health();
    const Vector3 out = Meet(brick->gameObject(), flight);
    EXPECT_EQ(bomb->Exploded(), c.way == Way::Explodes);
    switch (c.way) {
      case Way::Explodes:
        EXPECT_TRUE(bomb->Exploded());
        ExpectNear(out, Vector3::zero);
        break;
      case Way::OnAlongItsFlight:
        ExpectNear(out, flight);
        break;
      case Way::OnAlongWorldForward:
        ExpectNear(out, Vector3::zero);
        break;
    }
    if (c.way != Way::Explodes) {
      EXPECT_FLOAT_EQ(brick->Health(), health) << "the bomb hurts nothing it passes";
    }
    EXPECT_EQ(bomb->LastDamageableHit(), brick);
    // Each case on a board of its own: the brick and the bomb are gone before the next.
    engine::Destroy(&brick->gameObject());
    if (!bomb->Exploded()) engine::Destroy(&bomb->gameObject());
    harness.Step();
  }
}

// A laser lets the bomb straight through and fires each time, alive or broken.
TEST_F(MegaBombCourses, ALaserLetsTheBombThroughAndFiresEachTime) {
  auto& laser = board->AddBrick<Quenzo::LaserBrick>({4, 0, 8}, 30);
  ExpectNear(Meet(laser.gameObject(), flight), flight);
  EXPECT_EQ(laser.TimesFired(), 1);
  laser.SetHealth(0, 30);
  ExpectNear(Meet(laser.gameObject(), flight), flight);
  EXPECT_EQ(laser.TimesFired(), 2);
  EXPECT_FALSE(bomb->Exploded());
}

// A direction brick sends the bomb along its own way from its centre, also when blocked
// (where a ball would bounce off it).
TEST_F(MegaBombCourses, ADirectionBrickSendsTheBombAlongItsWayEvenWhenBlocked) {
  auto& arrow = board->AddBrick<Quenzo::DirectionBrick>({4, 0, 8}, 30);
  arrow.transform().SetRotation(engine::Quaternion::LookRotation(Vector3::right));
  ExpectNear(Meet(arrow.gameObject(), flight), Vector3::right);
  arrow.ChangeBrickState(Quenzo::BrickState::Blocked);
  ExpectNear(Meet(arrow.gameObject(), flight), Vector3::right);
  EXPECT_FALSE(bomb->Exploded());
}

// A living randomizer throws the bomb out of its back as it throws a ball; the bomb stays
// whole.
TEST_F(MegaBombCourses, ALivingRandomizerThrowsTheBombOutUnexploded) {
  auto& randomizer = board->AddBrick<Quenzo::RandomizerBrick>({4, 0, 8}, 30);
  const Vector3 out = Meet(randomizer.gameObject(), flight);
  EXPECT_FALSE(bomb->Exploded());
  EXPECT_NEAR(out.Magnitude(), 1, 1e-4f);
  EXPECT_LT(engine::Angle(out, -randomizer.transform().forward()), 51.0f);
}

// A wall sets it off, as anything on neither the brick nor the enemy layer does.
TEST_F(MegaBombCourses, AWallSetsTheBombOff) {
  auto* wall = engine::GameObject::Find("RightWall");
  ASSERT_NE(wall, nullptr);
  ExpectNear(Meet(*wall, flight), Vector3::zero);
  EXPECT_TRUE(bomb->Exploded());
}

}  // namespace
}  // namespace CombatTest
