#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Quenzo {

class ScreenTutorialViewModel;

enum class TutorialType { None = 0, Aiming = 1, HeldAbility = 2 };

// The hand that swings between two markers to show how to aim.
class AimingTutorialUI : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<engine::RectTransform> _handRectTransform;
  engine::Ref<engine::Transform> _targetOne;
  engine::Ref<engine::Transform> _targetTwo;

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
// bar implements it and registers as `Service<BattleBarTutorialTarget>`.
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
  // On the ground, from the character towards where the hand points; zero without one.
  engine::Vector3 GetAimDirection() const;

 protected:
  engine::Routine HandRoutine();
  TutorialViewModel* Screen() const;
  bool _tutorialRunning = false;
  Callback _endTutorialCallback;
  engine::Ref<Quenzo::AimingTutorialUI> _aimingTutorialUI;
};

class AimingTutorial : public Tutorial {
 public:
  void StartTutorial(Callback endTutorialCallback) override;
  void EndTutorial() override;
};

class HeldAbilityTutorial : public Tutorial {
 public:
  // The hand is shown once the bomb is held: the player controller clears its first-aiming
  // touch here, so that it aims along the hand again.
  engine::Event<> OnHandShown;
  void StartTutorial(Callback endTutorialCallback) override;
  void EndTutorial() override;

 private:
  engine::Routine HeldAbilityRoutine();
};

// Owns the two battle lessons and knows the one that is active.
class TutorialService : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<Quenzo::AimingTutorial> _aimingTutorial;
  engine::Ref<Quenzo::HeldAbilityTutorial> _heldAbilityTurotial;

  ~TutorialService() override;
  void Awake() override;
  void OnDestroy() override;

  void StartAimingTutorial();
  void StartHeldAbilityTutorial();
  // Callers check that one is active first.
  void EndActiveTutorial();
  TutorialType ActiveTutorialType() const;
  Tutorial* ActiveTutorial() const { return _activeTutorial.Get(); }
  Quenzo::AimingTutorial* AimingTutorial() const { return _aimingTutorial.Get(); }
  Quenzo::HeldAbilityTutorial* HeldAbilityTutorial() const { return _heldAbilityTurotial.Get(); }

 private:
  void Start(Tutorial* tutorial);
  engine::Ref<Tutorial> _activeTutorial;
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

class MoveHand : public engine::Component {
 public:
  float _speed = 1;
  void Update() override;
};

}  // namespace Quenzo
