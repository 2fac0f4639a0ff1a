/*
 * Builds the small world the level tests share: a controller object, a player character with its
 * ball stack, and one section made from a record. SetUp installs the content and creates the
 * player first, because Build hands the section's aiming trigger to that character, and EquipBalls
 * and Fire reach the balls through it. Build also stores the section it makes, and BrickAt queries
 * that one, so BrickAt needs a Build before it. TearDown resets the installed content.
 */
#include "LevelFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ABGroups.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "level/sections/LevelSectionBricks.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"
#include "support/battle/LevelContent.h"

namespace LevelTest {

using namespace Quenzo;

void LevelFixture::SetUp() {
  InstallContent();
  auto& world = engine::World::Current();
  auto* shell = engine::GameObject::Create("GameController");
  controller = shell->AddComponent<TestGameController>();
  auto* players = shell->AddComponent<PlayerController>();

  // The character's Init and the controller's SetCharacter wait until construction has ended, when
  // the player carries its full set of components.
  world.BeginConstruction();
  auto* player = engine::GameObject::Create("Player");
  player->transform().SetPosition({4.5f, 0, 1});
  auto* stackObject = engine::GameObject::Create("BallStack", &player->transform());
  auto* stack = stackObject->AddComponent<BackPackStack>();
  for (int i = 0; i < 3; ++i) {
    auto* slot = engine::GameObject::Create("Slot", &stackObject->transform());
    // The three slots stand side by side at x -0.3, 0 and 0.3, each 0.2 above the stack object.
    slot->transform().SetLocalPosition({-0.3f + 0.3f * static_cast<float>(i), 0.2f, 0});
    stack->_stackPositions.emplace_back(&slot->transform());
  }
  player->AddComponent<CharacterBackPack>()->_projectileStack = stack;
  player->AddComponent<CharacterProjectiles>();
  player->AddComponent<CharacterProperties>();
  player->AddComponent<CharacterSkills>();
  player->AddComponent<CharacterAbilities>();
  character = player->AddComponent<TestCharacter>();
  world.EndConstruction();
  character->Init(true, "Hero", 100);
  players->SetCharacter(character);
}

void LevelFixture::TearDown() { ResetContent(); }

LevelSection& LevelFixture::Build(const LevelSectionData& record, bool establishOutside) {
  auto shared = std::make_shared<LevelSectionData>(record);
  auto* go = engine::GameObject::Create("LevelSection-" + record.UniqueID.value_or(""));
  section = go->AddComponent<LevelSection>();
  // Set ahead of Init and MakeActive, so that both can already see whether the section is in play.
  section->_isPlaying = establishOutside;
  section->CreateEmptyFromData(shared);
  section->Init(quest, shared, GenerationSettings{}, nullptr);
  section->InitiateAimingTrigger();
  section->MakeActive();
  if (auto* trigger = section->GetAimingTrigger()) character->SetActiveAimingTrigger(trigger);
  if (establishOutside) harness.Step(2);
  return *section;
}

// Text that yields no record falls back to a default LevelSectionData, so the section is then
// built from an empty record.
LevelSection& LevelFixture::Build(const std::string& recordText, bool establishOutside) {
  auto record = LevelSectionData::FromJson(recordText);
  return Build(record ? *record : LevelSectionData(), establishOutside);
}

Quenzo::Brick* LevelFixture::BrickAt(int x, int y, int z) const {
  return section->Bricks()->GetAliveBrickInsideSectionAtGridPositionLocal(x, y, z);
}

void LevelFixture::EquipBalls(int count) {
  for (int i = 0; i < count; ++i)
    character->CharacterProjectiles()->AddProjectileFromIDToEquipedProjectiles("projectile-standard", 1);
}

// The stack must hold a ball before the call; its lowest one is taken out, placed and returned in
// flight.
Quenzo::Projectile& LevelFixture::Fire(engine::Vector3 from, engine::Vector3 direction) {
  auto* stack = character->CharacterBackPack()->ProjectileStack();
  auto* ball = stack->GetAndRemoveLowestProjectile();
  // The parent is cleared before the position is set, so the ball no longer follows the player's
  // transform.
  ball->transform().SetParent(nullptr, true);
  ball->transform().SetPosition(from);
  ball->FireInDirection(direction, nullptr);
  return *ball;
}

}  // namespace LevelTest
