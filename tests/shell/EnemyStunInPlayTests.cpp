#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyStunStars.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// The stars the stun shows under the enemy's stun point, or null when none show.
engine::GameObject* StarsOver(const Enemy& enemy) {
  const engine::Transform* point = enemy.transform().Find("StunPoint");
  if (!point) return nullptr;
  for (int i = 0; i < point->childCount(); ++i) {
    engine::GameObject& child = point->GetChild(i)->gameObject();
    if (child.activeInHierarchy() && child.GetComponentInChildren<EnemyStunStars>()) return &child;
  }
  return nullptr;
}

// A shipped kind hit in the game's own battle: the stars from the prefabs configuration circle
// its head, lying flat, for as long as the stun lasts, one set however often it is hit, and
// they leave with the stun or with its death.
TEST_F(MainSceneFixture, AStunnedEnemyWearsItsStarsUntilTheStunEndsOrItDies) {
  enemies = {{"borg", 2, 10}, {"frog", 6, 10}};
  Open({{"brick-standard", 4, 12, 5000}}, 2);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  const auto& inside = Section().Enemies()->EnemiesInsideSection();
  ASSERT_EQ(inside.size(), 2u) << harness.log().Dump();
  auto* borg = dynamic_cast<Enemy*>(inside[0].Get());
  auto* frog = dynamic_cast<Enemy*>(inside[1].Get());
  ASSERT_TRUE(borg && frog);
  ASSERT_EQ(StarsOver(*borg), nullptr);

  borg->AddDamage(1, DamageType::Standard, std::nullopt, false);
  ASSERT_TRUE(borg->IsStunned());
  engine::GameObject* stars = StarsOver(*borg);
  ASSERT_NE(stars, nullptr) << "no stars over the stunned enemy";
  EXPECT_EQ(stars->name(), ConfigFinder::Instance()->PrefabsConfig()->EnemyStunStarsVFX.name);
  ASSERT_NE(stars->GetComponent<engine::ParticleSystem>(), nullptr);
  EXPECT_TRUE(stars->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_FLOAT_EQ(stars->transform().localScale().x, 0.8f);
  EXPECT_NEAR(stars->transform().localEulerAngles().x, 90.0f, 0.01f);
  EXPECT_EQ(StarsOver(*frog), nullptr) << "only the hit enemy is stunned";

  harness.StepSeconds(0.5f);
  borg->AddDamage(1, DamageType::Standard, std::nullopt, false);
  EXPECT_EQ(StarsOver(*borg), stars) << "a second hit keeps the one set of stars";
  harness.StepSeconds(ConfigFinder::Game()->EnemyStunTime + 0.1f);
  EXPECT_FALSE(borg->IsStunned());
  EXPECT_EQ(StarsOver(*borg), nullptr) << "the stars outlived the stun";

  frog->AddDamage(1, DamageType::Standard, std::nullopt, false);
  ASSERT_NE(StarsOver(*frog), nullptr);
  frog->AddDamage(1000, DamageType::Standard, std::nullopt, false);
  EXPECT_FALSE(frog->Alive());
  EXPECT_EQ(StarsOver(*frog), nullptr) << "a dead enemy still wears its stars";
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
