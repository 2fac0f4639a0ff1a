/*
 * Spawns one character under the controller's transform, then initialises, dresses and arms it.
 * Init works in a fixed order: it gathers configuration and services, instantiates the template,
 * sets the character up, joins the manager's list, settles on an NPC configuration and hands it to
 * Equip. A missing template ends the run with an error and no character, while a missing NPC
 * configuration still leaves a character standing.
 */
#include "combat/AIController.h"

#include <fmt/format.h>

#include <string>

#include "combat/AIManager.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/NPCConfig.h"
#include "config/PlayerConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
constexpr const char* cNPCStartingBall = "projectile-standard";
}  // namespace

void AIController::Init() {
  // _character is set only after a successful spawn, so an Init that failed can be called again
  // and tries afresh.
  if (_character) return;
  auto* finder = ConfigFinder::Instance();
  _playerConfig = finder ? finder->PlayerConfig() : nullptr;
  _aiManager = Service<AIManager>::Get();
  const PrefabsConfig* prefabs = finder ? finder->PrefabsConfig() : nullptr;
  const std::string characterTemplate = prefabs ? prefabs->CharacterPrefab.name : std::string();
  const engine::Vector3 position = transform().position();
  const engine::Quaternion rotation = transform().rotation();
  engine::GameObject* spawned = nullptr;
  if (!characterTemplate.empty() && engine::Templates::Exists(characterTemplate))
    spawned = engine::Templates::Instantiate(characterTemplate, position, rotation, &transform());
  Quenzo::Character* character = spawned ? spawned->GetComponent<Quenzo::Character>() : nullptr;
  if (!character) {
    engine::Log::Error(fmt::format("[AIController] No character template '{}' to spawn", characterTemplate));
    // The template was made but carries no Character, so the object is removed instead of staying
    // behind as an empty child.
    if (spawned) engine::Destroy(spawned);
    return;
  }
  _character = character;
  character->Init(false, "AI", 100);
  character->Reset(position, rotation);
  character->PreviewMode(true);
  if (auto* manager = _aiManager.Get()) {
    if (const auto* outfit =
            _playerConfig ? manager->FindCatalogueCharacter(_playerConfig->DefaultCharacterConfig) : nullptr)
      character->EquipOutfit(*outfit);
    manager->AddAIController(*this);
  }
  // The draw replaces whatever the scene had set, even with null when there is no catalogue of
  // NPCs, so the check below covers both routes.
  if (_randomNPC) {
    const AllNPCConfig* all = finder ? finder->AllNPCConfig() : nullptr;
    _npcConfig = all ? all->GetRandomNPCConfig() : nullptr;
  }
  if (!_npcConfig) {
    engine::Log::Warning("[AIController] No NPC configuration: the character stands unequipped");
    return;
  }
  Equip(*character, *_npcConfig);
}

void AIController::Equip(Quenzo::Character& character, const Quenzo::NPCConfig& npc) {
  int worn = 0;
  // Empty slots and pieces the character does not accept are left out of the count, so worn ends
  // between 0 and 3.
  for (const auto& item : {npc.HeadEquipment, npc.BodyEquipment, npc.BackPeiceEquipment})
    if (item && character.EquipItemWithoutSaving(*item)) ++worn;
  if (auto* projectiles = character.CharacterProjectiles())
    projectiles->GiveAmountOfProjectilesToPlayer(cNPCStartingBall, 1, npc.StartingBalls);
  int skills = 0;
  for (const auto& skill : npc.SkillConfigs)
    if (skill) {
      character.AddOrConsumeSkill(skill);
      ++skills;
    }
  const engine::Vector3 at = transform().position();
  engine::Log::Info(
      fmt::format("[AIController] '{}' stands at ({:.1f}, {:.1f}) wearing {} items, with {} balls and {} skills",
                  npc.UniqueID, at.x, at.z, worn, npc.StartingBalls, skills));
}

}  // namespace Quenzo
