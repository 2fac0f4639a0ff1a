#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Quenzo {

// A full-screen cover that comes and goes over time.
class ScreenTransition : public engine::Component {
 public:
  virtual engine::Routine StartTransition(float time) = 0;
  virtual engine::Routine EndTransition(float time) = 0;
};

// A black or white image fading over the screen.
class ScreenTransitionFadeColor : public ScreenTransition {
 public:
  // Set on the object template.
  engine::Ref<engine::Image> _imageRect;

  engine::Routine StartTransition(float time) override;
  // The caller deactivates it afterwards.
  engine::Routine EndTransition(float time) override;
};

// The clouds shown when a quest begins.
class CloudTransition : public engine::Component {
 public:
  // Set on the object template.
  engine::Ref<engine::Animator> _animator;  // states "Enter" and "Exit"
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Show();
  // Lets the exit animation play for 2 s before fading out.
  void Hide();
};

enum class ScreenTransitionType { CloseToCentre = 0, FadeToBlack = 1 };

// Two halves meeting in the middle, or a fade to black.
class ScreenTransitionViewModel : public ViewModel {
 public:
  using Callback = std::function<void()>;

  // Set on the object template.
  engine::Ref<engine::GameObject> _closeToCentreParent;
  engine::Ref<engine::GameObject> _fadeToBlackParent;
  engine::Ref<engine::RectTransform> _topHalfTransitionRect;
  engine::Ref<engine::RectTransform> _bottomHalfTransitionRect;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::CanvasGroup> _fadeToBlackCanvasGroup;
  float _offScreenYPos = 1000;

  using ViewModel::Hide;
  using ViewModel::Show;
  void Show(ScreenTransitionType transitionType, float transitionTime, Callback onComplete, float delay);
  void Hide(ScreenTransitionType fromTransitionType, float transitionTime, float delay);
};

enum class TransitionType { BlackFade = 0, WhiteFade = 1, Cloud = 2 };

// The colour fades and the cloud, held by the UI service.
class UIScreenTransitions : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Set in the scene.
  engine::Ref<ScreenTransition> _blackScreenTransition;
  engine::Ref<ScreenTransition> _whiteScreenTransition;
  engine::Ref<engine::GameObject> _loadingInfoContainer;  // the loading tip box
  engine::Ref<CloudTransition> _cloudTransition;

  void Awake() override;
  // With Cloud the fade started last is used again; the cloud has its own calls.
  engine::Routine StartTransition(TransitionType type, float time, Callback onComplete);
  engine::Routine EndTransition(float time);
  void ShowCloudTransition();
  void HideCloudTransition();
  void SetLoadingScreenTextAndSpinnerActiveState(bool active);
  ScreenTransition* ActiveTransition() const { return _activeTransition.Get(); }

 private:
  engine::Ref<ScreenTransition> _activeTransition;
};

}  // namespace Quenzo
