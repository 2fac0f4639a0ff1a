// The small decorative effects on the things the game builds: the second laser kind's beams,
// the skeleton head's eyes, the gem that floats in its glass, the checkpoint's embers.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/LevelObjectTemplates.h"
#include "level/objects/bricks/BrickSkeletonHead.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/effects/DirectionalLaser.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/sections/LevelSection.h"

namespace ShellTest {
namespace {

using namespace Quenzo;
using engine::Vector3;

const BrickAt cEffectsAnchor{"brick-standard", 0, 12, 5000};

class SmallEffectsInPlay : public MainSceneFixture {};

TEST_F(SmallEffectsInPlay, TheSecondLaserKindsBeamsRunToTheLevelsBoundsBeyondTheBoardWhileItFires) {
  Open({cEffectsAnchor, {"laser-v2", 4, 8, 1}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* laser = dynamic_cast<LaserBrickV2*>(BrickAtCell(4, 8));
  ASSERT_NE(laser, nullptr) << harness.log().Dump();
  auto beams = laser->gameObject().GetComponentsInChildren<DirectionalLaser>(true);
  ASSERT_EQ(beams.size(), 2u) << "one beam a direction marker";
  // The level's side walls, two cells beyond the board (this section stands in no level).
  const float left = Section().transform().position().x - 0.5f;
  const float right = left + static_cast<float>(Section().GridSize().x);
  for (float x : {left - 2.5f, right + 2.5f}) {
    auto* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(engine::LayerMask::NameToLayer("EnviromentBounds"));
    wall->transform().SetPosition({x, 0, laser->transform().position().z});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 40});
  }
  harness.Step();
  laser->AddDamage(1, DamageType::Standard, std::nullopt, false);
  harness.Step(2);
  const Vector3 at = laser->transform().position();
  bool wentLeft = false, wentRight = false;
  for (DirectionalLaser* beam : beams) {
    auto* line = beam->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(beam->gameObject().activeInHierarchy()) << "shown while it fires";
    ASSERT_EQ(line->positionCount(), 2);
    const Vector3 end = line->GetPosition(1);
    const float length = engine::Distance(line->GetPosition(0), end);
    EXPECT_NEAR(end.x, end.x > at.x ? right + 2 : left - 2, 1e-3f) << "it stops at the wall it faces";
    EXPECT_NEAR(end.z, at.z, 1e-3f) << "along the brick's row";
    EXPECT_NEAR(beam->_length.x, beam->_mainTextureLength * length, 1e-3f);
    wentLeft = wentLeft || end.x <= left;
    wentRight = wentRight || end.x >= right;
    ASSERT_TRUE(beam->_hitEffect);
    EXPECT_LT(engine::Distance(beam->_hitEffect->transform().position(), end), 0.2f) << "its sparks sit at its end";
  }
  EXPECT_TRUE(wentLeft && wentRight) << "each beam crosses the board to the side it faces";
  harness.StepSeconds(0.5f);
  for (DirectionalLaser* beam : beams) EXPECT_FALSE(beam->gameObject().activeInHierarchy()) << "out after the hold";
}

TEST_F(SmallEffectsInPlay, ASkeletonHeadsEyesTurnTowardTheHeroAtTheLine) {
  Open({cEffectsAnchor, {"skeleton-head", 1, 8, 50}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* head = dynamic_cast<BrickSkeletonHead*>(BrickAtCell(1, 8));
  ASSERT_NE(head, nullptr) << harness.log().Dump();
  auto* look = head->gameObject().GetComponentInChildren<EyeLookAtPlayer>(true);
  ASSERT_NE(look, nullptr) << "the game's skull carries no eyes that look";
  ASSERT_TRUE(look->_model);
  // The skull may lie turned a random quarter; turned with its eyes to the hero, they follow
  // the hero: their pivot turns along the line from the hero, so the holes on its back face
  // the hero.
  engine::Transform& skull = look->transform();
  skull.SetLocalRotation(engine::Quaternion::identity);
  harness.Step(60);
  Vector3 away = skull.position() - Hero().transform().position();
  away = away / away.Magnitude();
  away.y = std::clamp(away.y, 0.2f, 1.0f);
  away = away / away.Magnitude();
  const Vector3 forward = look->_model->transform().forward();
  EXPECT_GT(engine::Dot(forward, away), 0.99f);
  EXPECT_GT(std::abs(forward.x), 0.1f) << "the hero stands off to the side: the eyes turned";
  // Turned away, the eyes go back to looking where the skull does.
  skull.SetLocalRotation(engine::Quaternion::Euler({0, 180, 0}));
  harness.Step(60);
  EXPECT_GT(engine::Dot(look->_model->transform().forward(), skull.forward()), 0.99f);
}

TEST_F(SmallEffectsInPlay, TheGameBuildsAGemThatFloatsAndACheckpointWhoseFireSpitsEmbers) {
  Open({cEffectsAnchor}, 1);
  // The gem floats up and down about where its crystal was made.
  engine::GameObject* gem = engine::Templates::Instantiate(LevelObjectTemplateNames::cGem);
  ASSERT_NE(gem, nullptr);
  auto* bob = gem->GetComponentInChildren<SinRotate>(true);
  ASSERT_NE(bob, nullptr);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 200; ++i) {
    harness.Step();
    low = std::min(low, bob->transform().localPosition().y);
    high = std::max(high, bob->transform().localPosition().y);
  }
  EXPECT_NEAR(high - low, 2 * bob->_waveHeight, 0.05f);
  EXPECT_GT(low, 0.5f) << "it stays in its glass";

  // Unlit, the fire holds its embers; lit, they puff within 4 to 8 s and again later.
  auto* prefabs = ConfigFinder::Instance()->PrefabsConfig();
  ASSERT_NE(prefabs, nullptr);
  engine::GameObject* fireplace = engine::Templates::Instantiate(prefabs->CheckpointFireplacePrefab.name);
  ASSERT_NE(fireplace, nullptr);
  auto* embers = fireplace->GetComponentInChildren<PlayPSOnDelay>(true);
  ASSERT_NE(embers, nullptr);
  auto* puffs = embers->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(puffs, nullptr);
  engine::GameObject* fire = &embers->transform().parent()->gameObject();
  fire->SetActive(false);
  harness.StepSeconds(9);
  EXPECT_EQ(puffs->timesPlayed(), 0);
  fire->SetActive(true);
  harness.StepSeconds(3.9f);
  EXPECT_EQ(puffs->timesPlayed(), 0);
  harness.StepSeconds(4.2f);
  EXPECT_GE(puffs->timesPlayed(), 1);
  harness.StepSeconds(8.1f);
  EXPECT_GE(puffs->timesPlayed(), 2) << "it keeps puffing while it burns";
  EXPECT_LE(puffs->timesPlayed(), 4) << "never sooner than 4 s apart";
}

}  // namespace
}  // namespace ShellTest
