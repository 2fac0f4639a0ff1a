// On the game's board a killed enemy's body burns away from the top down over the dissolve's
// three seconds, every drawn part of it, and then the enemy has left the board.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "combat/RendererAndColor.h"
#include "config/DamageKinds.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderedLook.h"
#include "engine/render/Renderer.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// The parameter is the enemy's id, placed on the board as the test's only enemy.
class EnemyDeathLook : public MainSceneFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(EnemyDeathLook, AKilledEnemysBodyDissolvesOverThreeSecondsThenItHasLeft) {
  enemies = {{GetParam(), 4, 9}};
  Open({{"brick-standard", 0, 13, 5000}}, 1);
  harness.Step(5);
  auto all = engine::GameObject::FindObjectsOfType<EnemyAnimated>();
  ASSERT_EQ(all.size(), 1u);
  // The enemy is expected to vanish during the test, so it is held through a Ref that can be
  // tested before each later use.
  engine::Ref<EnemyAnimated> enemy(all[0]);
  engine::Ref<engine::GameObject> model(enemy->_model.Get());
  ASSERT_TRUE(model);
  const auto drawn = model->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(drawn.empty());
  ASSERT_EQ(enemy->RendererAndColor().size(), drawn.size()) << "a drawn part the looks do not reach";

  enemy->AddDamage(100000, DamageType::Standard, std::nullopt, false);
  // The body falls and lies still first; then it burns away.
  ASSERT_TRUE(harness.StepUntil([&] { return engine::RenderedLook::Of(*drawn.front()).dissolves; }, 240));
  // Half a second into the dissolve every part should be partway, which is why the amounts below
  // are checked against both an upper and a lower bound.
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(enemy);
  EXPECT_TRUE(model->activeInHierarchy()) << "the body went before it dissolved";
  float before = 0;
  for (auto* part : drawn) {
    const engine::RenderedLook look = engine::RenderedLook::Of(*part);
    ASSERT_TRUE(look.dissolves) << part->gameObject().name() << " does not dissolve\n" << harness.log().Dump();
    EXPECT_LT(look.dissolveAmount, 13.0f);
    EXPECT_GT(look.dissolveAmount, -1.0f);
    // A body that is burning away must no longer cast its shadow.
    EXPECT_EQ(part->shadowCastingMode, engine::ShadowCastingMode::Off);
    before = look.dissolveAmount;
  }
  harness.StepSeconds(1.5f);
  // The drawn parts are plain pointers, so the enemy is confirmed to be there before they are read
  // again.
  ASSERT_TRUE(enemy);
  // The amount falls as the body burns: 1.5 seconds more must lower it by over 3.
  EXPECT_LT(engine::RenderedLook::Of(*drawn.front()).dissolveAmount, before - 3.0f);
  EXPECT_TRUE(model->activeInHierarchy());

  // This makes 0.5 + 1.5 + 1.5 = 3.5 seconds since the dissolve was seen, just past its three.
  harness.StepSeconds(1.5f);
  // Holds whether the enemy was destroyed or only made inactive.
  EXPECT_FALSE(enemy && enemy->gameObject().activeInHierarchy()) << "the dissolved enemy is still on the board";
  EXPECT_FALSE(harness.log().Contains("Dissolve Mat is null")) << harness.log().Dump();
  EXPECT_FALSE(harness.log().Contains("No death dissolve template")) << harness.log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyDeathLook, ::testing::Values("bat", "oaf", "skeleton-minion"),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so skeleton-minion becomes skeleton_minion.
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace ShellTest
