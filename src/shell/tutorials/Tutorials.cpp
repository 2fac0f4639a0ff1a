/*
 * Runs the first-time lessons and marks them as seen in the player's general save record. A battle
 * trigger reaches TutorialService, which checks flags and progress, ends a lesson still running
 * and starts the due one with a callback that clears the active lesson. The lesson moves the hand
 * of a shared screen from a routine, and the aim direction is read back from the ground point
 * under that hand. The held-ability lesson first darkens the screen around the bomb's button
 * through ScreenTutorialViewModel. The joystick lesson stands apart: ShowJoystickTutorialIfDue
 * opens it and the next input closes it.
 */
#include "shell/tutorials/Tutorials.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>

#include "combat/AimingGuide.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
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
#include "loadout/CharacterAbilities.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/camera/MainCameraController.h"
#include "shell/ui/CanvasPositioning.h"
#include "shell/ui/UIService.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

namespace {
// The general save record of the loaded player; null before one is loaded.
ClientServerShared::PlayerGeneralData* TutorialGeneralData() {
  auto* loading = Service<LoadingController>::Get();
  auto* playerData = loading ? loading->PlayerData() : nullptr;
  return playerData ? playerData->PlayerGeneralData().get() : nullptr;
}

// A lesson seen stays seen: a quit before the next checkpoint must not bring it back.
void MarkViewed(bool ClientServerShared::PlayerGeneralData::*viewed) {
  auto* loading = Service<LoadingController>::Get();
  auto* playerData = loading ? loading->PlayerData() : nullptr;
  // A flag already set is not saved again. This matters because a lesson's EndTutorial can run
  // twice for one start.
  if (!playerData || !playerData->PlayerGeneralData() || playerData->PlayerGeneralData().get()->*viewed) return;
  playerData->SaveGeneralMark([viewed](ClientServerShared::PlayerGeneralData& general) { general.*viewed = true; });
}

Quenzo::ViewStack* MainViewStack() {
  auto* ui = Service<UIService>::Get();
  return ui ? ui->ViewStack() : nullptr;
}

// The ground of the level being played; the floor at height 0 without one.
engine::Plane GroundPlane() {
  auto* levels = Service<LevelController>::Get();
  if (PlayedLevel* played = levels ? levels->ActiveLevel() : nullptr) return played->GroundPlane();
  return engine::Plane(engine::Vector3::up, engine::Vector3::zero);
}

const char* LessonName(TutorialType type) {
  return type == TutorialType::Aiming ? "Aiming" : type == TutorialType::HeldAbility ? "Held ability" : "No";
}

// Prefers the camera controller's camera and falls back on the engine's main one when there is no
// controller or it has no camera.
engine::Camera* TutorialCamera() {
  if (auto* controller = Service<MainCameraController>::Get())
    if (controller->Camera()) return controller->Camera();
  return engine::Camera::main();
}
}  // namespace

// ---------------------------------------------------------------- hand and joystick lesson

engine::Vector2 AimingTutorialUI::HandPositionScreenSpace() const {
  // Despite the name this is the anchored position, relative to the hand's anchor in its parent.
  // GetAimDirection needs a real screen point and gets it from PivotScreenPoint instead.
  return _handRectTransform ? _handRectTransform->anchoredPosition : engine::Vector2();
}

void AimingTutorialUI::AnimateHandUpdate() {
  if (!_handRectTransform || !_targetOne || !_targetTwo) return;
  // Maps the sine from -1..1 to 0..1 as the blend between the markers. With markers at x -260 and
  // 260, time 0 gives t = 0.5 and x = 0; about 1.05 s later the sine is 1 and the hand stands on
  // the second marker at 260.
  const float t = engine::Mathf::Clamp01(std::sin(engine::Time::time() * 1.5f) * 0.5f + 0.5f);
  const engine::Vector2 a = _targetOne->anchoredPosition, b = _targetTwo->anchoredPosition;
  _handRectTransform->anchoredPosition = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void JoystickTutorialUI::Awake() { gameObject().SetActive(false); }

void JoystickTutorialUI::Show() {
  gameObject().SetActive(true);
  _showing = true;
}

void JoystickTutorialUI::Hide() {
  gameObject().SetActive(false);
  _showing = false;
  // Only closing the overlay marks it as seen; if it was shown but never closed, it is still due
  // next time.
  MarkViewed(&ClientServerShared::PlayerGeneralData::JoystickTutorialViewed);
}

void JoystickTutorialUI::Update() {
  if (_showing && (engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0))) Hide();
}

