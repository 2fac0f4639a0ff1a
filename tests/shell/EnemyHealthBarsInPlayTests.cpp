// Enemies' health bars in the game's own battle: the battle screens' bar manager gives each
// enemy of the section its bar, which follows it with its health, level and name, and goes
// when it dies.
#include <gtest/gtest.h>

#include <cmath>

#include "MainSceneFixture.h"
#include "combat/HealthBarUI.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class EnemyHealthBarsInPlay : public MainSceneFixture {
 protected:
  void SetUp() override { withScreens = true; }
  EnemyAnimated* TheEnemy() const {
    auto all = engine::GameObject::FindObjectsOfType<EnemyAnimated>();
    return all.size() == 1 ? all[0] : nullptr;
  }
};

// The bar reads the enemy's health rounded up over its starting health, and its fill the
// share left: 12.2 of 40 reads "13/40" at 0.305.
TEST_F(EnemyHealthBarsInPlay, AnEnemysBarShowsItsNameLevelAndHealthAndGoesWhenItDies) {
  enemies = {{"bat", 4, 9}};
  Open({{"brick-standard", 0, 13, 5000}}, 1);
  harness.Step(5);
  EnemyAnimated* enemy = TheEnemy();
  ASSERT_NE(enemy, nullptr);
  HealthBarUI* bar = enemy->_healthBarUI.Get();
  ASSERT_NE(bar, nullptr) << "the enemy has no health bar";
  EXPECT_TRUE(bar->Initiated());
  EXPECT_EQ(bar->Target(), enemy);
  EXPECT_TRUE(bar->gameObject().activeInHierarchy());
  ASSERT_NE(bar->_nameText.Get(), nullptr);
  EXPECT_TRUE(bar->_nameText->gameObject().activeSelf());
  EXPECT_EQ(bar->_nameText->text, enemy->Name());
  ASSERT_NE(bar->_levelText.Get(), nullptr);
  EXPECT_EQ(bar->_levelText->text, "1");

  enemy->SetHealth(12.2f, 40);
  harness.Step(2);
  ASSERT_NE(bar->_healthText.Get(), nullptr);
  EXPECT_EQ(bar->_healthText->text, "13/40");
  EXPECT_NEAR(bar->_slider->value(), 0.305f, 1e-4f);

  engine::Ref<engine::GameObject> barObject(&bar->gameObject());
  enemy->AddDamage(1000, DamageType::Standard, std::nullopt, false);
  harness.Step(2);
  EXPECT_FALSE(barObject && barObject->activeInHierarchy()) << "a dead enemy's bar stays up";
  EXPECT_EQ(enemy->_healthBarUI.Get(), nullptr);
}

}  // namespace
}  // namespace ShellTest
