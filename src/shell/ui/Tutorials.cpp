/*
 * Runs the tutorial lessons and the highlight that frames a UI target. TutorialService holds the
 * one active lesson and starts it; the lesson then moves a hand in a routine until
 * `_tutorialRunning` drops. Ending a lesson calls back to the service, hides the tutorial screen
 * and marks the lesson as viewed in the player's records. The held ability lesson first uses
 * ScreenTutorialViewModel, which resizes and moves a mask over the target, to point out the bomb
 * button. Services, view stack and records are looked up at each use and may be absent, so the
 * lookups return null and callers test for it.
 */
#include "shell/ui/Tutorials.h"

#include <cmath>
#include <limits>

#include "combat/AimingGuide.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EaseNames.h"
#include "foundation/Service.h"
#include "shell/camera/MainCameraController.h"
#include "shell/ui/CanvasPositioning.h"
#include "shell/ui/UIPlayerRecords.h"
#include "shell/ui/UIService.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

namespace {
ClientServerShared::PlayerGeneralData* GeneralData() {
  auto* records = Service<UIPlayerRecords>::Get();
  return records ? records->GeneralData() : nullptr;
}

Quenzo::ViewStack* MainViewStack() {
  auto* ui = Service<UIService>::Get();
  return ui ? ui->ViewStack() : nullptr;
}

Character* PlayerCharacter() {
  auto* player = Service<PlayerController>::Get();
  return player ? player->Character() : nullptr;
}

engine::Camera* GameplayCamera() {
  // The controller's camera comes first; the engine's main camera stands in when the service or
  // its camera is missing.
  if (auto* controller = Service<MainCameraController>::Get())
    if (controller->Camera()) return controller->Camera();
  return engine::Camera::main();
}
}  // namespace

// ---------------------------------------------------------------- hand and joystick lesson

engine::Vector2 AimingTutorialUI::HandPositionScreenSpace() const {
  return _handRectTransform ? _handRectTransform->anchoredPosition : engine::Vector2();
}

void AimingTutorialUI::AnimateHandUpdate() {
  if (!_handRectTransform || !_targetOne || !_targetTwo) return;
  // Maps the sine from -1..1 to 0..1: -1 gives 0 (target one), 0 gives 0.5 (midway) and 1 gives 1
  // (target two). At 1.5 radians per second a round trip takes about 4.2 s.
  const float t = engine::Mathf::Clamp01(std::sin(engine::Time::time() * 1.5f) * 0.5f + 0.5f);
  _handRectTransform->transform().SetPosition(engine::Lerp(_targetOne->position(), _targetTwo->position(), t));
}

void JoystickTutorialUI::Awake() { gameObject().SetActive(false); }

void JoystickTutorialUI::Show() {
  gameObject().SetActive(true);
  _showing = true;
}

void JoystickTutorialUI::Hide() {
  gameObject().SetActive(false);
  _showing = false;
  // The lesson counts as viewed when it is dismissed, not when it is shown.
  if (auto* general = GeneralData()) general->JoystickTutorialViewed = true;
}

void JoystickTutorialUI::Update() {
  if (_showing && (engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0))) Hide();
}

// ---------------------------------------------------------------- battle lessons

void Tutorial::StartTutorial(Callback endTutorialCallback) {
  _endTutorialCallback = std::move(endTutorialCallback);
  _tutorialRunning = true;
}

void Tutorial::EndTutorial() {
  if (_endTutorialCallback) {
    // Runs a copy, so the function stays alive even if the callback starts the lesson again and so
    // replaces the member.
    Callback run = _endTutorialCallback;
    run();
  }
  _tutorialRunning = false;
}

TutorialViewModel* Tutorial::Screen() const {
  // More than a lookup: each call also pushes the screen to the top of the stack. The EndTutorial
  // overrides therefore use HasViewModel and GetViewModel instead.
  Quenzo::ViewStack* stack = MainViewStack();
  return stack ? stack->GetViewModelAndPushToTop<TutorialViewModel>() : nullptr;
}

engine::Routine Tutorial::HandRoutine() {
  while (true) {
    if (!_tutorialRunning) {
      if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(false);
      EndTutorial();  // once more: its steps, the end callback included, repeat
      co_return;
    }
    if (_aimingTutorialUI) _aimingTutorialUI->AnimateHandUpdate();
    co_await engine::NextFrame();
  }
}

