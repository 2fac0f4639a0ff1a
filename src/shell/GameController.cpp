#include "shell/GameController.h"

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CombatHooks.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/PlayerConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "loadout/CharacterProperties.h"

namespace Quenzo {

namespace {
constexpr const char* cTimeScaleTweenID = "timeScaleTween";
}

GameController::~GameController() { Service<GameController>::Unregister(this); }

void GameController::Awake() {
  Service<GameController>::Register(this);
  StartRoutine(TickRoutine());
}

void GameController::OnDestroy() { Service<GameController>::Unregister(this, true); }

engine::Routine GameController::TickRoutine() {
  while (true) {
    co_await engine::WaitForSeconds(0.25f);
    _tickCount = _tickCount % 4 + 1;
    OnTickQuaterSecond.Invoke();
    if (_tickCount == 2 || _tickCount == 4) OnTickHalfSecond.Invoke();
    if (_tickCount == 4) OnTickOneSecond.Invoke();
  }
}

void GameController::DamageableKilled(Damageable* damageable) {
  if (dynamic_cast<Character*>(damageable)) return;
  SectionCompleteCheck();

  auto* controller = Service<PlayerController>::Get();
  auto* character = controller ? controller->Character() : nullptr;
  auto* properties = character ? character->CharacterProperties() : nullptr;
  auto* finder = ConfigFinder::Instance();
  auto* player = finder ? finder->PlayerConfig() : nullptr;
  if (!properties || !player) return;
  if (auto* enemy = dynamic_cast<Enemy*>(damageable)) {
    if (enemy->_enemyConfig) properties->GainedXP(enemy->_enemyConfig->IsBoss ? player->BossXP : player->EnemyXP);
  } else {
    properties->GainedXP(player->BrickXP);
  }
}

void GameController::SectionCompleteCheck() {
  auto* section = CombatHooks::GetActiveLevelSection();
  if (!section || !section->CompleteCheck() || !_isSectionInProgress) return;
  auto* controller = Service<PlayerController>::Get();
  auto* character = controller ? controller->Character() : nullptr;
  if (!character || !character->Alive()) return;
  character->StopCharacterGameFlowLogic();
  if (auto* projectiles = character->CharacterProjectiles()) projectiles->ReturnProjectilesToPlayer();
  OnLevelSectionComplete.Invoke();
}

void GameController::MarkTurnStart() {
  _turnStarted = true;
  _turnStartTime = engine::Time::time();
}

float GameController::TimeSinceTurnStart() const { return static_cast<float>(engine::Time::time() - _turnStartTime); }

void GameController::SetTimeScaleInstant(float timeScale) {
  engine::Tween::KillById(cTimeScaleTweenID);
  _targetTimescale = timeScale;
  engine::Time::SetTimeScale(timeScale);
}

void GameController::SetTimeScale(float timeScale) {
  if (timeScale == _targetTimescale) return;
  _targetTimescale = timeScale;
  engine::Tween::KillById(cTimeScaleTweenID);
  engine::Tween::Float(engine::Time::timeScale(), timeScale, 1.0f, [](float value) {
    engine::Time::SetTimeScale(value);
  }).SetId(cTimeScaleTweenID);
}

}  // namespace Quenzo
