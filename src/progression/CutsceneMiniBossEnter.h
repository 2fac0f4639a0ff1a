#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class BoardEnemy;
class CastleWallDoor;

// A mini-boss's entrance: the hero held still, the castle door shut with the boss behind it,
// its banner, then the boss steps out through the door opened and the hero runs on.
class CutsceneMiniBossEnter : public engine::Component {
 public:
  static constexpr const char* cStopEvent = "STOP";
  static constexpr const char* cEnterEvent = "ENTER CUTSCENE SEQUENCE";
  static constexpr float cEntranceSeconds = 6;

  // What the cutscene drives beyond the progression's own reach; a step without one is
  // skipped.
  struct Steps {
    std::function<void()> timeScaleToOne;
    // The hero held by a movement override (true), or let run again (false).
    std::function<void(bool held)> holdCharacter;
    std::function<void(BoardEnemy& enemy, const char* event)> sendGraphEvent;
    std::function<void(const std::string& enemyName, float seconds)> showEnemyIncoming;
    std::function<void()> shakeCamera;
  };

  void SetSteps(Steps steps) { _steps = std::move(steps); }
  void PlayCutscene(BoardEnemy* enemy, CastleWallDoor& door, std::function<void()> onComplete);

  bool IsPlaying() const { return _isPlaying; }
  float TimeSinceCutsceneStart() const;
  // The boss's middle once the cutscene has begun; none while not playing.
  std::optional<engine::Vector3> CameraTarget() const;

 private:
  engine::Routine CutsceneRoutine();
  Steps _steps;
  engine::Ref<BoardEnemy> _enemyMiniBoss;
  engine::Ref<CastleWallDoor> _castleWallDoor;
  std::function<void()> _onComplete;
  bool _isPlaying = false;
  double _timeOfCutsceneStart = 0;
};

}  // namespace Quenzo
