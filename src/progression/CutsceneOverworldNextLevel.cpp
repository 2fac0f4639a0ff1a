/*
 * Moves the overworld from a beaten level to the next: the beaten tower breaks, the selection
 * passes on and the camera glides over. WaitUntilReadyThenPlay holds back until the level select
 * is shown, frames the beaten spot and calls PlayCutscene, which prepares the spots and starts the
 * timed routine. The camera is not moved here; position, radius and offset are only kept as values
 * that tweens change. Any of the three spots may be null, and its part is then skipped.
 */
#include "progression/CutsceneOverworldNextLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "progression/LevelSpot.h"
#include "progression/LevelSpotBuilding.h"

namespace Quenzo {

using namespace engine;

float CutsceneOverworldNextLevel::TimeSinceCutsceneStart() const {
  return static_cast<float>(Time::time() - _timeOfCutsceneStart);
}

std::optional<Vector3> CutsceneOverworldNextLevel::CameraTarget() const {
  // Not tied to _isPlaying: the target stays set after the cutscene ends.
  if (!_hasCameraTarget) return std::nullopt;
  return _cameraTargetPosition;
}

void CutsceneOverworldNextLevel::WaitUntilReadyThenPlay(LevelSpot* previous, LevelSpot* beaten, LevelSpot* next,
                                                        std::function<void()> onComplete) {
  gameObject().SetActive(true);
  _hasCameraTarget = false;
  StartRoutine(
      WaitRoutine(Ref<LevelSpot>(previous), Ref<LevelSpot>(beaten), Ref<LevelSpot>(next), std::move(onComplete)));
}

// Holds the spots as Ref, since the wait has no time limit and a spot may be gone before it ends.
Routine CutsceneOverworldNextLevel::WaitRoutine(Ref<LevelSpot> previous, Ref<LevelSpot> beaten, Ref<LevelSpot> next,
                                                std::function<void()> onComplete) {
  if (_steps.allowMenu) _steps.allowMenu(false);
  while (_steps.levelSelectShown && !_steps.levelSelectShown()) co_await NextFrame();
  if (beaten) {
    // Set at once, without a tween, so the glide later starts from the cutscene framing.
    _radius = _cutsceneFraming.radius;
    _cameraOffsetX = _cutsceneFraming.offsetX;
    _cameraTargetPosition = beaten->transform().position();
    _hasCameraTarget = true;
  }
  PlayCutscene(previous.Get(), beaten.Get(), next.Get(), std::move(onComplete));
}

void CutsceneOverworldNextLevel::PlayCutscene(LevelSpot* previous, LevelSpot* beaten, LevelSpot* next,
                                              std::function<void()> onComplete) {
  _isPlaying = true;
  _previousLevelSpot = previous;
  _beatenLevelSpot = beaten;
  _nextLevelSpot = next;
  _onComplete = std::move(onComplete);
  // Set here as well, so that a direct call without WaitUntilReadyThenPlay also has its target.
  _hasCameraTarget = beaten != nullptr;
  if (beaten) _cameraTargetPosition = beaten->transform().position();
  // The level before the beaten one fell in an earlier cutscene: it stands broken already.
  if (previous)
    if (LevelSpotBuilding* building = previous->Shown()) building->InstantBreak();
  // Both spots are reset before the selection is set, so the run starts with the beaten one
  // selected and the next one not.
  if (beaten) beaten->Reset();
  if (next) next->Reset();
  if (beaten) beaten->ShowSelected(true);
  if (next) next->ShowSelected(false);
  _timeOfCutsceneStart = Time::time();
  gameObject().SetActive(true);
  StartRoutine(CutsceneRoutine());
}

Routine CutsceneOverworldNextLevel::CutsceneRoutine() {
  if (_steps.showLoadoutAndQuestInfo) _steps.showLoadoutAndQuestInfo(false);
  co_await WaitForSeconds(0.5f);
  co_await WaitForSeconds(1.2f);
  if (_steps.shakeCamera) _steps.shakeCamera();
  // The tower falls 0.5 + 1.2 = 1.7 seconds in, together with the shake and the sound.
  if (_beatenLevelSpot) _beatenLevelSpot->Break();
  if (_steps.playSound) _steps.playSound(cTowerBreakSound);
  if (_beatenLevelSpot) _beatenLevelSpot->ShowSelected(false);
  co_await WaitForSeconds(1);
  if (_nextLevelSpot) _nextLevelSpot->ShowSelected(true);
  if (_steps.unlockChecks) {
    Routine checks = _steps.unlockChecks();
    // The unlock checks may take any time; the menu and the camera move wait for them.
    co_await std::move(checks);
  }
  if (_steps.showLoadoutAndQuestInfo) _steps.showLoadoutAndQuestInfo(true);
  if (_steps.allowMenu) _steps.allowMenu(true);
  if (_nextLevelSpot) {
    // The tweens run on outside this routine, so their callbacks go through a Ref and do nothing
    // once the component is gone.
    Ref<CutsceneOverworldNextLevel> self(this);
    const Vector3 to = _nextLevelSpot->GetCircleTransitionPoint();
    Tween target = Tween::Vector(_cameraTargetPosition, to, cMoveOnSeconds, [self](Vector3 v) {
                     if (self) self->_cameraTargetPosition = v;
                   }).SetEase(Ease::OutQuart);
    (void)target;
    // Each tween starts one frame after the one before it.
    co_await NextFrame();
    Tween offset = Tween::Float(_cameraOffsetX, _normalFraming.offsetX, cMoveOnSeconds, [self](float v) {
                     if (self) self->_cameraOffsetX = v;
                   }).SetEase(Ease::OutQuart);
    (void)offset;
    co_await NextFrame();
    Tween radius = Tween::Float(_radius, _normalFraming.radius, cMoveOnSeconds, [self](float v) {
                     if (self) self->_radius = v;
                   }).SetEase(Ease::OutQuart);
    // Waiting for the radius alone is enough: it starts last and all three take cMoveOnSeconds.
    auto done = radius.WaitForCompletion();
    co_await done;
  }
  if (_steps.allowMenu) _steps.allowMenu(true);
  co_await WaitForSeconds(1);
  gameObject().SetActive(false);
  _isPlaying = false;
  // Taken out of the member first, so that the callback may start the next cutscene.
  if (auto done = std::move(_onComplete)) done();
}

}  // namespace Quenzo
