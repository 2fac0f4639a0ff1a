/*
 * Shrinks a mask image's rectangle to zero on a target and grows it back to its first size. Both
 * entry routines show the screen, restore the full size, place the mask and then await
 * CloseRoutine; TransitionOut awaits the opening tween before it hides the screen. They share the
 * one mask and the size Init recorded, so a transition started while another runs works on the
 * same rectangle.
 */
#include "shell/ui/CircleScreenTransitionViewModel.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EaseNames.h"
#include "foundation/Service.h"
#include "shell/camera/MainCameraController.h"
#include "shell/ui/CanvasPositioning.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo {

namespace {
struct CircleTiming {
  float speed = 1.0f;
  engine::Ease ease = engine::Ease::OutQuart;
};

CircleTiming Timing() {
  CircleTiming t;
  // Without a config the one-second OutQuart defaults stand. The speed is used as the tween's
  // duration, so a larger value makes a slower transition.
  if (const GameConfig* config = ConfigFinder::Game()) {
    t.speed = config->CircleTransitionSpeed;
    t.ease = EaseFromName(config->CircleTransitionEaseType, engine::Ease::OutQuart);
  }
  return t;
}

engine::Camera* GameplayCamera() {
  // The controller's camera wins when there is one; otherwise the engine's main camera is used,
  // and the caller checks the result for null.
  if (auto* controller = Service<MainCameraController>::Get())
    if (controller->Camera()) return controller->Camera();
  return engine::Camera::main();
}
}  // namespace

void CircleScreenTransitionViewModel::Init() {
  // The size is recorded once: after a close the mask measures 0 by 0, and reading it again would
  // make that the size to reopen to.
  if (_initialized) return;
  if (engine::RectTransform* mask = Mask()) _initialMaskSize = mask->sizeDelta;
  _initialized = true;
}

engine::RectTransform* CircleScreenTransitionViewModel::Mask() const {
  return _maskImage ? _maskImage->GetComponent<engine::RectTransform>() : nullptr;
}

void CircleScreenTransitionViewModel::Hide() {
  // Already hidden (HideAll at start-up): nothing to open, and no routine can run.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(TransitionOut(false));
}

void CircleScreenTransitionViewModel::PlaceMask(engine::Vector2 screenPoint) {
  engine::RectTransform* mask = Mask();
  if (!mask || !_transitionParent) return;
  mask->anchoredPosition = ScreenPointToLocalPointInRectangle(*_transitionParent, screenPoint);
}

engine::Routine CircleScreenTransitionViewModel::CloseRoutine(float delay) {
  engine::RectTransform* mask = Mask();
  if (!mask) co_return;
  const CircleTiming timing = Timing();
  // An opening tween still running would fight the close over sizeDelta.
  UiTweens::Kill(*mask);
  engine::Tween close = UiTweens::SizeDelta(*mask, {0, 0}, timing.speed).SetEase(timing.ease).SetDelay(delay);
  co_await close.WaitForCompletion();
}

engine::Routine CircleScreenTransitionViewModel::TransitionInScreenSpaceTarget(engine::RectTransform* screenSpaceTarget,
                                                                               float delay) {
  ViewModel::Show();
  Init();
  if (engine::RectTransform* mask = Mask()) mask->sizeDelta = _initialMaskSize;
  // With no target the hole closes wherever it was last placed.
  if (screenSpaceTarget) PlaceMask(PivotScreenPoint(*screenSpaceTarget));
  co_await CloseRoutine(delay);
}

engine::Routine CircleScreenTransitionViewModel::TransitionInWorldSpaceTarget(engine::Vector3 worldPosition,
                                                                              float delay) {
  ViewModel::Show();
  Init();
  if (engine::RectTransform* mask = Mask()) mask->sizeDelta = _initialMaskSize;
  co_await engine::WaitForSeconds(delay);
  // Placed after the wait: the camera may have moved meanwhile.
  const engine::Vector3 local = GetScreenPositionFromWorldPosition(worldPosition);
  if (engine::RectTransform* mask = Mask()) mask->anchoredPosition = {local.x, local.y};
  // The delay has already been spent above, so the close starts at once.
  co_await CloseRoutine(0.0f);
}

engine::Routine CircleScreenTransitionViewModel::TransitionOut(bool centred) {
  Init();
  engine::RectTransform* mask = Mask();
  if (mask) {
    if (centred) mask->anchoredPosition = {0, 0};
    UiTweens::Kill(*mask);
    engine::Tween open =
        UiTweens::SizeDelta(*mask, _initialMaskSize, Timing().speed * 0.5f).SetEase(engine::Ease::InQuad);
    co_await open.WaitForCompletion();
  }
  // Calls the base version, since this class's own Hide would start TransitionOut again. It runs
  // even without a mask, so the screen still goes away.
  ViewModel::Hide();
}

engine::Vector3 CircleScreenTransitionViewModel::GetScreenPositionFromWorldPosition(
    engine::Vector3 worldPosition) const {
  engine::Camera* camera = GameplayCamera();
  if (!camera || !_transitionParent) return {};
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  const engine::Vector2 local = ScreenPointToLocalPointInRectangle(*_transitionParent, {screen.x, screen.y});
  return {local.x, local.y, 0.0f};
}

}  // namespace Quenzo
