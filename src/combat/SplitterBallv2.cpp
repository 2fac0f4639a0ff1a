/*
 * Splits a ball into extra clones when it hits something while the splitter card is equipped. Init
 * reads the card and its settings and has to succeed before ProjectileMadeHit does anything. Each
 * hit then either rolls a chance or counts the ball's hits, and a split spawns pooled clones
 * fanned out around the bounce direction.
 */
#include "combat/SplitterBallv2.h"

#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerCards.h"
#include "combat/Projectile.h"
#include "combat/balls/BallKindSupport.h"
#include "config/CardConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "config/SplitterBallV2SkillElementConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Applies to the random mode only, and is shared by all balls because the time of the last split
// is kept once.
constexpr float cSplitterChanceCooldown = 0.5f;
}  // namespace

void SplitterBallv2::Init() {
  // Switched off first, so every early return below leaves the splitter inactive, even if it was
  // active before.
  _isActive = false;
  const auto* cards = Service<PlayerCards>::Get();
  auto data = cards ? cards->EquippedSkillCard() : nullptr;
  auto card = data ? std::dynamic_pointer_cast<SkillCardConfig>(data->CardConfig()) : nullptr;
  if (!card || card->UniqueID != cSplitterCardID) return;
  // Settings assigned to the component win; those of the card's skill are used only when there are
  // none.
  _activeConfig = _splitterBallConfig;
  if (!_activeConfig && card->SkillConfig)
    _activeConfig =
        std::dynamic_pointer_cast<SplitterBallV2SkillElementConfig>(card->SkillConfig->BaseSkillElementNewMetaMode());
  if (!_activeConfig) {
    engine::Log::Error("[SplitterBallv2] The splitter card's skill has no splitter settings");
    return;
  }
  _isActive = true;
  _cardData = data;
  // Forgets which balls have split, so each may do so again in the hit-counting mode.
  _projectileThatHaveSplitThisTurn.clear();
  _newMetalevel = data->CardLevel;
}

bool SplitterBallv2::SplitThisTurn(const Projectile& projectile) const {
  for (const auto& ref : _projectileThatHaveSplitThisTurn)
    if (ref.Get() == &projectile) return true;
  return false;
}

void SplitterBallv2::ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection) {
  if (!_isActive || !_activeConfig) return;
  const int clones = _activeConfig->NumberOfClonesToSpawn();
  if (_activeConfig->UseRandomChanceToSplit()) {
    auto card = _cardData ? _cardData->CardConfig() : nullptr;
    const float chance =
        card ? card->GetCardPropertyForLevel(CardConfig::CardPropertyType::ChanceToSplit, _newMetalevel) : 0.0f;
    // The roll must fall below the card's chance, so a missing card, with chance 0, never splits.
    if (engine::Random::value() < chance && engine::Time::time() - _timeOfLastSplit > cSplitterChanceCooldown)
      SplitAndCloneBalls(clones, bounceDirection, projectile);
    // The random mode never reaches the list below, so one ball can split several times in a turn.
    return;
  }
  // The count must exceed the limit: with a limit of 3 the ball splits on its fourth hit, and only
  // once until the list is cleared.
  if (!SplitThisTurn(projectile) && projectile.HitsThisTurn() > _activeConfig->NumberOfBouncesUntilSplit()) {
    SplitAndCloneBalls(clones, bounceDirection, projectile);
    _projectileThatHaveSplitThisTurn.emplace_back(&projectile);
  }
}

void SplitterBallv2::SplitAndCloneBalls(int numberToSpawn, engine::Vector3 direction, Projectile& projectileToSplit) {
  // Set before the template check, so even a split that fails starts the cooldown.
  _timeOfLastSplit = engine::Time::time();
  PlaySplitParticles(projectileToSplit.transform().position());
  const auto& config = projectileToSplit.ProjectilesConfigShared();
  if (!config || config->Prefab.empty()) {
    engine::Log::Error("[SplitterBallv2] The ball that splits has no template to clone");
    return;
  }
  const float arc = _activeConfig ? _activeConfig->AngleArcSizeToAddOnSplit() : 80.0f;
  const float scale = _activeConfig ? _activeConfig->ScaleReductionPerSplit() : 0.75f;
  auto* character = GetComponent<Character>();
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  for (int i = 0; i < numberToSpawn; ++i) {
    const float angle = GetLaunchAngle(arc, i, numberToSpawn);
    auto* go = engine::ObjectPool::Instance().Spawn(config->Prefab.name, projectileToSplit.transform().position(),
                                                    projectileToSplit.transform().rotation());
    auto* clone = go ? go->GetComponent<Projectile>() : nullptr;
    if (!clone) {
      // A pooled object without a Projectile goes straight back, so it is not left lying in the
      // scene, and the loop goes on to the next clone.
      if (go) engine::ObjectPool::Instance().Despawn(go);
      continue;
    }
    clone->SetProjectileConfig(config);
    // Marked as a clone before it is registered and fired, so both steps already see it as one.
    clone->InitAsClonedProjectile();
    if (projectiles) projectiles->AddSpawnedProjectileInPlay(*clone);
    clone->transform().SetPosition(projectileToSplit.transform().position());
    clone->transform().SetRotation(projectileToSplit.transform().rotation());
    // Turns the bounce direction about the up axis, so the clones spread sideways and keep its
    // height.
    clone->FireInDirection(engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * direction, nullptr);
    clone->transform().SetLocalScale(clone->transform().localScale() * scale);
  }
}

void SplitterBallv2::PlaySplitParticles(engine::Vector3 targetPos) {
  if (!_splitParticlesPrefab.empty()) BallKindSupport::PlayPooledEffect(_splitParticlesPrefab.name, targetPos);
}

// Alternates sides and moves outwards by one step per pair. An arc of 80 with 4 clones has a step
// of 20 and gives 20, -20, 40 and -40. No clone gets angle 0, so none flies exactly along the
// bounce direction.
float SplitterBallv2::GetLaunchAngle(float maxArcSize, int index, int maxStep) {
  if (maxStep <= 0) return 0;
  const float step = maxArcSize / static_cast<float>(maxStep);
  const int k = index + 1;
  const int m = (k + 1) / 2;
  return (k % 2 == 1 ? step : -step) * static_cast<float>(m);
}

}  // namespace Quenzo