bool ShowJoystickTutorialIfDue() {
  const GameConfig* game = ConfigFinder::Game();
  auto* general = TutorialGeneralData();
  auto* service = Service<ProgressionService>::Get();
  auto* quests = service ? service->QuestProgression() : nullptr;
  // A missing save record or quest progress means the lesson is not due, while a missing game
  // config does not hold it back.
  if (!general || general->JoystickTutorialViewed || (game && game->NoRunMode()) || !quests ||
      quests->FurthestQuestCompleteNumber() > 0)
    return false;
  Quenzo::ViewStack* stack = MainViewStack();
  TutorialViewModel* screen = stack && stack->HasViewModel<TutorialViewModel>()
                                  ? stack->GetViewModelAndPushToTop<TutorialViewModel>()
                                  : nullptr;
  if (!screen || !screen->JoystickTutorialUI()) return false;
  // The screen comes first and the overlay second. The overlay's Awake switches its object off, so
  // an Awake that ran after the overlay's Show would hide it again.
  screen->Show();
  screen->JoystickTutorialUI()->Show();
  return true;
}

// ---------------------------------------------------------------- battle lessons

void Tutorial::StartTutorial(Callback endTutorialCallback) {
  _endTutorialCallback = std::move(endTutorialCallback);
  _tutorialRunning = true;
}

void Tutorial::EndTutorial() {
  if (_endTutorialCallback) {
    // The copy keeps the callable alive while it runs, even if the member is assigned meanwhile.
    // The member is not cleared, so a second end calls it again and the callback itself must cope
    // with repeats. TutorialRunning is still true during the call.
    Callback run = _endTutorialCallback;
    run();
  }
  _tutorialRunning = false;
}

TutorialViewModel* Tutorial::Screen() const {
  Quenzo::ViewStack* stack = MainViewStack();
  // Besides looking the screen up, this moves it to the top of the stack, so call it only to show
  // a lesson.
  return stack ? stack->GetViewModelAndPushToTop<TutorialViewModel>() : nullptr;
}

void Tutorial::HideLessonScreen() {
  auto* service = Service<TutorialService>::Get();
  Tutorial* active = service ? service->ActiveTutorial() : nullptr;
  // The two lessons share the screen and its hand: one started since keeps them.
  if (active && active != this && active->TutorialRunning()) return;
  // Uses the plain getter, not Screen(), so that hiding does not bring the screen to the top.
  if (Quenzo::ViewStack* stack = MainViewStack())
    if (stack->HasViewModel<TutorialViewModel>())
      static_cast<ViewModel*>(stack->GetViewModel<TutorialViewModel>())->Hide();
  if (_aimingTutorialUI) _aimingTutorialUI->gameObject().SetActive(false);
}

// Has no time limit: it moves the hand once a frame until EndTutorial clears the running flag,
// which it notices on its next pass.
engine::Routine Tutorial::HandRoutine() {
  while (true) {
    if (!_tutorialRunning) {
      EndTutorial();  // once more: its steps repeat; the service hears the first end only
      co_return;
    }
    if (_aimingTutorialUI) _aimingTutorialUI->AnimateHandUpdate();
    co_await engine::NextFrame();
  }
}

