// On the game's board a ball's contact flashes what it hit, over the colour it shows, and
// the flash is gone soon after; a broken brick falls into pieces of its colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "level/objects/Brick.h"
#include "level/objects/effects/EffectComponents.h"
#include "shell/presentation/HitFlash.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

float FlashOn(const engine::GameObject& go) {
  float most = 0;
  engine::MaterialPropertyBlock block;
  for (auto* r : go.GetComponentsInChildren<engine::MeshRenderer>()) {
    r->GetPropertyBlock(block);
    if (block.HasProperty("_FlashAmount")) most = std::max(most, block.GetFloat("_FlashAmount"));
  }
  return most;
}

TEST_F(MainSceneFixture, ABallsHitFlashesTheBrickItHitsAndTheFlashFades) {
  Open({{"brick-standard", 4, 8, 5000}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* brick = BrickAtCell(4, 8);
  ASSERT_NE(brick, nullptr) << harness.log().Dump();
  const engine::Color shown = brick->GetTrueColor();
  EXPECT_EQ(FlashOn(brick->gameObject()), 0.0f);
  Aim(0);
  Release();
  float most = 0;
  int framesAfterHit = -1;
  for (int frame = 0; frame < 600 && framesAfterHit < 30; ++frame) {
    harness.Step();
    const float now = FlashOn(brick->gameObject());
    most = std::max(most, now);
    if (framesAfterHit >= 0)
      ++framesAfterHit;
    else if (now > 0)
      framesAfterHit = 0;
  }
  EXPECT_GT(most, 0.5f) << "the hit did not flash\n" << harness.log().Dump();
  ASSERT_GE(framesAfterHit, 30);
  auto* flash = brick->GetComponent<HitFlash>();
  ASSERT_NE(flash, nullptr);
  // Half a second on, the flash has faded unless another contact lit it again.
  EXPECT_LE(FlashOn(brick->gameObject()), flash->Amount() + 1e-6f);
  EXPECT_TRUE(brick->GetTrueColor() == shown) << "the flash changed the brick's own colour";
}

// The pieces a brick breaks into are of the colour it showed, its health band's.
TEST_F(MainSceneFixture, ABrokenBricksPiecesAreOfTheColourItShowed) {
  Open({{"brick-standard", 4, 8, 1}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* brick = BrickAtCell(4, 8);
  ASSERT_NE(brick, nullptr);
  ASSERT_TRUE(brick->_breakVFX);
  engine::Ref<engine::ParticleSystem> pieces = brick->_breakVFX->ParticleSystem();
  ASSERT_TRUE(pieces);
  ASSERT_TRUE(brick->PropertyBlock().HasProperty("_Color"));
  const engine::Color shown = brick->PropertyBlock().GetColor("_Color");
  ASSERT_FALSE(pieces->main.startColor == shown) << "the test needs pieces of another colour at first";
  engine::Ref<Brick> target(brick);
  Aim(0);
  Release();
  for (int frame = 0; frame < 600 && target && target->Alive(); ++frame) harness.Step();
  ASSERT_FALSE(target && target->Alive()) << "the ball never broke the brick";
  ASSERT_TRUE(pieces);
  EXPECT_TRUE(pieces->main.startColor == shown);
}

}  // namespace
}  // namespace ShellTest
