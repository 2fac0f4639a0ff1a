#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "shell/ui/MainTabMenu.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class VirtualJoystick;
}  // namespace engine

namespace Quenzo {

namespace ClientServerShared {
class TDFeatureState;
}
class CircleScreenTransitionViewModel;
class GenericPopup;
class SkillConfig;
class UIScreenTransitions;
class UIService;
class ViewModel;
class ViewStack;

// Information popups about the game's content, on the generic popup.
class UIInfoScreens {
 public:
  void Init(UIService* uiService) { _uiService = uiService; }
  void ShopInfoForPowerup(const SkillConfig& skillConfig);

 private:
  UIService* _uiService = nullptr;
};

// The registered service of the UI, on the main canvas: the one way every other part
// reaches the screens, the message popups, the spinner, toasts and the home tabs' gating.
class UIService : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using FeatureState = std::shared_ptr<ClientServerShared::TDFeatureState>;

  // Set in the scene. Screens of other areas (currency display, hit numbers, ...) hold
  // themselves; the service reaches only what it drives.
  engine::Ref<Quenzo::ViewStack> _viewStack;
  engine::Ref<Quenzo::MainTabMenu> _mainTabMenu;
  engine::Ref<Quenzo::UIScreenTransitions> _uiScreenTransitions;
  engine::Ref<engine::VirtualJoystick> _joystick;
  engine::Ref<Quenzo::GenericPopup> _genericPopup;
  engine::TemplateRef _feedbackNotification;
  engine::Ref<engine::CanvasGroup> _loadingSpinnerCanvasGroup;

  engine::Event<bool> OnHide3DRenderingUIObjects;

  ~UIService() override;
  void Awake() override;
  void OnDestroy() override;

  Quenzo::ViewStack* ViewStack() const { return _viewStack.Get(); }
  Quenzo::MainTabMenu* MainTabMenu() const { return _mainTabMenu.Get(); }
  Quenzo::UIScreenTransitions* UIScreenTransitions() const { return _uiScreenTransitions.Get(); }
  Quenzo::UIInfoScreens& UIInfoScreens() { return _uiInfoScreens; }
  engine::VirtualJoystick* JoyStick() const { return _joystick.Get(); }
  Quenzo::GenericPopup* GenericPopup() const { return _genericPopup.Get(); }
  engine::Canvas* Canvas() const { return _canvas.Get(); }
  engine::RectTransform* CanvasRectTransform() const { return _canvasRectTransform.Get(); }
  bool AllowMenuControl() const { return _allowMenuControl; }
  float UIScale() const;
  float ScaleFactor() const;

  void ShowSpinner();
  void HideSpinner();
  void ShowErrorPopup(const std::string& titleText, const std::string& bodyText);
  // One of the two callbacks runs after the popup has hidden.
  void ShowConfirmationPopup(const std::string& titleText, const std::string& bodyText, Callback closedPopup,
                             Callback confirmedPopup);
  void ShowConfirmationWithoutClosePopup(const std::string& title, const std::string& body, Callback abortConfirmed);
  // A new toast that removes itself 4 s later.
  void ShowFeedbackNotification(const std::string& feedback);

  // Whether a home tab is shown and usable; null for an unknown tab.
  FeatureState GetFeatureStateForMenuType(MainTabMenuType menuType) const;
  // The tab's page screen; null for an unknown tab, and (logged unless `logMissing` is
  // false) for a page this build does not have.
  ViewModel* GetViewModelFromType(MainTabMenuType menuType, bool logMissing = true) const;
  ViewModel* GetViewModelFromSocialType(SocialTabs menuType) const;

  // `onComplete` runs once the circle has closed; also, logged, when the circle is missing or
  // its transition fails, so the caller's flow goes on.
  void AwaitForCircleTransitionToPlayerPosition(float delay, Callback onComplete);
  void AwaitForCircleTransitionToWorldPosition(engine::Vector3 worldPosition, float delay, Callback onComplete);
  void AwaitForCircleTransitionToScreenPoint(engine::RectTransform* screenPoint, float delay, Callback onComplete);

  // Run by the caller over frames; each ends at once when already seen or not yet due.
  engine::Routine CheckForArmoryTabButtonUnlock();
  engine::Routine CheckForShopTabButtonUnlock();

  void SetIfUserCanUseMenu(bool canUseMenu);
  void Toggle3DRenderingUIObjectsActiveState(bool active);

 private:
  engine::Routine CircleRoutine(engine::Routine transition, Callback onComplete);
  // The circle screen brought to the front; without one, logged and `onComplete` run.
  CircleScreenTransitionViewModel* CircleFor(const Callback& onComplete);
  engine::Routine TabUnlockRoutine(MainTabMenuType menuType);
  void PushPopupToFront();
  Quenzo::UIInfoScreens _uiInfoScreens;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> _canvasRectTransform;
  bool _allowMenuControl = true;
};

}  // namespace Quenzo
