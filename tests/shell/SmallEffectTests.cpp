/*
 * Checks small visual effect components one at a time in a bare engine world: lasers, delayed
 * particles, material swaps and tints, rocking, pooling, fracture order, resets, flying coins and
 * turning eyes. Tests build their objects by hand, set the component's fields, advance the harness
 * where time matters, and read back transforms, renderers or play counts. SmallEffects owns the
 * harness and Laser adds a wired beam to it, while the eye tests build on the combat fixture
 * because they need a character on a board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "level/objects/effects/DirectionalLaser.h"
#include "level/objects/effects/EffectComponents.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace {

using engine::Vector3;

class SmallEffects : public ::testing::Test {
 protected:
  static engine::ParticleSystem* Particles(engine::GameObject& parent, const char* name) {
    auto* system = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::ParticleSystem>();
    // Playing on awake is off, so a later play can only come from the effect under test or from an
    // explicit Play.
    system->main.playOnAwake = false;
    return system;
  }

  // GoogleTest builds a new fixture object for each test, so every test starts with its own
  // harness.
  engine::Harness harness;
};

class Laser : public SmallEffects {
 protected:
  // Wires the laser completely before the first step, so its first update already sees the hit
  // object and the lengths. The hit object is a root of its own and not a child of the laser, so
  // its world position is whatever the laser gives it.
  void SetUp() override {
    auto* object = engine::GameObject::Create("Laser");
    line = object->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "Beam"));
    beamParticles = Particles(*object, "Sparks");
    hitObject = engine::GameObject::Create("Hit");
    hitParticles = Particles(*hitObject, "Splash");
    laser = object->AddComponent<Quenzo::DirectionalLaser>();
    laser->_hitEffect = hitObject;
    laser->_maxLength = 10;
    laser->_mainTextureLength = 2;
    laser->_noiseTextureLength = 0.5f;
    laser->_hitOffset = 0.1f;
  }

  // Puts a wall on the bounds layer with its near face at the given z. The box is 1 thick and
  // centred at z + 0.5, so AddBounds(4) spans z = 4 to 5 and a beam along +z meets it at 4.
  void AddBounds(float z) {
    auto* wall = engine::GameObject::Create("Bounds");
    wall->SetLayer(engine::LayerMask::NameToLayer("EnviromentBounds"));
    wall->transform().SetPosition({0, 0, z + 0.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
  }

  engine::LineRenderer* line = nullptr;
  engine::ParticleSystem* beamParticles = nullptr;
  engine::ParticleSystem* hitParticles = nullptr;
  engine::GameObject* hitObject = nullptr;
  Quenzo::DirectionalLaser* laser = nullptr;
};

TEST_F(Laser, WithNothingInReachTheBeamRunsItsFullLengthAndTheHitParticlesStop) {
  // Started by hand so that the laser has something to stop; without this the isPlaying check
  // below would hold from the start.
  hitParticles->Play();
  harness.Step(2);
  EXPECT_NEAR(line->GetPosition(1).z, 10, 1e-4f);
  // The beam length times each texture length: 10 x 2 = 20 in x for the main texture and 10 x 0.5
  // = 5 in z for the noise.
  EXPECT_FLOAT_EQ(laser->_length.x, 20);
  EXPECT_FLOAT_EQ(laser->_length.z, 5);
  EXPECT_NEAR(hitObject->transform().position().z, 10, 1e-4f);
  EXPECT_FALSE(hitParticles->isPlaying());
  EXPECT_FLOAT_EQ(line->material()->GetTextureScale("_MainTex").x, 20);
}

TEST_F(Laser, TheBeamStopsAtTheLevelsBoundsWithItsHitEffectJustOffTheSurface) {
  AddBounds(4);
  harness.Step(2);
  EXPECT_NEAR(line->GetPosition(1).z, 4, 1e-3f);
  // The scale follows the shortened beam: 4 x 2 = 8. The hit object sits _hitOffset before the
  // surface: 4 - 0.1 = 3.9.
  EXPECT_NEAR(laser->_length.x, 8, 1e-3f);
  EXPECT_NEAR(hitObject->transform().position().z, 3.9f, 1e-3f);
  EXPECT_TRUE(beamParticles->isPlaying());
}

TEST_F(Laser, AfterDisablePrepareItKeepsItsLastBeamAndNoLongerFollowsItsTransform) {
  harness.Step(2);
  laser->DisablePrepare();
  // The move comes after DisablePrepare, so a beam that still followed its transform would start
  // at x = 3 and not at 0.
  laser->transform().SetPosition({3, 0, 0});
  harness.Step(2);
  EXPECT_NEAR(line->GetPosition(0).x, 0, 1e-4f);
  EXPECT_NEAR(line->GetPosition(1).z, 10, 1e-4f);
  EXPECT_FLOAT_EQ(laser->_length.x, 20);
  // Only the renderer is switched off; the positions and lengths keep their last values.
  EXPECT_FALSE(line->enabled());
}

TEST_F(SmallEffects, PlayingOnDelayWithoutLoopingPlaysOnceFourToEightSecondsAfterEnabling) {
  auto* object = engine::GameObject::Create("Torch");
  // Inactive while it is put together, so that _looping is already false when activation starts
  // the delay.
  object->SetActive(false);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  object->AddComponent<Quenzo::PlayPSOnDelay>()->_looping = false;
  object->SetActive(true);
  // 3.95 s is just short of the shortest delay of 4 s. The next step brings the total to 8.05 s,
  // just past the longest, so exactly one play must have happened whatever delay was drawn. The
  // last 10 s would show a second play if it looped.
  harness.StepSeconds(3.95f);
  EXPECT_EQ(system->timesPlayed(), 0);
  harness.StepSeconds(4.1f);
  EXPECT_EQ(system->timesPlayed(), 1);
  harness.StepSeconds(10);
  EXPECT_EQ(system->timesPlayed(), 1);
}

TEST_F(SmallEffects, AWrapperOnAnInactiveObjectNeitherPlaysNorSwapsMaterials) {
  auto* object = engine::GameObject::Create("Burst");
  object->SetActive(false);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  auto* wrapper = object->AddComponent<Quenzo::ParticleSystemWrapper>();
  auto* piece = engine::GameObject::Create("Piece")->AddComponent<engine::MeshRenderer>();
  auto original = std::make_shared<engine::Material>(nullptr, "Stone");
  piece->SetSharedMaterial(original);
  wrapper->_renderersForMatSwap.emplace_back(piece);
  wrapper->Play(std::make_shared<engine::Material>(nullptr, "Gold"));
  // The call is dropped as a whole while the object is inactive: neither half of it, the swap or
  // the play, takes place, and activation alone does not make up for it.
  EXPECT_EQ(piece->sharedMaterial(), original);
  EXPECT_EQ(system->timesPlayed(), 0);

  object->SetActive(true);
  wrapper->Play(std::make_shared<engine::Material>(nullptr, "Gold"));
  EXPECT_EQ(piece->sharedMaterial()->name(), "Gold");
  EXPECT_EQ(system->timesPlayed(), 1);
}

TEST_F(SmallEffects, AWrapperTintsThroughPropertyBlocksAndLeavesTheSharedMaterial) {
  auto* object = engine::GameObject::Create("Burst");
  object->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
  auto* wrapper = object->AddComponent<Quenzo::ParticleSystemWrapper>();
  auto shader = std::make_shared<engine::Shader>("Particles");
  shader->AddColor("_BaseColor");
  auto shared = std::make_shared<engine::Material>(shader, "Shared");
  // Two renderers share one material, so a tint written to the material itself would show on both
  // and in the last check below.
  engine::Renderer* pieces[2];
  for (auto*& piece : pieces) {
    piece = engine::GameObject::Create("Piece")->AddComponent<engine::MeshRenderer>();
    piece->SetSharedMaterial(shared);
    wrapper->_renderersForMatSwap.emplace_back(piece);
  }
  wrapper->Play(engine::Color(1, 0, 0, 1));
  engine::MaterialPropertyBlock block;
  pieces[1]->GetPropertyBlock(block);
  // Red has green 0 while the shared material still reads green 1, which tells the block's colour
  // from the material's. The block carries only the property that the shader declares, so _Color
  // stays absent.
  EXPECT_FLOAT_EQ(block.GetColor("_BaseColor").g, 0);
  EXPECT_FALSE(block.HasProperty("_Color"));
  EXPECT_EQ(pieces[0]->sharedMaterial(), shared);
  EXPECT_FLOAT_EQ(shared->GetColor("_BaseColor").g, 1);
}

TEST_F(SmallEffects, SinRotateRocksAroundXFromItsStartAndBobsOnY) {
  auto* prop = engine::GameObject::Create("Prop");
  prop->transform().SetLocalPosition({1, 2, 3});
  prop->transform().SetLocalEulerAngles({40, 30, 0});
  prop->AddComponent<Quenzo::SinRotate>();
  harness.Step();
  const float t = engine::Time::time();
  EXPECT_NEAR(prop->transform().localPosition().y, 2 + std::sin(t), 1e-4f);
  const Vector3 euler = prop->transform().localEulerAngles();
  // The x angle is the wave itself, 10 x sin(t + 2), and not an offset on the starting 40; for t
  // near 0 it is about 9.1 degrees. The y angle keeps its 30.
  EXPECT_NEAR(euler.x, 10 * std::sin(t + 2), 1e-2f);
  EXPECT_NEAR(euler.y, 30, 1e-2f);
}

TEST_F(SmallEffects, ARePooledObjectShrinksAwayAndIsBackInThePool) {
  engine::Templates::Register("TestRepooled", [](engine::GameObject& go) { go.AddComponent<Quenzo::RePooler>(); });
  auto& pool = engine::ObjectPool::Instance();
  auto* object = pool.Spawn("TestRepooled");
  ASSERT_NE(object, nullptr);
  object->GetComponent<Quenzo::RePooler>()->RePool(1);
  // The argument of 1 is not the whole time until return: at 1.2 s the object is still spawned and
  // by 1.6 s it is back in the pool, inactive and with its scale left at 0.
  harness.StepSeconds(1.2f);
  EXPECT_TRUE(pool.IsSpawned(object));
  harness.StepSeconds(0.4f);
  EXPECT_FALSE(pool.IsSpawned(object));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_NEAR(object->transform().localScale().x, 0, 1e-4f);
}

TEST_F(SmallEffects, FracturesAreOrderedByTheBottomOfTheirMeshesLowestFirst) {
  auto* rock = engine::GameObject::Create("Rock")->AddComponent<Quenzo::OrganiseFracturesByHeight>();
  const float bottoms[] = {2, -1, 0.5f, -1};
  for (int i = 0; i < 4; ++i) {
    auto* piece = engine::GameObject::Create("Piece" + std::to_string(i), &rock->transform());
    // Each piece's centre lies half a unit above its intended bottom. Two pieces share the bottom
    // -1, so the expected order also requires that equal heights keep their child order: Piece1
    // before Piece3.
    piece->transform().SetPosition({0, bottoms[i] + 0.5f, 0});
    piece->AddComponent<engine::MeshRenderer>();
  }
  rock->OrganiseFractures();
  std::vector<std::string> order;
  for (auto* child : rock->transform().children()) order.push_back(child->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Piece1", "Piece3", "Piece2", "Piece0"}));
}

TEST_F(SmallEffects, AResetPutsTheObjectBackAndStopsItsBody) {
  auto* prop = engine::GameObject::Create("Barrel");
  prop->transform().SetPosition({1, 0, 2});
  auto* body = prop->AddComponent<engine::Rigidbody>();
  auto* resetter = prop->AddComponent<Quenzo::Resetter>();
  // No frame runs between adding the resetter and this move, so the start position must be
  // recorded as the component is added.
  prop->transform().SetPosition({5, 3, 9});
  body->SetVelocity({1, 2, 3});
  resetter->OnReset();
  EXPECT_NEAR(engine::Distance(prop->transform().position(), {1, 0, 2}), 0, 1e-5f);
  EXPECT_NEAR(body->velocity().Magnitude(), 0, 1e-6f);
}

TEST_F(SmallEffects, ADooberCoinFliesToItsEndCallsBackOnceAndHides) {
  auto* coin = engine::GameObject::Create("Coin")->AddComponent<Quenzo::DooberCoin>();
  int arrivals = 0;
  coin->Doober({0, 0, 0}, {100, 200, 0}, 1, [&] { ++arrivals; });
  EXPECT_TRUE(coin->Doobering());
  // At 0.4 s of a flight given 1 as its time the coin is still under way; 2.4 s leaves room for
  // the arrival. The counter shows that the callback does not repeat in the frames after it.
  harness.StepSeconds(0.4f);
  EXPECT_TRUE(coin->Doobering());
  harness.StepSeconds(2.0f);
  EXPECT_FALSE(coin->Doobering());
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(coin->gameObject().activeSelf());
  EXPECT_NEAR(engine::Distance(coin->transform().position(), {100, 200, 0}), 0, 1e-3f);
}

class EyeOnTheBoard : public CombatTest::CombatFixture {
 protected:
  // An eye at the far end of the board (the character stands at z = 1) facing `forward`,
  // its model looking along +x.
  engine::GameObject* Eye(Vector3 forward) {
    auto* eye = engine::GameObject::Create("Eye");
    eye->transform().SetPosition({4, 0, 10});
    eye->transform().SetForward(forward);
    auto* model = engine::GameObject::Create("Model", &eye->transform());
    model->transform().SetForward({1, 0, 0});
    eye->AddComponent<Quenzo::EyeLookAtPlayer>()->_model = model;
    return model;
  }

  CombatTest::Board board;
};

TEST_F(EyeOnTheBoard, AnEyeFacingTheCharacterTurnsBackTowardItsOwnForward) {
  // The eye at z = 10 looks down -z at the character at z = 1. The model starts along +x, so
  // reaching z = -1 proves a real turn.
  auto* model = Eye({0, 0, -1});
  harness.Step(60);
  EXPECT_NEAR(model->transform().forward().z, -1, 1e-2f);
}

TEST_F(EyeOnTheBoard, AnEyeWithTheCharacterBehindItTurnsAlongTheLineFromTheCharacter) {
  auto* model = Eye({0, 0, 1});
  harness.Step(60);
  const Vector3 forward = model->transform().forward();
  // The line from the character is about (0, 0, 1). With y raised to 0.2 its length is about 1.02,
  // so normalising gives z = 0.98 and y = 0.196.
  EXPECT_NEAR(forward.z, 0.98f, 2e-2f);  // y is held at 0.2 at least
  EXPECT_GT(forward.y, 0.15f);
}

}  // namespace