std::optional<engine::Vector3> Tutorial::GroundPoint(const engine::Ray& ray, const engine::Plane& ground) {
  const float denom = engine::Dot(ray.direction, ground.normal);
  // The dot product shrinks with the direction's length, so the limit for "parallel" scales with
  // it, down to a floor of 8 float epsilons (about 9.5e-7). For a direction of length 1 the limit
  // is 1e-6.
  const float tolerance = std::max(1e-6f * ray.direction.Magnitude(), 8 * std::numeric_limits<float>::epsilon());
  if (std::abs(denom) <= tolerance) return std::nullopt;
  // Distance along the ray to the plane. From 10 above the ground with a unit direction that falls
  // 0.5 per unit, denom is -0.5 and t = -10 / -0.5 = 20. With a direction that rises 0.5, t is
  // -20: the plane lies behind and there is no point.
  const float t = -ground.GetDistanceToPoint(ray.origin) / denom;
  if (t < 0) return std::nullopt;
  return ray.GetPoint(t);
}

engine::Vector3 Tutorial::GetAimDirection() const {
  Character* character = PlayerCharacter();
  engine::Camera* camera = TutorialCamera();
  if (!character || !camera || !_aimingTutorialUI || !_aimingTutorialUI->HandRectTransform()) return {};
  // The hand's pivot is the point that aims, so the pivot set when the hand is built decides where
  // the lesson points.
  const engine::Vector2 screen = PivotScreenPoint(*_aimingTutorialUI->HandRectTransform());
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  // A hand over no ground points nowhere (not at the world's origin).
  const std::optional<engine::Vector3> ground = GroundPoint(ray, GroundPlane());
  if (!ground) return {};
  engine::Vector3 d = *ground - character->transform().position();
  // Height is dropped so that the aim stays level. A character at (3, 1, 1) and a ground point at
  // (3, 0, 5) give (0, 0, 4), returned as (0, 0, 1). A hand practically on the character gives
  // zero, since so short a vector has no usable direction.
  d.y = 0;
  return d.Magnitude() < 1e-5f ? engine::Vector3() : d.Normalized();
}

void AimingTutorial::StartTutorial(Callback endTutorialCallback) {
  Tutorial::StartTutorial(std::move(endTutorialCallback));
  // A routine left from an earlier run would see the running flag set again and carry on beside
  // the new one, so it is stopped first.
  StopRoutine(_routine);
  TutorialViewModel* screen = Screen();
  // Without a screen the lesson still counts as running and can be ended, but no routine is
  // started.
  if (!screen) return;
  screen->Show();
  _aimingTutorialUI = screen->AimingTutorialUI();
  if (_aimingTutorialUI) {
    _aimingTutorialUI->gameObject().SetActive(true);
    // Places the hand at once, so that its first frame already fits the swing.
    _aimingTutorialUI->AnimateHandUpdate();
  }
  _routine = StartRoutine(HandRoutine());
}

void AimingTutorial::EndTutorial() {
  // The base call goes first: its callback lets the service clear the active lesson before
  // HideLessonScreen asks which one that is.
  Tutorial::EndTutorial();
  HideLessonScreen();
  MarkViewed(&ClientServerShared::PlayerGeneralData::AimingTutorialViewed);
}

void HeldAbilityTutorial::StartTutorial(Callback endTutorialCallback) {
  Tutorial::StartTutorial(std::move(endTutorialCallback));
  StopRoutine(_routine);
  _handShown = false;
  // Only fetches the hand. The screen is not shown until the bomb is held, because the highlight
  // comes first.
  if (TutorialViewModel* screen = Screen()) _aimingTutorialUI = screen->AimingTutorialUI();
  _routine = StartRoutine(HeldAbilityRoutine());
}

void HeldAbilityTutorial::EndTutorial() {
  Tutorial::EndTutorial();
  // Ended before the bomb was held: the highlight goes too.
  if (_highlighting.IsRunning()) {
    StopRoutine(_highlighting);
    if (Quenzo::ViewStack* stack = MainViewStack())
      if (stack->HasViewModel<ScreenTutorialViewModel>()) stack->GetViewModel<ScreenTutorialViewModel>()->Hide();
  }
  HideLessonScreen();
  MarkViewed(&ClientServerShared::PlayerGeneralData::HeldAbilityTutorialViewed);
}

