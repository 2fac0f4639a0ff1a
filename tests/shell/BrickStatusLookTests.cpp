// On the game's board a burning or frozen brick shows it: a glow over the colour of its
// health band and particles leaving its own box, gone again when the state ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MainSceneFixture.h"
#include "combat/DamageableStates.h"
#include "combat/RendererAndColor.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderedLook.h"
#include "engine/render/Renderer.h"
#include "level/objects/Brick.h"
#include "shell/presentation/DSEffectVisuals.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// The look bound to `brick`, while one is.
DSEffectMaterialSwap* LookOn(const Brick& brick) {
  for (auto* look : engine::GameObject::FindObjectsOfType<DSEffectMaterialSwap>())
    if (look->Running() && look->Sufferer() == &brick) return look;
  return nullptr;
}

// The band's colour, or on its way to white as a brick flashes when a burn's tick hurts it.
bool BandOrItsHitFlash(engine::Color shown, engine::Color band) {
  const float t = (shown.r - band.r) / std::max(1e-3f, 1.0f - band.r);
  const auto near = [t](float s, float b) { return std::abs(s - (b + (1.0f - b) * t)) < 0.02f; };
  return t >= -0.01f && t <= 1.01f && near(shown.g, band.g) && near(shown.b, band.b);
}

struct StatusCase {
  StateType state;
  const char* material;
  bool warm;  // red over blue in its glow, or the other way
};

class BrickStatusLook : public MainSceneFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(BrickStatusLook, GlowsOverItsHealthColourAndThrowsParticlesFromItsBoxUntilItEnds) {
  const StatusCase c = GetParam();
  Open({{"brick-standard", 4, 8, 5000}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* brick = BrickAtCell(4, 8);
  ASSERT_NE(brick, nullptr);
  ASSERT_FALSE(brick->RendererAndColor().empty());
  for (const auto& record : brick->RendererAndColor())
    ASSERT_EQ(engine::RenderedLook::Of(*record.Renderer.Get()).overlay.a, 0.0f) << "glowing before the state";

  brick->DamagebleStates()->InflictState(c.state, 0.01f, 2.0f);
  harness.StepSeconds(0.5f);
  DSEffectMaterialSwap* look = LookOn(*brick);
  ASSERT_NE(look, nullptr) << harness.log().Dump();
  const engine::Color band = brick->GetTrueColor();
  for (const auto& record : brick->RendererAndColor()) {
    const engine::Renderer* r = record.Renderer.Get();
    EXPECT_EQ(r->sharedMaterial()->name(), c.material);
    const engine::RenderedLook shown = engine::RenderedLook::Of(*r);
    EXPECT_GE(shown.overlay.a, 0.3f) << "no glow shows";
    EXPECT_EQ(shown.overlay.r > shown.overlay.b, c.warm);
    EXPECT_TRUE(BandOrItsHitFlash(shown.color, band)) << "the health band's colour is hidden";
  }
  auto* particles = look->_persistantPS.Get();
  ASSERT_NE(particles, nullptr);
  ASSERT_GT(particles->particleCount(), 3);
  engine::Bounds reach = look->_persistantPS->shape.meshRenderer->bounds();
  reach.extents = reach.extents + engine::Vector3::one * 0.8f;
  for (const engine::Particle& p : particles->particles())
    EXPECT_TRUE(reach.Contains(p.position))
        << "a particle far from the brick: " << p.position.x << ", " << p.position.y << ", " << p.position.z;

  harness.StepSeconds(3.0f);
  EXPECT_EQ(LookOn(*brick), nullptr);
  for (const auto& record : brick->RendererAndColor()) {
    const engine::Renderer* r = record.Renderer.Get();
    EXPECT_EQ(r->sharedMaterial(), record.InitialMaterial());
    EXPECT_EQ(engine::RenderedLook::Of(*r).overlay.a, 0.0f);
    EXPECT_TRUE(engine::RenderedLook::Of(*r).color == brick->GetTrueColor());
  }
}

INSTANTIATE_TEST_SUITE_P(States, BrickStatusLook,
                         ::testing::Values(StatusCase{StateType::Fire, "DSEffect-Fire", true},
                                           StatusCase{StateType::Frozen, "DSEffect-Frozen", false}),
                         [](const auto& info) { return std::string(info.param.material + 9); });

}  // namespace
}  // namespace ShellTest
