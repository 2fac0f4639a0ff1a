#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/BattleTutorials.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Quenzo {

class Character;

// The hand that swings between two markers to show how to aim. The markers are siblings of
// the hand under one parent.
class AimingTutorialUI : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<engine::RectTransform> _handRectTransform;
  engine::Ref<engine::RectTransform> _targetOne;
  engine::Ref<engine::RectTransform> _targetTwo;

  engine::RectTransform* HandRectTransform() const { return _handRectTransform.Get(); }
  engine::Vector2 HandPositionScreenSpace() const;
  // Swings about every 4.19 s (2 pi / 1.5) in game time.
  void AnimateHandUpdate();
};

// The overlay showing how to move with the joystick; the first touch closes it.
class JoystickTutorialUI : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void Show();
  void Hide();
  bool Showing() const { return _showing; }

 private:
  bool _showing = false;
};

class TutorialViewModel : public ViewModel {
 public:
  // Set on the object template.
  engine::Ref<Quenzo::AimingTutorialUI> _aimingTutorialUI;
  engine::Ref<Quenzo::JoystickTutorialUI> _joystickTutorialUI;
  Quenzo::AimingTutorialUI* AimingTutorialUI() const { return _aimingTutorialUI.Get(); }
  Quenzo::JoystickTutorialUI* JoystickTutorialUI() const { return _joystickTutorialUI.Get(); }
};

// The ability buttons of the battle bar as the held-ability lesson needs them; the battle
// screens implement it and register as `Service<BattleBarTutorialTarget>`.
class BattleBarTutorialTarget {
 public:
  virtual ~BattleBarTutorialTarget() = default;
  struct AbilityButton {
    std::string abilityUniqueId;
    engine::RectTransform* rect = nullptr;
  };
  virtual std::vector<AbilityButton> AbilityButtons() const = 0;
  virtual void SetBattleBarToDefaultScrollPosition() = 0;
};

// Base of the two battle lessons.
class Tutorial : public engine::Component {
 public:
  using Callback = std::function<void()>;
  TutorialType _type = TutorialType::None;  // set on the object template

  virtual void StartTutorial(Callback endTutorialCallback);
  virtual void EndTutorial();
  TutorialType Type() const { return _type; }
  bool TutorialRunning() const { return _tutorialRunning; }
  // On the ground, from the character towards where the hand points; zero when the hand's
  // ray meets no ground in front of the camera.
  engine::Vector3 GetAimDirection() const;
  // Where a ray meets the ground in front of its origin; none when it runs parallel to the
  // ground or meets it behind.
  static std::optional<engine::Vector3> GroundPoint(const engine::Ray& ray, const engine::Plane& ground);

 protected:
  engine::Routine HandRoutine();
  TutorialViewModel* Screen() const;
  // Hides the lesson's screen and hand, unless another lesson has them now.
  void HideLessonScreen();
  bool _tutorialRunning = false;
  Callback _endTutorialCallback;
  engine::Ref<Quenzo::AimingTutorialUI> _aimingTutorialUI;
  engine::RoutineHandle _routine;
};

class AimingTutorial : public Tutorial {
 public:
  void StartTutorial(Callback endTutorialCallback) override;
  void EndTutorial() override;
};

class HeldAbilityTutorial : public Tutorial {
 public:
  void StartTutorial(Callback endTutorialCallback) override;
  void EndTutorial() override;
  // The bomb is held and the hand shows.
  bool HandShown() const { return _handShown; }

 private:
  engine::Routine HeldAbilityRoutine();
  engine::RoutineHandle _highlighting;
  bool _handShown = false;
};

// Owns the two battle lessons and knows the one that is active.
class TutorialService : public engine::Component, public BattleTutorials {
 public:
  static constexpr const char* cFirstQuestID = "quest-1";

  // Set in the scene.
  engine::Ref<Quenzo::AimingTutorial> _aimingTutorial;
  engine::Ref<Quenzo::HeldAbilityTutorial> _heldAbilityTurotial;

  ~TutorialService() override;
  void Awake() override;
  void OnDestroy() override;

  void StartAimingTutorial();
  void StartHeldAbilityTutorial();
  void EndActiveTutorial() override;
  TutorialType ActiveTutorialType() const override;
  Tutorial* ActiveTutorial() const { return _activeTutorial.Get(); }
  Quenzo::AimingTutorial* AimingTutorial() const { return _aimingTutorial.Get(); }
  Quenzo::HeldAbilityTutorial* HeldAbilityTutorial() const { return _heldAbilityTurotial.Get(); }

  // The aiming lesson in the first battle of the first quest, the held-ability lesson once a
  // bomb is owned; each until its viewed flag is set.
  void CharacterEnteredAimingAtTrigger(Character& character) override;
  engine::Vector3 ActiveAimDirection() const override;

 private:
  void Start(Tutorial* tutorial);
  void Unregister();
  engine::Ref<Tutorial> _activeTutorial;
  // Counts the starts, so that the end of an earlier one never clears a later one.
  unsigned _starts = 0;
};

// A darkened screen with a hole around one widget and a pointer above it.
class ScreenTutorialViewModel : public ViewModel {
 public:
  // Set on the object template.
  engine::Ref<engine::RectTransform> _transitionParent;
  engine::Ref<engine::Image> _maskImage;
  engine::Ref<engine::RectTransform> _pointerRectTransform;
  engine::Ref<engine::CanvasGroup> _pointerCanvasGroup;

  void Awake() override { Init(); }
  // Starts the closing routine unless one runs.
  void Hide() override;
  // `onInPosition` gets the target once the hole is around it.
  engine::Routine TransitionInScreenSpaceTarget(engine::RectTransform* screenSpaceTarget, float delay,
                                                float additionalYPadding, float additionalXPadding,
                                                std::function<void(engine::RectTransform*)> onInPosition,
                                                bool showPointerWhenInPosition);
  engine::Routine TransitionOut();

 private:
  void Init();
  engine::RectTransform* Mask() const;
  engine::Vector2 _initialMaskSize;
  bool _initialized = false;
  engine::RoutineHandle _transitionOutRoutine;
};

// The battle screen shows the joystick lesson while run mode is on, no quest is complete and
// the lesson was not seen; true when it showed it.
bool ShowJoystickTutorialIfDue();

class MoveHand : public engine::Component {
 public:
  float _speed = 1;
  void Update() override;
};

}  // namespace Quenzo
