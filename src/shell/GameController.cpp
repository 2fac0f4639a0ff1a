#include "shell/GameController.h"

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
constexpr const char* cTimeScaleTweenID = "timeScaleTween";
}

GameController::~GameController() {
  Service<GameController>::Unregister(this);
  Service<GameFlow>::Unregister(this);
}

void GameController::Awake() {
  Service<GameController>::Register(this);
  Service<GameFlow>::Register(this, true);
  Damageable::OnAnyKilled.Subscribe(*this, [this](Damageable& damageable) { DamageableKilled(&damageable); });
  StartRoutine(TickRoutine());
}

void GameController::OnDestroy() {
  Service<GameController>::Unregister(this);
  Service<GameFlow>::Unregister(this);
}

engine::Routine GameController::TickRoutine() {
  while (true) {
    co_await engine::WaitForSeconds(0.25f);
    _tickCount = _tickCount % 4 + 1;
    Raise(OnTickQuaterSecond);
    if (_tickCount == 2 || _tickCount == 4) Raise(OnTickHalfSecond);
    if (_tickCount == 4) Raise(OnTickOneSecond);
  }
}

void GameController::DamageableKilled(Damageable* damageable) {
  if (damageable && !damageable->CountsForBattle()) return;
  SectionCompleteCheck();

  auto* controller = Service<PlayerController>::Get();
  auto* character = controller ? controller->Character() : nullptr;
  auto* properties = character ? character->CharacterProperties() : nullptr;
  auto* finder = ConfigFinder::Instance();
  auto* player = finder ? finder->PlayerConfig() : nullptr;
  if (!properties || !player) return;
  // Without a damageable it counts as a brick.
  properties->GainedXP(damageable ? damageable->ExperienceWorth(*player) : player->BrickXP);
}

void GameController::SectionCompleteCheck() {
  auto* board = Service<BattleBoard>::Get();
  if (!board || !board->CompleteCheck() || !_isSectionInProgress) return;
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