engine::Routine HeldAbilityTutorial::HeldAbilityRoutine() {
  auto* bar = Service<BattleBarTutorialTarget>::Get();
  engine::RectTransform* bomb = nullptr;
  if (bar)
    for (const auto& button : bar->AbilityButtons())
      if (button.abilityUniqueId == Character::cBombAbilityID) bomb = button.rect;
  if (!bomb) {
    engine::Log::Error("Unable to start held ability tutorial, button is null");
    co_return;
  }
  // A bomb button is found only through the bar, so the bar needs no check of its own here. The
  // bar is scrolled back before the highlight measures where the button is.
  bar->SetBattleBarToDefaultScrollPosition();
  Quenzo::ViewStack* stack = MainViewStack();
  ScreenTutorialViewModel* highlight = stack ? stack->GetViewModelAndPushToTop<ScreenTutorialViewModel>() : nullptr;
  if (highlight)
    _highlighting = StartRoutine(highlight->TransitionInScreenSpaceTarget(bomb, 0.75f, 0, 0, nullptr, true));
  // The wait ends in two ways: the lesson was ended, or the player's guide entered held-ability
  // aiming. The check after it tells them apart and leaves at once for an ended lesson, so the
  // hand is not shown for it.
  co_await engine::WaitUntil([this] {
    if (!_tutorialRunning) return true;
    Character* character = PlayerCharacter();
    return character && character->AimingGuide() &&
           character->AimingGuide()->CurrentAimingMode() == AimingGuide::AimingMode::HeldAbility;
  });
  if (!_tutorialRunning) co_return;
  // Stops a highlight still on its way in; otherwise it could go on to show its pointer while the
  // screen closes. The stack is then looked up afresh, since frames have passed during the wait.
  StopRoutine(_highlighting);
  if ((stack = MainViewStack()))
    if (auto* again = stack->GetViewModelAndPushToTop<ScreenTutorialViewModel>()) again->Hide();
  if (TutorialViewModel* screen = Screen()) {
    screen->Show();
    _aimingTutorialUI = screen->AimingTutorialUI();
  }
  if (_aimingTutorialUI) {
    _aimingTutorialUI->gameObject().SetActive(true);
    _aimingTutorialUI->AnimateHandUpdate();
  }
  _handShown = true;
  // The touch that took the bomb is not an aim: the aim follows the hand again.
  if (auto* player = Service<PlayerController>::Get()) player->SetMadeFirstAimingTouch(false);
  // Awaited as part of this routine, so the lesson ends through the same loop as the aiming one.
  co_await HandRoutine();
}

// ---------------------------------------------------------------- service

TutorialService::~TutorialService() { Unregister(); }

// Registered under two types: the shell asks for TutorialService, while battle code can reach the
// same object through the BattleTutorials interface.
void TutorialService::Awake() {
  Service<TutorialService>::Register(this);
  Service<BattleTutorials>::Register(this);
}

void TutorialService::OnDestroy() { Unregister(); }

// Only while it is the one registered: a service built since stays.
void TutorialService::Unregister() {
  Service<TutorialService>::Unregister(this);
  Service<BattleTutorials>::Unregister(this);
}

void TutorialService::Start(Tutorial* tutorial) {
  if (!tutorial) return;
  // A lesson running still would keep its hand with nothing left to end it.
  if (Tutorial* running = _activeTutorial.Get(); running && running->TutorialRunning()) running->EndTutorial();
  // Set before the lesson starts, because the callback clears it; setting it afterwards could undo
  // that.
  _activeTutorial = tutorial;
  // The callback keeps this number. An end that belongs to start 1 and arrives when the counter is
  // at 2 is ignored.
  const unsigned start = ++_starts;
  engine::Log::Info(fmt::format("[TutorialService] {0} tutorial started", LessonName(tutorial->Type())));
  engine::Ref<TutorialService> self(this);
  const TutorialType type = tutorial->Type();
  // Shared, because EndTutorial runs a fresh copy of the callback each time. A flag stored in the
  // callback by value would not carry over from one copy to the next.
  auto reached = std::make_shared<bool>(false);
  tutorial->StartTutorial([self, start, type, reached] {
    // The lesson's routine ends it once more; that repeat, or the end of a lesson
    // replaced since, never clears the lesson started later.
    if (*reached || !self || self->_starts != start) return;
    *reached = true;
    self->_activeTutorial = nullptr;
    engine::Log::Info(fmt::format("[TutorialService] {0} tutorial ended", LessonName(type)));
  });
}

