/*
 * Launches a volley of pooled arrow projectiles in one call, with no waiting between them.
 * SetConfig keeps a typed pointer to the configuration, and Fire reads it to choose the arrow
 * type, the count and the spacings. Fire then takes the character's facing, flattens it and places
 * each arrow by ChevronOffset. In the new meta mode the arrows also carry the player's data for
 * the skill's card, when there is one.
 */
#include "combat/ArrowCharacterFireAttackSkill.h"

#include "combat/BattleServices.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/PlayerCards.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/CustomProjectileConfigs.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Arrows fly at the balls' height.
constexpr float cArrowHeight = -0.15f;
}  // namespace

void ArrowCharacterFireAttackSkill::Init(std::shared_ptr<CharacterFireAttackSkillElementConfig> config,
                                         std::optional<int> newMetaLevel) {
  CharacterFireAttackSkill::Init(std::move(config), newMetaLevel);
}

void ArrowCharacterFireAttackSkill::SetConfig(std::shared_ptr<CharacterFireAttackSkillElementConfig> config) {
  // The cast comes before the move below, which empties `config`. A config of another type gives
  // null here, and Fire then does nothing.
  _customFireAttackSkillConfig = std::dynamic_pointer_cast<ArrowCharacterFireAttackSkillConfig>(config);
  CharacterFireAttackSkill::SetConfig(std::move(config));
}

engine::Vector2 ArrowCharacterFireAttackSkill::ChevronOffset(int index) {
  // Integer division pairs the indices: 0 is row 0, 1 and 2 are row 1, 3 and 4 are row 2. Odd
  // indices go to the negative side, so 3 gives (2, -2) and 4 gives (2, 2).
  const int row = (index + 1) / 2;
  const float side = index == 0 ? 0.0f : (index % 2 == 0 ? 1.0f : -1.0f);
  return {static_cast<float>(row), side * static_cast<float>(row)};
}

void ArrowCharacterFireAttackSkill::Fire() {
  const auto config = _customFireAttackSkillConfig;
  auto* controller = Service<PlayerController>::Get();
  auto* character = controller ? controller->Character() : nullptr;
  if (!config || !character) return;
  Battle::PlaySound("ArrowFireAttack");
  const GameConfig* game = ConfigFinder::Game();
  const bool newMeta = game && game->NewMetaMode();
  const auto& arrowConfig = newMeta ? config->ArrowProjectileNewMetaMode() : config->ArrowProjectileConfig();
  if (!arrowConfig) return;

  // The card is looked up once a volley: a skill without one fires plain arrows.
  std::shared_ptr<CardData> cardData;
  if (newMeta) {
    auto* finder = ConfigFinder::Instance();
    auto* cards = finder ? finder->AllCardsConfig() : nullptr;
    auto card = cards && config->SkillConfig() ? cards->GetCardConfigFromSkillConfig(config->SkillConfig()) : nullptr;
    if (auto* service = Service<PlayerCards>::Get(); service && card)
      cardData = service->GetDataForCard(card->UniqueID);
  }

  engine::Vector3 forward = engine::Vector3::forward;
  if (auto* movement = character->GetComponent<CharacterMovementDirectional>()) forward = movement->DesiredForward();
  forward.y = 0;
  // A facing with almost no horizontal part can't be normalised, so such a volley goes along world
  // forward.
  forward = forward.SqrMagnitude() > 1e-10f ? forward.Normalized() : engine::Vector3::forward;
  const engine::Vector3 right = engine::Cross(engine::Vector3::up, forward);
  engine::Vector3 start = character->transform().position() + forward;
  start.y = cArrowHeight;

  auto& pool = engine::ObjectPool::Instance();
  for (int i = 0; i < config->NumberOfArrowsToSpawn(); ++i) {
    auto* go = pool.Spawn(arrowConfig->Prefab.name, start, engine::Quaternion::LookRotation(forward));
    auto* arrow = go ? go->GetComponent<Projectile>() : nullptr;
    if (!arrow) {
      // A spawned object without a Projectile goes back to the pool, and the volley stops, since
      // later arrows would come from the same prefab.
      if (go) pool.Despawn(go);
      engine::Log::Error("[ArrowCharacterFireAttackSkill] No arrow ball from '" + arrowConfig->Prefab.name + "'");
      return;
    }
    if (cardData) arrow->OverrideCardData(cardData);
    arrow->SetProjectileConfig(arrowConfig);
    const engine::Vector2 offset = ChevronOffset(i);
    // With a ZSpacing of 1 and an XSpacing of 0.5, arrow 3 starts 2 units behind the tip and 1
    // unit to its left.
    arrow->transform().SetPosition(start - forward * (config->ZSpacing() * offset.x) +
                                   right * (config->XSpacing() * offset.y));
    arrow->FireInDirection(forward, nullptr);
  }
  engine::Log::Info("[ArrowCharacterFireAttackSkill] Fired " + std::to_string(config->NumberOfArrowsToSpawn()) +
                    " arrows");
}

}  // namespace Quenzo
