// How the hero reads on the game's own main scene: a figure of its own colour that the
// camera sees over the balls of its backpack, however many it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Whether the segment from `from` to `to` passes through the sphere.
bool SegmentHitsSphere(engine::Vector3 from, engine::Vector3 to, engine::Vector3 centre, float radius) {
  const engine::Vector3 d = to - from;
  const float length = d.Magnitude();
  if (length < 1e-6f) return false;
  const engine::Vector3 dir = d / length;
  const float along = std::clamp(engine::Dot(centre - from, dir), 0.0f, length);
  return (from + dir * along - centre).Magnitude() < radius;
}

class HeroLook : public MainSceneFixture, public ::testing::WithParamInterface<int> {};

// From the camera, the hero's chest and head are in sight: no ball of the backpack stands
// on the line between them.
TEST_P(HeroLook, TheCameraSeesTheHeroOverItsBackpack) {
  Open({{"brick-standard", 4, 8, 500}}, GetParam());
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  harness.Step(60);  // the camera has settled on its battle framing
  const Character& hero = Hero();
  const engine::Vector3 eye = engine::Camera::main()->transform().position();
  int inBackpack = 0;
  for (float height : {1.2f, 1.6f}) {
    const engine::Vector3 body = hero.transform().position() + engine::Vector3(0, height, 0);
    for (const auto& ball : hero.CharacterProjectiles()->EquipedProjectiles()) {
      if (!ball || !ball->InBackPack()) continue;
      ++inBackpack;
      const float radius = 0.5f * ball->transform().lossyScale().x;
      EXPECT_FALSE(SegmentHitsSphere(eye, body, ball->transform().position(), radius))
          << "a ball of the backpack hides the hero at height " << height;
    }
  }
  EXPECT_EQ(inBackpack, 2 * GetParam());
}

INSTANTIATE_TEST_SUITE_P(BallsCarried, HeroLook, ::testing::Values(10, 40));

// The hero's body is not drawn in the white of the balls and the floor.
TEST_F(MainSceneFixture, TheHerosBodyHasAColourOfItsOwn) {
  Open({{"brick-standard", 4, 8, 500}}, 10);
  harness.Step(5);
  auto* body = Hero().transform().Find("Model");
  ASSERT_NE(body, nullptr);
  // The figure's largest piece, its torso, carries the hero's colour.
  const engine::MeshRenderer* torso = nullptr;
  for (auto* r : body->gameObject().GetComponentsInChildren<engine::MeshRenderer>())
    if (r->gameObject().name() == "Torso") torso = r;
  ASSERT_TRUE(torso && torso->sharedMaterial());
  const engine::Color c = torso->sharedMaterial()->color();
  EXPECT_GT(std::fabs(c.b - c.r) + std::fabs(c.b - c.g), 0.5f) << "the hero is drawn grey or white";
}

}  // namespace
}  // namespace ShellTest