engine::Vector3 Tutorial::GetAimDirection() const {
  Character* character = PlayerCharacter();
  engine::Camera* camera = GameplayCamera();
  if (!character || !camera || !_aimingTutorialUI || !_aimingTutorialUI->HandRectTransform()) return {};
  // The hand is a screen-space object, so its pivot is turned into a camera ray and the ray is met
  // with the ground to get a point in the world.
  const engine::Vector2 screen = PivotScreenPoint(*_aimingTutorialUI->HandRectTransform());
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  // The ground: the level's floor under the character.
  const engine::Vector3 from = character->transform().position();
  const engine::Plane ground(engine::Vector3::up, from);
  engine::Vector3 groundPoint;
  const float denom = engine::Dot(ray.direction, ground.normal);
  // A ray almost parallel to the ground would divide by nearly zero. For a direction of length 1
  // the tolerance is 1e-6; the epsilon term, about 9.5e-7, takes over for shorter ones.
  const float tolerance = std::max(1e-6f * ray.direction.Magnitude(), 8 * std::numeric_limits<float>::epsilon());
  if (std::abs(denom) > tolerance) {
    // Distance along the ray: an origin 10 above the ground looking straight down has denom -1, so
    // t = -10 / -1 = 10. A negative t lies behind the origin and is not used.
    const float t = -ground.GetDistanceToPoint(ray.origin) / denom;
    if (t >= 0) groundPoint = ray.GetPoint(t);
  }
  const engine::Vector3 d = groundPoint - from;
  // When the point falls on the character there is no direction to normalize.
  return d.Magnitude() < 1e-5f ? engine::Vector3() : d.Normalized();
}

void AimingTutorial::StartTutorial(Callback endTutorialCallback) {
  // The base call must come first: it sets the flag that HandRoutine tests on its first pass, and
  // a false flag there would end the lesson at once.
  Tutorial::StartTutorial(std::move(endTutorialCallback));
  TutorialViewModel* screen = Screen();
  if (!screen) return;
  screen->Show();
  _aimingTutorialUI = screen->AimingTutorialUI();
  if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(true);
  StartRoutine(HandRoutine());
}

void AimingTutorial::EndTutorial() {
  Tutorial::EndTutorial();
  if (Quenzo::ViewStack* stack = MainViewStack())
    if (stack->HasViewModel<TutorialViewModel>())
      static_cast<ViewModel*>(stack->GetViewModel<TutorialViewModel>())->Hide();
  if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(false);
  if (auto* general = GeneralData()) general->AimingTutorialViewed = true;
}

void HeldAbilityTutorial::StartTutorial(Callback endTutorialCallback) {
  Tutorial::StartTutorial(std::move(endTutorialCallback));
  // The hand is only fetched here; HeldAbilityRoutine activates it once the player is aiming.
  if (TutorialViewModel* screen = Screen()) _aimingTutorialUI = screen->AimingTutorialUI();
  StartRoutine(HeldAbilityRoutine());
}

void HeldAbilityTutorial::EndTutorial() {
  Tutorial::EndTutorial();
  if (Quenzo::ViewStack* stack = MainViewStack())
    if (stack->HasViewModel<TutorialViewModel>())
      static_cast<ViewModel*>(stack->GetViewModel<TutorialViewModel>())->Hide();
  if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(false);
  if (auto* general = GeneralData()) general->HeldAbilityTutorialViewed = true;
}

