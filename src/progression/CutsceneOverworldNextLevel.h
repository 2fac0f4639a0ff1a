#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class LevelSpot;

// Over the overworld after a won level: the beaten level's tower glows, breaks and falls,
// then the camera moves on to the next level's spot, with the level select page's panels
// slid out meanwhile and back in at the end.
class CutsceneOverworldNextLevel : public engine::Component {
 public:
  static constexpr const char* cTowerBreakSound = "SFX-CastleTowerBreak";
  static constexpr float cMoveOnSeconds = 1.25f;

  // What the cutscene drives; a step that has none is skipped.
  struct Steps {
    // The level select page's loadout and quest panels.
    std::function<void(bool shown)> showLoadoutAndQuestInfo;
    std::function<void(bool allowed)> allowMenu;
    std::function<void()> shakeCamera;
    std::function<void(const char* sound)> playSound;
    // The tab unlock checks, run one after the other to their ends.
    std::function<engine::Routine()> unlockChecks;
    // Whether the level select page is up; the cutscene waits for it.
    std::function<bool()> levelSelectShown;
  };
  // The camera's framing while the cutscene holds it.
  struct Framing {
    float radius = 30;
    float offsetX = 0;
  };

  void SetSteps(Steps steps) { _steps = std::move(steps); }
  // The cutscene's own framing and the one it eases back to.
  void SetFramings(Framing cutscene, Framing normal) {
    _cutsceneFraming = cutscene;
    _normalFraming = normal;
  }
  // Waits for the level select page, then plays on the spots given (the landscape's previous
  // but one, previous and active spots).
  void WaitUntilReadyThenPlay(LevelSpot* previous, LevelSpot* beaten, LevelSpot* next,
                              std::function<void()> onComplete = {});
  void PlayCutscene(LevelSpot* previous, LevelSpot* beaten, LevelSpot* next, std::function<void()> onComplete = {});

  bool IsPlaying() const { return _isPlaying; }
  float TimeSinceCutsceneStart() const;
  // Where the camera looks and how far it stands while the cutscene holds it; none otherwise.
  std::optional<engine::Vector3> CameraTarget() const;
  float Radius() const { return _radius; }
  float CameraOffsetX() const { return _cameraOffsetX; }

 private:
  engine::Routine WaitRoutine(engine::Ref<LevelSpot> previous, engine::Ref<LevelSpot> beaten,
                              engine::Ref<LevelSpot> next, std::function<void()> onComplete);
  engine::Routine CutsceneRoutine();
  Steps _steps;
  Framing _cutsceneFraming, _normalFraming;
  engine::Ref<LevelSpot> _previousLevelSpot, _beatenLevelSpot, _nextLevelSpot;
  std::function<void()> _onComplete;
  engine::Vector3 _cameraTargetPosition = engine::Vector3::zero;
  bool _hasCameraTarget = false;
  float _radius = 30;
  float _cameraOffsetX = 0;
  bool _isPlaying = false;
  double _timeOfCutsceneStart = 0;
};

}  // namespace Quenzo
