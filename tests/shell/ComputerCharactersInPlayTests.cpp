// The computer-driven character the first level's meadow holds, in the game booted from its
// first scene: spawned by the part's controller, dressed, equipped and armed from an NPC
// configuration, and known to the characters' questions.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "combat/AIController.h"
#include "combat/AIManager.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/EquipmentConfig.h"
#include "config/NPCConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class ComputerCharactersInPlay : public BootChainTest {
 protected:
  ComputerCharactersInPlay() : BootChainTest("computercharacters") {}
};

int BallsOf(const Character& character, const std::string& skillID) {
  int count = 0;
  for (const auto& ref : character.CharacterProjectiles()->EquipedProjectiles())
    if (auto* ball = ref.Get(); ball && ball->ProjectilesConfig())
      if (const auto* skill = ball->ProjectilesConfig()->SkillConfig(); skill && skill->UniqueID == skillID) ++count;
  return count;
}

TEST_F(ComputerCharactersInPlay, TheMeadowsCharacterSpawnsEquippedWhereItsPartPutsIt) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  harness.Step(2);
  auto* controller = engine::GameObject::FindObjectOfType<AIController>();
  ASSERT_NE(controller, nullptr) << "the meadow places no computer-driven character";
  Character* npc = controller->Character();
  ASSERT_NE(npc, nullptr) << harness.log().Dump();
  const NPCConfig* config = controller->NPCConfig();
  ASSERT_NE(config, nullptr) << "no NPC configuration was drawn";

  EXPECT_FALSE(npc->IsPlayer());
  EXPECT_EQ(npc->Name(), "AI");
  EXPECT_FLOAT_EQ(npc->Health(), 100);
  EXPECT_NEAR(engine::Distance(npc->transform().position(), controller->transform().position()), 0, 1e-3f);
  EXPECT_EQ(&npc->transform().parent()->gameObject(), &controller->gameObject());
  auto* body = npc->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic()) << "it should stand where it is put";

  // Every piece its configuration names, worn at level 1.
  int expectedWorn = 0;
  for (const auto& item : {config->HeadEquipment, config->BodyEquipment, config->BackPeiceEquipment})
    if (item) ++expectedWorn;
  int worn = 0;
  npc->ForEachWornItem([&](const EquipmentConfig&, int level) {
    ++worn;
    EXPECT_EQ(level, 1);
  });
  EXPECT_EQ(worn, expectedWorn);
  EXPECT_GT(expectedWorn, 0) << "the shipped NPCs wear equipment";

  // Its starting balls of the standard ball, and every skill of the configuration.
  EXPECT_GE(BallsOf(*npc, "projectile-standard"), config->StartingBalls);
  auto* skills = npc->GetPart<CharacterSkills>();
  ASSERT_NE(skills, nullptr);
  for (const auto& skill : config->SkillConfigs)
    if (skill && skill->UniqueID != "projectile-standard") {
      EXPECT_TRUE(skills->PlayerAlreadyHasSkill(*skill)) << skill->UniqueID;
    }
  EXPECT_TRUE(harness.log().Contains("[AIController] '" + config->UniqueID + "' stands at"));

  // The characters' questions see it: listed before the hero, and nearest to the hero.
  auto* manager = Service<AIManager>::Get();
  ASSERT_NE(manager, nullptr);
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  const auto all = manager->AllCharacters();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], npc);
  EXPECT_EQ(all[1], hero);
  EXPECT_EQ(manager->NearestCharacter(*hero), npc);
  EXPECT_EQ(manager->NearestCharacter(*npc), hero);
  // Its kit is its own: the hero's balls and worn items are not the NPC's.
  for (const auto& ref : hero->CharacterProjectiles()->EquipedProjectiles())
    for (const auto& other : npc->CharacterProjectiles()->EquipedProjectiles()) EXPECT_NE(ref.Get(), other.Get());
}

// Asked for a controller past the list, the manager makes one new controller per call, each
// spawning its own character; one within the list is the listed one.
TEST_F(ComputerCharactersInPlay, ControllersOnDemandAreMadeOnePerCall) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  harness.Step(2);
  auto* manager = Service<AIManager>::Get();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->AIControllers().size(), 1u);
  AIController* placed = manager->AIControllers()[0].Get();
  EXPECT_EQ(manager->GetOrCreateAIController(0), placed);
  AIController* made = manager->GetOrCreateAIController(7);
  ASSERT_NE(made, nullptr) << harness.log().Dump();
  EXPECT_NE(made, placed);
  EXPECT_EQ(manager->AIControllers().size(), 2u);
  EXPECT_NE(manager->GetOrCreateAIController(7), made);
  EXPECT_EQ(manager->AIControllers().size(), 3u);
  harness.Step(2);
  ASSERT_NE(made->Character(), nullptr) << harness.log().Dump();
  EXPECT_NE(made->Character(), placed->Character());
  EXPECT_EQ(manager->AllCharacters().size(), 4u);
  EXPECT_FALSE(harness.log().Contains("[ERROR]")) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