engine::Routine HeldAbilityTutorial::HeldAbilityRoutine() {
  // The routine has three stages: highlight the bomb button, wait until the player aims the held
  // ability, then replace the highlight with the moving hand until the lesson ends.
  auto* bar = Service<BattleBarTutorialTarget>::Get();
  engine::RectTransform* bomb = nullptr;
  // There is no break, so if several buttons carry the id the last one is used.
  if (bar)
    for (const auto& button : bar->AbilityButtons())
      if (button.abilityUniqueId == Character::cBombAbilityID) bomb = button.rect;
  if (!bomb) {
    engine::Log::Error("Unable to start held ability tutorial, button is null");
    co_return;
  }
  // The highlight measures where the button is on screen, so the bar is scrolled to its default
  // position beforehand.
  bar->SetBattleBarToDefaultScrollPosition();
  Quenzo::ViewStack* stack = MainViewStack();
  ScreenTutorialViewModel* highlight = stack ? stack->GetViewModelAndPushToTop<ScreenTutorialViewModel>() : nullptr;
  engine::RoutineHandle highlighting;
  if (highlight)
    highlighting = StartRoutine(highlight->TransitionInScreenSpaceTarget(bomb, 0.75f, 0, 0, nullptr, true));
  // The character is looked up again on each check, because it may be null or change during the
  // wait.
  co_await engine::WaitUntil([] {
    Character* character = PlayerCharacter();
    return character && character->AimingGuide() &&
           character->AimingGuide()->CurrentAimingMode() == AimingGuide::AimingMode::HeldAbility;
  });
  // The highlight may still be closing in; stopping its routine keeps it from showing the pointer
  // after the transition out has begun.
  StopRoutine(highlighting);
  if (stack)
    if (auto* again = stack->GetViewModelAndPushToTop<ScreenTutorialViewModel>()) StartRoutine(again->TransitionOut());
  if (TutorialViewModel* screen = Screen()) screen->Show();
  if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(true);
  if (!OnHandShown.Empty()) OnHandShown.Invoke();
  co_await HandRoutine();
}

// ---------------------------------------------------------------- service

TutorialService::~TutorialService() { Service<TutorialService>::Unregister(this, true); }

void TutorialService::Awake() { Service<TutorialService>::Register(this); }

void TutorialService::OnDestroy() { Service<TutorialService>::Unregister(this, true); }

void TutorialService::Start(Tutorial* tutorial) {
  // Set before the lesson starts, so that an end callback fired during the start clears it and is
  // not overwritten afterwards.
  _activeTutorial = tutorial;
  if (!tutorial) return;
  // The lesson keeps this callback and may outlive the service, hence the Ref.
  engine::Ref<TutorialService> self(this);
  tutorial->StartTutorial([self] {
    if (self) self->_activeTutorial = nullptr;
  });
}

void TutorialService::StartAimingTutorial() { Start(_aimingTutorial.Get()); }

void TutorialService::StartHeldAbilityTutorial() { Start(_heldAbilityTurotial.Get()); }

void TutorialService::EndActiveTutorial() {
  // The pointer is not cleared here; the lesson's end callback does that from within EndTutorial.
  if (_activeTutorial) _activeTutorial->EndTutorial();
}

TutorialType TutorialService::ActiveTutorialType() const {
  return _activeTutorial ? _activeTutorial->Type() : TutorialType::None;
}

// ---------------------------------------------------------------- screen highlight

void ScreenTutorialViewModel::Init() {
  if (_initialized) return;
  // Captured once, before a tween has touched the mask. A later reading could take the size of a
  // shrunken hole for the fully open one.
  if (engine::RectTransform* mask = Mask()) _initialMaskSize = mask->sizeDelta;
  _initialized = true;
}

engine::RectTransform* ScreenTutorialViewModel::Mask() const {
  return _maskImage ? _maskImage->GetComponent<engine::RectTransform>() : nullptr;
}

void ScreenTutorialViewModel::Hide() {
  // A transition out that is already running is left to finish instead of being started over.
  if (_transitionOutRoutine.IsRunning() || !gameObject().activeInHierarchy()) return;
  _transitionOutRoutine = StartRoutine(TransitionOut());
}

