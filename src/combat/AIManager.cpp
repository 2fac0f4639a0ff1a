/*
 * Keeps a list of references to controllers and answers questions by walking it, skipping
 * references that no longer resolve and controllers without a character. Controllers enter the
 * list by adding themselves after their spawn or by being made here from a template, and the
 * player's character is looked up through its service at query time. NearestCharacter builds on
 * AllCharacters, whereas RandomUniqueName compares only with the controllers' characters.
 */
#include "combat/AIManager.h"

#include <iterator>

#include "combat/AIController.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
constexpr int cMaxNameDraws = 100;
}  // namespace

// Unregisters again in case the manager is deleted without an OnDestroy, so Unregister has to
// accept a second call.
AIManager::~AIManager() { OnDestroy(); }

void AIManager::Awake() { Service<AIManager>::Register(this, true); }

void AIManager::OnDestroy() { Service<AIManager>::Unregister(this); }

void AIManager::AddAIController(AIController& controller) {
  // Dropping the gone entries moves later ones down, so an index kept from before this call may
  // then mean another controller.
  std::erase_if(_aiControllers, [](const engine::Ref<AIController>& ref) { return !ref; });
  // A controller made by GetOrCreateAIController can already be listed when its own Init calls
  // here.
  for (const auto& ref : _aiControllers)
    if (ref.Get() == &controller) return;
  _aiControllers.emplace_back(&controller);
}

engine::Transform* AIManager::AIContainer() const {
  if (auto* container = _aiContainer.Get()) return container;
  return const_cast<engine::Transform*>(&transform());
}

AIController* AIManager::GetOrCreateAIController(int index) {
  // A missing or gone entry is not refilled in place, since the new controller goes to the end.
  // With two live entries, index 7 makes a third at index 2.
  if (index >= 0 && index < static_cast<int>(_aiControllers.size()))
    if (auto* controller = _aiControllers[static_cast<size_t>(index)].Get()) return controller;
  const PrefabsConfig* prefabs = ConfigFinder::Instance() ? ConfigFinder::Instance()->PrefabsConfig() : nullptr;
  const std::string name = prefabs ? prefabs->AiControllerPrefab.name : std::string();
  engine::GameObject* made =
      !name.empty() && engine::Templates::Exists(name) ? engine::Templates::Instantiate(name, AIContainer()) : nullptr;
  auto* controller = made ? made->GetComponent<AIController>() : nullptr;
  if (!controller) {
    engine::Log::Error("[AIManager] No AI controller template '" + name + "'");
    if (made) engine::Destroy(made);
    return nullptr;
  }
  _aiControllers.emplace_back(controller);
  return controller;
}

const CatalogCharacterConfig* AIManager::FindCatalogueCharacter(const std::string& id) const {
  return _findCatalogueCharacter ? _findCatalogueCharacter(id) : nullptr;
}

std::vector<Character*> AIManager::AllCharacters() const {
  std::vector<Character*> all;
  for (const auto& ref : _aiControllers)
    if (auto* controller = ref.Get(); controller && controller->Character()) all.push_back(controller->Character());
  if (auto* players = Service<PlayerController>::Get(); players && players->Character())
    all.push_back(players->Character());
  return all;
}

Character* AIManager::NearestCharacter(const Character& character) const {
  Character* nearest = nullptr;
  float best = 999999;
  for (auto* other : AllCharacters()) {
    if (other == &character || other->GetCharacterMode() == CharacterMode::Dead) continue;
    const float d = engine::Distance(other->transform().position(), character.transform().position());
    // The strict comparison keeps the earlier of two equal distances, so a controller's character
    // wins over the player's, which comes last in the list.
    if (d < best) {
      best = d;
      nearest = other;
    }
  }
  return nearest;
}

std::string AIManager::RandomName() const {
  const PlayerConfig* player = ConfigFinder::Player();
  if (!player || player->AINamesCountry.empty()) {
    engine::Log::Error("[AIManager] No AI names to draw from");
    return {};
  }
  auto it = player->AINamesCountry.begin();
  // Relies on Range leaving out its upper bound: with 3 names the offset is 0, 1 or 2, and 3 would
  // reach the end iterator.
  std::advance(it, engine::Random::Range(0, static_cast<int>(player->AINamesCountry.size())));
  return it->first;
}

std::string AIManager::RandomUniqueName() const {
  std::string name;
  for (int draw = 0; draw < cMaxNameDraws; ++draw) {
    name = RandomName();
    // Without this exit an empty name list would log its error on each of the 100 draws.
    if (name.empty()) return name;
    bool taken = false;
    for (const auto& ref : _aiControllers)
      if (auto* controller = ref.Get();
          controller && controller->Character() && controller->Character()->Name() == name)
        taken = true;
    if (!taken) return name;
  }
  return name;
}

}  // namespace Quenzo
