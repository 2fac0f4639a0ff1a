/*
 * Runs a mini-boss's entrance as a coroutine of fixed waits, 7.8 seconds in all, driving the door
 * directly and the rest through optional steps. PlayCutscene stores the enemy, door and callback
 * before starting it. The hero is held from the first step and released just before onComplete
 * runs.
 */
#include "progression/CutsceneMiniBossEnter.h"

#include <fmt/format.h>

#include "config/EnemyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/sections/BoardEnemy.h"

namespace Quenzo {

using namespace engine;

float CutsceneMiniBossEnter::TimeSinceCutsceneStart() const {
  return static_cast<float>(Time::time() - _timeOfCutsceneStart);
}

std::optional<Vector3> CutsceneMiniBossEnter::CameraTarget() const {
  // Gives nothing while the clock still shows the starting time.
  if (!_isPlaying || !_enemyMiniBoss || TimeSinceCutsceneStart() <= 0) return std::nullopt;
  return _enemyMiniBoss->transform().position() + Vector3(0, 1, 0);
}

// The enemy may be null: its steps are then skipped, while the door still opens and onComplete
// still runs.
void CutsceneMiniBossEnter::PlayCutscene(BoardEnemy* enemy, CastleWallDoor& door, std::function<void()> onComplete) {
  _isPlaying = true;
  _enemyMiniBoss = enemy;
  _onComplete = std::move(onComplete);
  _castleWallDoor = &door;
  _timeOfCutsceneStart = Time::time();
  if (_steps.timeScaleToOne) _steps.timeScaleToOne();
  gameObject().SetActive(true);
  Log::Info(fmt::format("[CutsceneMiniBossEnter] '{0}' enters through the castle door '{1}'",
                        enemy ? enemy->gameObject().name() : std::string("nobody"), door.ID()));
  StartRoutine(CutsceneRoutine());
}

Routine CutsceneMiniBossEnter::CutsceneRoutine() {
  if (_steps.holdCharacter) _steps.holdCharacter(true);
  if (_castleWallDoor) _castleWallDoor->CloseDoorInstant();
  // The door is shut before the boss is placed behind it. A door without a spawn position leaves
  // the boss where it stands.
  if (_enemyMiniBoss && _castleWallDoor)
    if (Transform* spawn = _castleWallDoor->BossSpawnPosition())
      _enemyMiniBoss->transform().SetPosition(spawn->position());
  if (_enemyMiniBoss && _steps.sendGraphEvent) _steps.sendGraphEvent(*_enemyMiniBoss, cStopEvent);
  co_await WaitForSeconds(0.1f);
  if (_enemyMiniBoss && _steps.showEnemyIncoming) {
    const EnemyConfig* config = _enemyMiniBoss->Config();
    // The object's name stands in when the enemy has no config.
    _steps.showEnemyIncoming(config ? config->Name : _enemyMiniBoss->gameObject().name(), 2);
  }
  co_await WaitForSeconds(1.5f);
  if (_enemyMiniBoss && _steps.sendGraphEvent) _steps.sendGraphEvent(*_enemyMiniBoss, cEnterEvent);
  co_await WaitForSeconds(0.2f);
  if (_steps.shakeCamera) _steps.shakeCamera();
  // Boss and door are checked again after each wait, as either may be gone by then.
  if (_castleWallDoor) _castleWallDoor->OpenDoors();
  co_await WaitForSeconds(cEntranceSeconds);
  if (_steps.holdCharacter) _steps.holdCharacter(false);
  gameObject().SetActive(false);
  // Cleared before the callback, which therefore sees the cutscene as over and may start another.
  _isPlaying = false;
  if (auto done = std::move(_onComplete)) done();
}

}  // namespace Quenzo
