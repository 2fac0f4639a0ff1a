#pragma once
// The game's one widget kit: the builders every screen lays out its widgets with, the
// tweens they animate with, and the small reusable widgets screens put into their scenes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvents.h"
#include "shell/ui/Notification.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class ScrollRect;
struct Texture;
}  // namespace engine

namespace Quenzo::UiKit {

// The screens lay out their own widgets (what a scene editor would hold): small builders
// for rectangles, panels, labels and buttons, and the tweens they animate with.

// A rectangle under `parent` anchored at `anchor` (a fraction of the parent) by its centre.
engine::RectTransform* Rect(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// The same, filling the parent.
engine::RectTransform* Fill(engine::Transform& parent, const std::string& name);
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A sprite of the content's sprite folder, by name, drawn square in the middle of its
// rectangle at the size shown; a name with no drawing shows a placeholder.
engine::Image* Icon(engine::Transform& parent, const std::string& name, const std::string& sprite,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// The same, filling `parent`.
engine::Image* Icon(engine::Transform& parent, const std::string& sprite);
// A label filling `parent`.
engine::Text* Label(engine::Transform& parent, const std::string& text, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white);
// A panel with a button and a centred label; the label is the button's first child.
engine::Button* MakeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color = engine::Color{0.2f, 0.45f, 0.85f, 1});
engine::CanvasGroup* Group(engine::GameObject& object);
engine::Text* LabelOf(engine::Button& button);

// Tweens on widgets, each targeting the widget so KillTweensOf/CompleteTweensOf find it
// (the same tweens as shell/ui/UiTweens.h, under the names the screens use).
engine::Tween AnchorMove(engine::RectTransform& rt, engine::Vector2 to, float duration);
engine::Tween AnchorMoveY(engine::RectTransform& rt, float y, float duration);
engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
engine::Tween FadeImage(engine::Image& image, float alpha, float duration);
engine::Tween Fill(engine::Image& image, float fillAmount, float duration);
engine::Tween ScaleTo(engine::Transform& t, float scale, float duration);

// Sets x and y of the local scale, z kept at 1.
void SetScale(engine::Transform& t, float scale);
void SetActive(engine::Component* c, bool active);
void SetActive(engine::GameObject* go, bool active);
bool IsActive(const engine::Component* c);

}  // namespace Quenzo::UiKit

namespace Quenzo {

class UIColorConfig;

// A banner that slides in from the top, stays 4 s and leaves.
class TopBannerNotificationViewModel : public ViewModel {
 public:
  // Set on the object template.
  engine::Ref<engine::RectTransform> _noficationBannerRect;
  engine::Ref<engine::Text> _notificationBannerTitle;
  engine::Ref<engine::Text> _notificationBannerBody;

  void ShowBanner(const std::string& title, const std::string& body);
  // Fades out over 0.25 s, then hides the screen.
  void Hide() override;

 private:
  void Init();
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Vector2 _notificationBannerDisplayPosition;
  bool _initialized = false;
};

class ClipboardNotification : public Notification {
 public:
  engine::Ref<engine::Text> _text;
  void Show();
};

class UIButton : public engine::Component {
 public:
  enum class Color { Grey = 0, Green = 1, Red = 2, Orange = 3 };
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::Button> _button;
  engine::Text* ButtonText() const { return _buttonText.Get(); }
  engine::Button* Button() const { return _button.Get(); }
};

// A dropdown filled at run time from a fixed pool of buttons.
class UIDropdownButton : public engine::Component {
 public:
  using Callback = std::function<void()>;
  engine::Ref<engine::GameObject> _dropdownContainer;
  std::vector<engine::Ref<UIButton>> _dropdownButtons;

  void Init();
  // Logs and does nothing once every pooled button is in use.
  void ShowButton(const std::string& buttonText, UIButton::Color color, Callback onPressed);
  void OnPressed();
  void OnDisable() override;
  int ButtonsUsed() const { return _buttonsUsed; }

 private:
  engine::Routine CloseOnTouchRoutine();
  int _buttonsUsed = 0;
};

// A container toggled by one button; the next release anywhere closes it.
class DropdownButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _dropdownContainer;
  void OnPressed();
  void OnDisable() override;

 private:
  engine::Routine CloseOnReleaseRoutine();
};

class ToggleButton : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> _activeSprite;
  std::shared_ptr<engine::Texture> _inactiveSprite;
  bool _activeByDefault = false;
  engine::Event<bool> OnToggled;

