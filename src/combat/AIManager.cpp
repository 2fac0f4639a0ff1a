#include "combat/AIManager.h"

#include <iterator>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
constexpr int cMaxNameDraws = 100;
}  // namespace

AIManager::~AIManager() { OnDestroy(); }

void AIManager::Awake() { Service<AIManager>::Register(this, true); }

void AIManager::OnDestroy() { Service<AIManager>::Unregister(this); }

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
  std::advance(it, engine::Random::Range(0, static_cast<int>(player->AINamesCountry.size())));
  return it->first;
}

std::string AIManager::RandomUniqueName() const {
  std::string name;
  for (int draw = 0; draw < cMaxNameDraws; ++draw) {
    name = RandomName();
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