engine::Routine ScreenTutorialViewModel::TransitionInScreenSpaceTarget(
    engine::RectTransform* screenSpaceTarget, float delay, float additionalYPadding, float additionalXPadding,
    std::function<void(engine::RectTransform*)> onInPosition, bool showPointerWhenInPosition) {
  ViewModel::Show();
  Init();
  engine::RectTransform* mask = Mask();
  if (mask) UiTweens::Kill(*mask);
  if (_pointerCanvasGroup) {
    UiTweens::Kill(*_pointerCanvasGroup);
    _pointerCanvasGroup->gameObject().SetActive(false);
  }
  // The view is already shown by now, but without a mask, parent or target the routine ends and
  // onInPosition is not called.
  if (!mask || !_transitionParent || !screenSpaceTarget) co_return;
  const GameConfig* game = ConfigFinder::Game();
  const engine::Ease circleEase =
      game ? EaseFromName(game->CircleTransitionEaseType, engine::Ease::OutQuart) : engine::Ease::OutQuart;
  // The delay is not idle: the mask returns to its initial size during it, so a hole left around
  // an earlier target opens before closing in on the new one.
  if (delay > 0) {
    UiTweens::SizeDelta(*mask, _initialMaskSize, delay).SetEase(circleEase);
    co_await engine::WaitForSeconds(delay);
  }
  engine::Ref<engine::RectTransform> target(screenSpaceTarget);
  engine::Ref<engine::RectTransform> parent = _transitionParent;
  engine::Ref<engine::RectTransform> maskRef(mask);
  // Goes from the target's pivot to a screen point and on to the parent's local space. It is
  // evaluated anew at each call, which lets the mask follow movement.
  auto targetLocal = [target, parent] {
    return target && parent ? ScreenPointToLocalPointInRectangle(*parent, PivotScreenPoint(*target))
                            : engine::Vector2();
  };
  UiTweens::AnchorPos(*mask, targetLocal(), 0.5f);
  const float padding = game ? game->PaddingAroundScreenTarget : 5.0f;
  // Passed to the tween as its duration, so a larger value makes the transition slower.
  const float speed = game ? game->ScreenTutorialTransitionSpeed : 1.0f;
  const engine::Ease ease =
      game ? EaseFromName(game->ScreenTutorialTransitionEaseType, engine::Ease::OutQuart) : engine::Ease::OutQuart;
  // The hole is the target's size plus padding: a 100 by 40 button with the fallback padding of 5
  // and no extras gives 105 by 45.
  const engine::Rect targetRect = screenSpaceTarget->rect();
  engine::Tween grow =
      UiTweens::SizeDelta(
          *mask, {targetRect.width + padding + additionalXPadding, targetRect.height + padding + additionalYPadding},
          speed)
          .SetEase(ease)
          .OnUpdate([maskRef, targetLocal] {
            // The hole follows a target that moves.
            if (maskRef) UiTweens::AnchorPos(*maskRef, targetLocal(), 0.5f);
          });
  co_await grow.WaitForCompletion();
  if (showPointerWhenInPosition && _pointerRectTransform && _pointerCanvasGroup) {
    // The pointer stands one target height above the mask's anchored position: y 200 and a height
    // of 40 give 240.
    _pointerRectTransform->anchoredPosition = {mask->anchoredPosition.x, mask->anchoredPosition.y + targetRect.height};
    _pointerCanvasGroup->gameObject().SetActive(true);
    _pointerCanvasGroup->alpha = 0;
    UiTweens::Fade(*_pointerCanvasGroup, 1, 0.4f);
  }
  if (onInPosition) onInPosition(screenSpaceTarget);
}

engine::Routine ScreenTutorialViewModel::TransitionOut() {
  Init();
  engine::RectTransform* mask = Mask();
  if (_pointerCanvasGroup) {
    UiTweens::Kill(*_pointerCanvasGroup);
    engine::Ref<engine::CanvasGroup> pointer = _pointerCanvasGroup;
    UiTweens::Fade(*_pointerCanvasGroup, 0, 0.4f).OnComplete([pointer] {
      if (pointer) pointer->gameObject().SetActive(false);
    });
  }
  if (mask) {
    // Also ends a growth still in progress, whose OnUpdate would otherwise go on moving the hole.
    UiTweens::Kill(*mask);
    const GameConfig* game = ConfigFinder::Game();
    engine::Tween open = UiTweens::SizeDelta(*mask, _initialMaskSize, game ? game->CircleTransitionSpeed : 1.0f)
                             .SetEase(game ? EaseFromName(game->CircleTransitionEaseType, engine::Ease::OutQuart)
                                           : engine::Ease::OutQuart);
    co_await open.WaitForCompletion();
  }
  // Comes after the wait, since hiding the view earlier would cut off the opening mask.
  ViewModel::Hide();
  // Hide refuses to start while this handle is running, so it is cleared for the next showing.
  _transitionOutRoutine.Reset();
}

// ---------------------------------------------------------------- level pointers

void MoveHand::Update() {
  auto* rect = GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!rect || !parent) return;
  // Swings half the parent's width to each side: a parent 400 wide gives x from -200 to 200. The
  // width is read every frame, so a resized parent is followed, and doubling `_speed` halves the
  // period.
  rect->anchoredPosition = {parent->rect().width * std::sin(engine::Time::time() * _speed) * 0.5f, 0};
}

}  // namespace Quenzo
