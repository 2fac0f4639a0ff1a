// The hero's battle on the game's own main scene: no status effect left burning on a brick
// that died, and the shield it starts with as the game's settings say.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/DamageKinds.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "shell/presentation/DSEffectVisuals.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class HeroAfterBattle : public MainSceneFixture {};

// A brick set burning shows the fire's particles; when the brick dies they stop with it.
TEST_F(HeroAfterBattle, AStatusEffectsParticlesStopWhenItsBrickDies) {
  Open({{"brick-standard", 4, 7, 500}, {"brick-standard", 1, 12, 500}}, 3);
  harness.Step(10);
  Brick* brick = BrickAtCell(4, 7);
  ASSERT_NE(brick, nullptr);
  brick->AddDamage(1, DamageType::Fire, DamageableStateParams{StateType::Fire, 4, 2}, false);
  harness.StepSeconds(0.5f);
  DSEffectFire* fire = nullptr;
  for (auto* effect : engine::GameObject::FindObjectsOfType<DSEffectFire>())
    if (effect->Running() && effect->Sufferer() == brick) fire = effect;
  ASSERT_NE(fire, nullptr) << "the burning brick shows no fire";
  ASSERT_TRUE(fire->_persistantPS && fire->_persistantPS->isEmitting());
  const engine::Ref<DSEffectFire> ref(fire);

  brick->Kill();
  harness.Step(5);
  // The effect is the pool's: it lives on, put away or at least silent.
  DSEffectFire* after = ref.Get();
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->Running()) << "a dead brick still burns";
  if (after->gameObject().activeInHierarchy()) {
    for (const auto& system : after->_allPersistantPS) EXPECT_FALSE(system && system->isEmitting());
  }
}

// The hero starts a battle with the shield exactly when the game's settings say so, the
// shipped setting first.
class StartingShield : public HeroAfterBattle, public ::testing::WithParamInterface<bool> {};

TEST_P(StartingShield, TheHerosShieldFollowsTheGamesStartWithShield) {
  const bool shipped = ConfigFinder::Game()->StartWithShield;
  const bool wanted = GetParam() ? !shipped : shipped;
  beforeScene = [wanted] { ConfigFinder::Game()->StartWithShield = wanted; };
  Open({{"brick-standard", 4, 7, 500}}, 3);
  harness.Step(5);
  const bool had = Hero().HasShield();
  ConfigFinder::Game()->StartWithShield = shipped;
  EXPECT_EQ(had, wanted);
}

INSTANTIATE_TEST_SUITE_P(ShippedAndOther, StartingShield, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheOtherSetting" : "TheShippedSetting"; });

}  // namespace
}  // namespace ShellTest