void TutorialService::StartAimingTutorial() { Start(_aimingTutorial.Get()); }

void TutorialService::StartHeldAbilityTutorial() { Start(_heldAbilityTurotial.Get()); }

void TutorialService::EndActiveTutorial() {
  if (_activeTutorial) _activeTutorial->EndTutorial();
}

TutorialType TutorialService::ActiveTutorialType() const {
  return _activeTutorial ? _activeTutorial->Type() : TutorialType::None;
}

engine::Vector3 TutorialService::ActiveAimDirection() const {
  Tutorial* active = _activeTutorial.Get();
  return active && active->TutorialRunning() ? active->GetAimDirection() : engine::Vector3();
}

void TutorialService::CharacterEnteredAimingAtTrigger(Character& character) {
  auto* general = TutorialGeneralData();
  if (!general) return;
  // The viewed flag is set when a lesson ends, not when it starts, so the check of the active type
  // is what stops a repeated trigger from restarting the lesson midway.
  if (!general->AimingTutorialViewed && ActiveTutorialType() != TutorialType::Aiming) {
    auto* service = Service<ProgressionService>::Get();
    auto* quests = service ? service->QuestProgression() : nullptr;
    QuestConfig* quest = quests ? quests->GetCurrentQuestConfig() : nullptr;
    auto* progress = quests ? quests->GetCurrentQuestProgression() : nullptr;
    if (quest && quest->ID == cFirstQuestID && progress && progress->CurrentBattle == 1) StartAimingTutorial();
  }
  // Checked independently of the aiming lesson. If both are due in one call, this one starts
  // second and Start ends the aiming lesson first.
  if (!general->HeldAbilityTutorialViewed && ActiveTutorialType() != TutorialType::HeldAbility) {
    auto* abilities = character.GetPart<CharacterAbilities>();
    auto* catalogue = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllAbilitiesConfig() : nullptr;
    auto bomb = catalogue ? catalogue->GetAbilityConfigFromID(Character::cBombAbilityID) : nullptr;
    if (abilities && bomb && abilities->GetCountOfAbilityOwned(bomb.get()) >= 1) StartHeldAbilityTutorial();
  }
}

// ---------------------------------------------------------------- screen highlight

void ScreenTutorialViewModel::Init() {
  // Called from Awake and from both transitions, but only the first call records the size.
  // Recording it later could take a half-closed hole for the open one.
  if (_initialized) return;
  if (engine::RectTransform* mask = Mask()) _initialMaskSize = mask->sizeDelta;
  _initialized = true;
}

engine::RectTransform* ScreenTutorialViewModel::Mask() const {
  return _maskImage ? _maskImage->GetComponent<engine::RectTransform>() : nullptr;
}

void ScreenTutorialViewModel::Hide() {
  // Ignored while a closing runs, so that its tweens are not restarted, and on an inactive object,
  // which has nothing to close.
  if (_transitionOutRoutine.IsRunning() || !gameObject().activeInHierarchy()) return;
  _transitionOutRoutine = StartRoutine(TransitionOut());
}

