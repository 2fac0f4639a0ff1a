#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class BoardEnemy;
class QuestConfig;
class ResourceConfig;

// When a boss dies: the level-up theme, the boss-defeated banner, the body fading away and,
// in the classic meta, the quest's rewards paid at once and shown falling from the boss.
class CutsceneBossKilled : public engine::Component {
 public:
  static constexpr float cBattleCameraSeconds = 0.5f;

  // What the cutscene drives beyond the progression's own reach; a step without one is
  // skipped.
  struct Steps {
    // The quest theme fades out over a second and the level-up theme plays.
    std::function<void()> playLevelUpTheme;
    std::function<void()> timeScaleToOne;
    std::function<void(float seconds)> showBossDefeated;
    std::function<void(BoardEnemy& boss)> fadeBody;
    std::function<void()> tryAppRating;
  };

  void SetSteps(Steps steps) { _steps = std::move(steps); }
  void PlayCutscene(BoardEnemy& boss, std::function<void()> onComplete);
  // Ends it where it stands (a developer's shortcut).
  void StopCutscene();

  bool IsPlaying() const { return _isPlaying; }
  float TimeSinceCutsceneStart() const;
  // The boss's middle once the battle camera has had its moment; none before (or when not
  // playing).
  std::optional<engine::Vector3> CameraTarget() const;
  // The quest whose rewards a boss of the running quest pays (null outside one).
  static const QuestConfig* RewardingQuest();

 private:
  engine::Routine CutsceneRoutine();
  void PayRewards();
  Steps _steps;
  engine::Ref<BoardEnemy> _enemyBoss;
  std::function<void()> _onComplete;
  const QuestConfig* _quest = nullptr;
  bool _isPlaying = false;
  double _timeOfCutsceneStart = 0;
};

}  // namespace Quenzo