  void Awake() override;
  void OnButtonPressed();
  bool ButtonActive() const { return _buttonActive; }
  // Without raising OnToggled.
  void SetButtonActive(bool active);

 private:
  void UpdateButton();
  bool _buttonActive = true;
};

// The on-screen keyboard's height. Only the Android build has a soft-input dialog to ask;
// elsewhere there is none and the height is 0.
namespace MobileUtilities {
int GetNativeKeyboardHeight(bool includeInput);
float GetKeyboardHeightRatio(bool includeInput);
int GetRelativeKeyboardHeight(const engine::RectTransform& rectTransform, bool includeInput);
}  // namespace MobileUtilities

// Lifts a panel so that the keyboard does not cover it.
class RaiseUIOnKeyboard : public engine::Component {
 public:
  void Start() override;
  void RaiseKeyboard();
  void LowerKeyboard();
  // `keyboardHeight` in canvas units; 0 or less puts the panel back.
  void AdjustChatPositionForKeyboard(float keyboardHeight);

 private:
  engine::Routine RaiseRoutine();
  engine::Ref<engine::RectTransform> _container;
  engine::Ref<engine::RectTransform> _viewModelRect;
  engine::Vector2 _initialAnchoredPosition;
};

namespace CanvasExtensions {
// Full parent width, height from the texture's aspect; the image's size unchanged without
// a parent rect.
engine::Vector2 StretchToParent(engine::Image& image, engine::Vector2 textureSize);
}  // namespace CanvasExtensions

// Opens the link of its text under a click: only links written in the text the game
// authored (SetAuthoredText), and only with an allowed scheme. Text that players write can
// carry links too, so a link is never opened just because it is there.
class HyperLinkOpener : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr const char* cAllowedSchemes[] = {"https://", "mailto:"};

  // Sets the text on the same object and takes its <link="..."> ids as the ones it may open.
  void SetAuthoredText(const std::string& text);
  void OnPointerClick(const engine::PointerEventData& e) override;
  // The link id under the point, or empty. With several links on one text the engine gives
  // no glyph positions to tell them apart, so only a text with one link answers.
  std::string LinkUnder(engine::Vector2 screenPoint) const;
  static bool SchemeAllowed(const std::string& url);

 private:
  std::vector<std::string> _authoredLinks;
};

// Themed widgets: repaint from the UI colour configuration.
class UIBase : public engine::Component {
 public:
  enum class UIColor {
    Primary = 0,
    Secondary = 1,
    Tertiary = 2,
    ButtonPrimary = 3,
    ButtonSecondary = 4,
    ButtonTertiary = 5,
    Green = 6,
    Red = 7,
    Blue = 8,
    Yellow = 9,
    White = 10
  };
  void Start() override;
  virtual void UpdateVisuals() = 0;
  engine::Color GetColor(UIColor importance) const;
  static engine::Color DarkenColor(engine::Color col, float amount);
  static engine::Color LightenColor(engine::Color col, float amount);
  static engine::Color GetShadowColor(engine::Color col) { return DarkenColor(col, 0.25f); }
  static engine::Color ApplyShade(engine::Color col, float amount);

 private:
  engine::Routine WaitForConfigRoutine();
};

class ViewModelLocator : public engine::Component {};

class AnimateOnEnable : public engine::Component {
 public:
  float _duration = 1;
  float _startDelay = 0;
  float _startScale = 1.2f;
  engine::Ease _easeType = engine::Ease::OutBack;
  bool _fadeIn = false;
  float _fadeDuration = 0.5f;
  void OnEnable() override;
};

class TextScaleWave : public engine::Component {
 public:
  float _speed = 1;
  float _amount = 0.3f;
  void Update() override;
};

class TextFlash : public engine::Component {
 public:
  float _speed = 1;
  float _minAlpha = 0.3f;
  engine::Ref<engine::Text> _text;
  void Update() override;
};

class UIBobMovement : public engine::Component {
 public:
  float _speed = 1;
  float _distance = 10;
  engine::Ref<engine::RectTransform> _rectTransform;
  void Update() override;
};

// Keeps its rect as wide as its text lays out, every frame; the height stays.
class WidthFromText : public engine::Component {
 public:
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::RectTransform> _rectTransform;
  void Update() override;
};

class ResetScrollPanel : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scroll;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Quenzo