engine::Routine ScreenTutorialViewModel::TransitionInScreenSpaceTarget(
    engine::RectTransform* screenSpaceTarget, float delay, float additionalYPadding, float additionalXPadding,
    std::function<void(engine::RectTransform*)> onInPosition, bool showPointerWhenInPosition) {
  ViewModel::Show();
  Init();
  engine::RectTransform* mask = Mask();
  // Tweens left from an earlier transition would go on pulling at the same size and position, so
  // they are killed before new ones start.
  if (mask) UiTweens::Kill(*mask);
  if (_pointerCanvasGroup) {
    UiTweens::Kill(*_pointerCanvasGroup);
    _pointerCanvasGroup->gameObject().SetActive(false);
  }
  // With a part or the target missing the routine stops here: the screen has been shown, but the
  // hole does not move and onInPosition is not called.
  if (!mask || !_transitionParent || !screenSpaceTarget) co_return;
  const GameConfig* game = ConfigFinder::Game();
  const engine::Ease circleEase =
      game ? EaseFromName(game->CircleTransitionEaseType, engine::Ease::OutQuart) : engine::Ease::OutQuart;
  // The delay doubles as the time in which the hole returns to its open size. At 0 the hole closes
  // in from whatever size it has.
  if (delay > 0) {
    UiTweens::SizeDelta(*mask, _initialMaskSize, delay).SetEase(circleEase);
    co_await engine::WaitForSeconds(delay);
  }
  // The tween callbacks below run over many frames, so they hold references they can test instead
  // of raw pointers.
  engine::Ref<engine::RectTransform> target(screenSpaceTarget);
  engine::Ref<engine::RectTransform> parent = _transitionParent;
  engine::Ref<engine::RectTransform> maskRef(mask);
  auto targetLocal = [target, parent] {
    return target && parent ? ScreenPointToLocalPointInRectangle(*parent, PivotScreenPoint(*target))
                            : engine::Vector2();
  };
  UiTweens::AnchorPos(*mask, targetLocal(), 0.5f);
  const float padding = game ? game->PaddingAroundScreenTarget : 5.0f;
  // Passed as the tween's duration, so a larger value makes the hole close more slowly.
  const float speed = game ? game->ScreenTutorialTransitionSpeed : 1.0f;
  const engine::Ease ease =
      game ? EaseFromName(game->ScreenTutorialTransitionEaseType, engine::Ease::OutQuart) : engine::Ease::OutQuart;
  // The size is measured once: the hole follows a target that moves, but not one that changes
  // size.
  const engine::Rect targetRect = screenSpaceTarget->rect();
  // Padding is added once to each axis, not once per side. A target of 200 by 100 with padding 5
  // and no extras gets a hole of 205 by 105.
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
    // Raised from the hole's position by the full target height, not half of it. For a target 100
    // high with its pivot in the middle, the pointer's position is 50 above the top edge.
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
    // The pointer may still be fading in, and that tween would work against the fade-out. The fade
    // takes 0.4 s beside the opening of the hole and is not waited for.
    UiTweens::Kill(*_pointerCanvasGroup);
    engine::Ref<engine::CanvasGroup> pointer = _pointerCanvasGroup;
    UiTweens::Fade(*_pointerCanvasGroup, 0, 0.4f).OnComplete([pointer] {
      if (pointer) pointer->gameObject().SetActive(false);
    });
  }
  if (mask) {
    UiTweens::Kill(*mask);
    const GameConfig* game = ConfigFinder::Game();
    // The game config's speed is used as a duration here too, with 1 second when there is no
    // config.
    engine::Tween open = UiTweens::SizeDelta(*mask, _initialMaskSize, game ? game->CircleTransitionSpeed : 1.0f)
                             .SetEase(game ? EaseFromName(game->CircleTransitionEaseType, engine::Ease::OutQuart)
                                           : engine::Ease::OutQuart);
    co_await open.WaitForCompletion();
  }
  // The base hide comes last, so the screen stays up while the hole opens. The handle is then
  // reset so that a later Hide can start a new closing.
  ViewModel::Hide();
  _transitionOutRoutine.Reset();
}

// ---------------------------------------------------------------- level pointers

void MoveHand::Update() {
  auto* rect = GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!rect || !parent) return;
  // Swings half the parent's width to each side of the anchor. With a width of 240 and speed 2
  // that is 120 each way, once around in about 3.14 s (2 pi / 2).
  rect->anchoredPosition = {parent->rect().width * std::sin(engine::Time::time() * _speed) * 0.5f, 0};
}

}  // namespace Quenzo
