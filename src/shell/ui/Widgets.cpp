/*
 * Builds UI widgets as children of a given transform and runs the small components that animate,
 * toggle, theme and place them. The builders rest on each other: Rect or Fill creates the object,
 * then Panel, Icon and Label add a graphic to it, and MakeButton joins a panel with a label. Tween
 * callbacks capture an engine::Ref and test it when they run, because a widget can be destroyed
 * while its tween is still going. The dropdown and theming routines look at input or configuration
 * once a frame and act when the awaited state arrives.
 */
#include "shell/ui/Widgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "config/ConfigFinder.h"
#include "config/UIColorConfig.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "shell/ui/CanvasPositioning.h"
#include "shell/ui/UIService.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo::UiKit {

using namespace engine;

// Both anchors share one point, so sizeDelta is the real size and not a margin around a span: a
// size of 200 by 50 gives exactly that, whatever the parent measures.
RectTransform* Rect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* go = GameObject::Create(name, &parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->anchoredPosition = position;
  return rt;
}

RectTransform* Fill(Transform& parent, const std::string& name) {
  auto* rt = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
  rt->Stretch();
  return rt;
}

Image* Panel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, Color color) {
  auto* image = Rect(parent, name, anchor, position, size)->gameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

Image* Icon(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
            Vector2 size) {
  auto* image = Rect(parent, name, anchor, position, size)->gameObject().AddComponent<Image>();
  image->spriteName = sprite;
  // An icon often lies over a button; left out of pointer hits, it lets the click through to what
  // is beneath it.
  image->raycastTarget = false;
  return image;
}

Image* Icon(Transform& parent, const std::string& sprite) {
  auto* image = Fill(parent, "Icon")->gameObject().AddComponent<Image>();
  image->spriteName = sprite;
  image->raycastTarget = false;
  return image;
}

Text* Label(Transform& parent, const std::string& text, float fontSize, TextAnchor alignment, Color color) {
  auto* rt = Fill(parent, "Text");
  auto* label = rt->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  return label;
}

Button* MakeButton(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color) {
  Image* panel = Panel(parent, name, anchor, position, size, color);
  auto* button = panel->gameObject().AddComponent<Button>();
  // The font is 40% of the button's height, so a button 50 high gets size 20. The label has to be
  // the first child added, since LabelOf looks for it at index 0.
  Label(panel->transform(), label, size.y * 0.4f);
  return button;
}

// Reuses a group that is already there, so repeated calls for one object give the same group and
// its alpha has a single owner.
CanvasGroup* Group(GameObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>()) return group;
  return object.AddComponent<CanvasGroup>();
}

// Needs a button laid out as MakeButton does it. A child moved in front of the label would be
// taken for it.
Text* LabelOf(Button& button) { return button.transform().GetChild(0)->gameObject().GetComponent<Text>(); }

Tween AnchorMove(RectTransform& rt, Vector2 to, float duration) { return UiTweens::AnchorPos(rt, to, duration); }

Tween AnchorMoveY(RectTransform& rt, float y, float duration) { return UiTweens::AnchorPosY(rt, y, duration); }

Tween Fade(CanvasGroup& group, float alpha, float duration) { return UiTweens::Fade(group, alpha, duration); }

Tween FadeImage(Image& image, float alpha, float duration) {
  return UiTweens::Fade(static_cast<Graphic&>(image), alpha, duration);
}

Tween Fill(Image& image, float fillAmount, float duration) {
  // The tween may outlive the image. Through the Ref, the getter then reads 0 and the setter does
  // nothing, where a plain pointer would dangle.
  Ref<Image> ref(&image);
  return Tween::To([ref] { return ref ? ref->fillAmount : 0.0f; },
                   [ref](float v) {
                     if (ref) ref->fillAmount = v;
                   },
                   fillAmount, duration)
      .SetTarget(&image);
}

Tween ScaleTo(Transform& t, float scale, float duration) { return Tween::Scale(t, Vector3(scale, scale, 1), duration); }

void SetScale(Transform& t, float scale) { t.SetLocalScale({scale, scale, 1}); }

void SetActive(Component* c, bool active) {
  if (c) c->gameObject().SetActive(active);
}

void SetActive(GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Reads the object's own flag, so an active widget under an inactive parent still counts as
// active.
bool IsActive(const Component* c) { return c && c->gameObject().activeSelf(); }

}  // namespace Quenzo::UiKit

namespace Quenzo {

// ---------------------------------------------------------------- top banner

void TopBannerNotificationViewModel::Init() {
  // The display position must be read once, before ShowBanner first moves the banner to y 200.
  // Reading it again during a later banner would take a point on the slide for the resting place.
  if (_initialized) return;
  if (_noficationBannerRect) _notificationBannerDisplayPosition = _noficationBannerRect->anchoredPosition;
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  _initialized = true;
}

void TopBannerNotificationViewModel::ShowBanner(const std::string& title, const std::string& body) {
  Init();
  ViewModel::Show();
  // A banner still on its way in or out is stopped first; otherwise its tweens would pull against
  // the new ones and could hide the new banner early.
  if (_noficationBannerRect) UiTweens::Kill(*_noficationBannerRect);
  if (_canvasGroup) UiTweens::Kill(*_canvasGroup);
  std::string upper = title;
  // The unsigned char parameter keeps bytes above 127 from becoming negative values, which toupper
  // does not accept.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (_notificationBannerTitle) _notificationBannerTitle->text = upper;
  if (_notificationBannerBody) _notificationBannerBody->text = body;
  if (!_noficationBannerRect) return;
  engine::RectTransform& banner = *_noficationBannerRect;
  banner.anchoredPosition = {0, 200};
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    UiTweens::Fade(*_canvasGroup, 1, 0.5f);
  }
  engine::Ref<TopBannerNotificationViewModel> self(this);
  // Counted from the call: the slide in ends at 0.5 s, and both tweens started here then wait 4 s.
  // The fade runs from 4.5 to 5 s, the slide out from 4.5 to 8.5 s, and the screen is hidden at
  // 8.5 s, when the slower of the two is done.
  UiTweens::AnchorPos(banner, _notificationBannerDisplayPosition, 0.5f).OnComplete([self] {
    if (!self || !self->_noficationBannerRect) return;
    if (self->_canvasGroup) UiTweens::Fade(*self->_canvasGroup, 0, 0.5f).SetDelay(4);
    UiTweens::AnchorPos(*self->_noficationBannerRect, {0, 200}, 4).SetDelay(4).OnComplete([self] {
      // Named with its class to reach the base version; the override below would begin another
      // fade instead of hiding at once.
      if (self) self->ViewModel::Hide();
    });
  });
}

void TopBannerNotificationViewModel::Hide() {
  if (!_canvasGroup) return;
  // Any fade already running or waiting on the group is dropped, so the new one starts from the
  // alpha shown now and nothing else writes to it.
  UiTweens::Kill(*_canvasGroup);
  engine::Ref<TopBannerNotificationViewModel> self(this);
  UiTweens::Fade(*_canvasGroup, 0, 0.25f).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

// ---------------------------------------------------------------- toasts and buttons

void ClipboardNotification::Show() {
  // The localisation term, as it stands until the game carries translations.
  if (_text) _text->text = "copiedToClipboard";
  Notification::Show(35);
}

// Starts a new fill: the buttons of the last one are hidden and ShowButton hands out slots from
// index 0 again. Call it before each round of ShowButton calls.
void UIDropdownButton::Init() {
  _buttonsUsed = 0;
  for (auto& b : _dropdownButtons)
    if (b) b->gameObject().SetActive(false);
}

void UIDropdownButton::ShowButton(const std::string& buttonText, UIButton::Color /*color*/, Callback onPressed) {
  if (_buttonsUsed >= static_cast<int>(_dropdownButtons.size())) {
    engine::Log::Error("Can not create dropdown button '" + buttonText + "' as the dropdown only has '" +
                       std::to_string(_dropdownButtons.size()) + "' buttons avalible for use");
    return;
  }
  UIButton* button = _dropdownButtons[_buttonsUsed].Get();
  // Counted before the null test, so an unset slot is used up too and the next call goes on to the
  // slot after it.
  ++_buttonsUsed;
  if (!button) return;
  if (button->ButtonText()) button->ButtonText()->text = buttonText;
  if (engine::Button* b = button->Button()) {
    // Pooled buttons are reused between fills. Without the Clear, a press would run the callback
    // of the earlier fill as well as the new one.
    b->onClick.Clear();
    b->onClick.Subscribe(*this, [onPressed = std::move(onPressed)] {
      if (onPressed) onPressed();
    });
  }
  button->gameObject().SetActive(true);
}

void UIDropdownButton::OnPressed() {
  if (!_dropdownContainer) return;
  if (_dropdownContainer->activeInHierarchy()) {
    _dropdownContainer->SetActive(false);
    engine::SoundManager::PlaySound("GenericClick");
    return;
  }
  _dropdownContainer->SetActive(true);
  engine::Transform& t = _dropdownContainer->transform();
  // The scale is put back to full size first, so a punch cut off half-way does not become the
  // starting size of the next.
  t.SetLocalScale(engine::Vector3::one);
  engine::Tween::PunchScale(t, {0.05f, 0.05f, 0.05f}, 0.5f, 6, 0.5f);
  engine::SoundManager::PlaySound("GenericPopup");
  StartRoutine(CloseOnTouchRoutine());
}

engine::Routine UIDropdownButton::CloseOnTouchRoutine() {
  // At least one frame passes before input is read, so the release that opened the list is not
  // also taken as the one that closes it. After that, the next release closes it, wherever it
  // happens.
  do {
    co_await engine::NextFrame();
  } while (engine::Input::GetMouseButton(0));
  while (!engine::Input::GetMouseButtonUp(0)) co_await engine::NextFrame();
  if (_dropdownContainer) _dropdownContainer->SetActive(false);
}

// Closes the list together with its owner, so it does not stand open when the owner is enabled
// again.
void UIDropdownButton::OnDisable() {
  if (_dropdownContainer) _dropdownContainer->SetActive(false);
}

void DropdownButton::OnPressed() {
  if (!_dropdownContainer) return;
  if (_dropdownContainer->activeSelf()) {
    _dropdownContainer->SetActive(false);
    return;
  }
  _dropdownContainer->SetActive(true);
  StartRoutine(CloseOnReleaseRoutine());
}

engine::Routine DropdownButton::CloseOnReleaseRoutine() {
  co_await engine::WaitForEndOfFrame();
  while (!engine::Input::GetMouseButtonUp(0)) co_await engine::NextFrame();
  if (_dropdownContainer) _dropdownContainer->SetActive(false);
}

void DropdownButton::OnDisable() {
  if (_dropdownContainer) _dropdownContainer->SetActive(false);
}

void ToggleButton::Awake() {
  // The start state comes from _activeByDefault, which replaces the member's initial true.
  // Listeners are not told, as nobody has pressed anything.
  _buttonActive = _activeByDefault;
  UpdateButton();
}

void ToggleButton::UpdateButton() {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  const auto& sprite = _buttonActive ? _activeSprite : _inactiveSprite;
  // With no sprite set for this state the present one stays, and the alpha below, 1 or 0.5, is
  // what tells the states apart.
  if (sprite) image->sprite = sprite;
  image->color = engine::Color(1, 1, 1, _buttonActive ? 1.0f : 0.5f);
}

void ToggleButton::OnButtonPressed() {
  _buttonActive = !_buttonActive;
  UpdateButton();
  // Raised last, so listeners find the new state and picture in place. A listener may refuse the
  // change through SetButtonActive, which raises nothing and so cannot loop back here.
  OnToggled.Invoke(_buttonActive);
}

void ToggleButton::SetButtonActive(bool active) {
  _buttonActive = active;
  UpdateButton();
}

// ---------------------------------------------------------------- keyboard

namespace MobileUtilities {
int GetNativeKeyboardHeight(bool /*includeInput*/) { return 0; }

float GetKeyboardHeightRatio(bool includeInput) {
  const int screenHeight = engine::Screen::height();
  if (screenHeight <= 0) return 0;
  // The cast matters: dividing two ints would give 0 for any keyboard shorter than the screen. A
  // height of 800 on a screen of 2000 gives 0.4.
  return engine::Mathf::Clamp01(static_cast<float>(GetNativeKeyboardHeight(includeInput)) / screenHeight);
}

int GetRelativeKeyboardHeight(const engine::RectTransform& rectTransform, bool includeInput) {
  const float rectHeight = rectTransform.rect().height;
  const int screenHeight = engine::Screen::height();
  if (rectHeight <= 0 || screenHeight <= 0) return 0;
  // The inner division gives screen pixels per unit of the rect. With a screen of 2000 and a rect
  // of 1000 that is 2, so a keyboard of 600 pixels is 300 units high; fractions are cut off.
  return static_cast<int>(static_cast<float>(GetNativeKeyboardHeight(includeInput)) / (screenHeight / rectHeight));
}
}  // namespace MobileUtilities

void RaiseUIOnKeyboard::Start() {
  _viewModelRect = _container = GetComponent<engine::RectTransform>();
  // The resting position that every lift is measured from, so the panel has to be in its place
  // when Start runs. Before Start, raising and lowering do nothing, as _viewModelRect is unset.
  if (_viewModelRect) _initialAnchoredPosition = _viewModelRect->anchoredPosition;
}

void RaiseUIOnKeyboard::RaiseKeyboard() { StartRoutine(RaiseRoutine()); }

engine::Routine RaiseUIOnKeyboard::RaiseRoutine() {
  co_await engine::WaitForSeconds(0.4f);
  auto* ui = Service<UIService>::Get();
  // Without a service or canvas the height is 0, which the adjustment takes as a request to put
  // the panel back.
  const float canvasHeight = ui && ui->CanvasRectTransform() ? ui->CanvasRectTransform()->rect().height : 0.0f;
  AdjustChatPositionForKeyboard(canvasHeight * MobileUtilities::GetKeyboardHeightRatio(true));
}

void RaiseUIOnKeyboard::LowerKeyboard() { AdjustChatPositionForKeyboard(0); }

void RaiseUIOnKeyboard::AdjustChatPositionForKeyboard(float keyboardHeight) {
  if (!_viewModelRect) return;
  engine::RectTransform& panel = *_viewModelRect;
  float lift = 0;
  if (keyboardHeight > 0) {
    // The panel's bottom above the canvas's bottom edge, as it stands now.
    const float bottom = panel.canvasRect().y;
    const float currentLift = panel.anchoredPosition.y - _initialAnchoredPosition.y;
    // The present lift is taken off first, so the result does not depend on whether the panel is
    // already raised. With its resting bottom at 40 and a keyboard of 300, the lift is 260; called
    // again when raised, bottom is 300 and currentLift 260, which gives 260 once more. A panel
    // resting above the keyboard gets 0, not a negative lift.
    lift = std::max(0.0f, keyboardHeight - (bottom - currentLift));
  }
  // Raising and lowering can follow each other within the 0.25 s of the move; only the latest
  // target may steer the panel.
  UiTweens::Kill(panel);
  UiTweens::AnchorPos(panel, {0, _initialAnchoredPosition.y + lift}, 0.25f).SetEase(engine::Ease::OutQuad);
}

engine::Vector2 CanvasExtensions::StretchToParent(engine::Image& image, engine::Vector2 textureSize) {
  auto* rect = image.GetComponent<engine::RectTransform>();
  if (!rect) return {};
  engine::RectTransform* parent = rect->parentRect();
  const engine::Rect own = rect->rect();
  // The aspect divides by the texture's width, so a texture of zero width leaves the image as it
  // is and returns its present size.
  if (!parent || textureSize.x == 0) return {own.width, own.height};
  const engine::Vector2 size{parent->rect().width, own.width * textureSize.y / textureSize.x};
  rect->sizeDelta = size;  // with point anchors the size delta is the size
  return size;
}

// ---------------------------------------------------------------- links

namespace {
// The ids of <link="id"> (or <link=id>) tags, in order.
std::vector<std::string> LinkIds(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = text.find("<link=", at)) != std::string::npos) {
    size_t start = at + 6;
    const size_t close = text.find('>', start);
    // A tag that is never closed ends the scan; the ids found before it are kept.
    if (close == std::string::npos) break;
    std::string id = text.substr(start, close - start);
    // Strips one matching pair of quotes: both "shop" and a bare shop give shop, while an id with
    // unlike ends stays whole. The length test is for a lone quote, which is its own front and
    // back and would make the size minus 2 wrap around.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
      id = id.substr(1, id.size() - 2);
    out.push_back(id);
    at = close + 1;
  }
  return out;
}
}  // namespace

bool HyperLinkOpener::SchemeAllowed(const std::string& url) {
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Compared in lower case, since URL schemes ignore case. Something must follow the prefix, so a
  // bare "mailto:" is refused.
  for (const char* scheme : cAllowedSchemes)
    if (lower.starts_with(scheme) && lower.size() > std::string_view(scheme).size()) return true;
  return false;
}

void HyperLinkOpener::SetAuthoredText(const std::string& text) {
  // Replaces the earlier list. Text put on the label by another route does not change it, so links
  // that appear only there are not opened.
  _authoredLinks = LinkIds(text);
  if (auto* label = GetComponent<engine::Text>()) label->text = text;
}

std::string HyperLinkOpener::LinkUnder(engine::Vector2 screenPoint) const {
  auto* rect = GetComponent<engine::RectTransform>();
  auto* label = GetComponent<engine::Text>();
  // The whole rectangle counts as the link, empty space around the words included.
  if (!rect || !label || !rect->screenRect().Contains(screenPoint)) return {};
  // Read from the text as it stands now, not from _authoredLinks, which is why OnPointerClick has
  // to compare the two.
  std::vector<std::string> ids = LinkIds(label->text);
  return ids.size() == 1 ? ids.front() : std::string();
}

void HyperLinkOpener::OnPointerClick(const engine::PointerEventData& e) {
  const std::string link = LinkUnder(e.position);
  if (link.empty()) return;
  // The whole id must match, letter case included; a link that merely begins like an authored one
  // is turned down.
  if (std::find(_authoredLinks.begin(), _authoredLinks.end(), link) == _authoredLinks.end()) {
    engine::Log::Warning("[HyperLinkOpener] Not opening a link the game did not write: " + link);
    return;
  }
  // Being authored is not enough, because an id can be a plain word with no scheme at all.
  if (!SchemeAllowed(link)) {
    engine::Log::Warning("[HyperLinkOpener] Not opening a link of a scheme that is not allowed: " + link);
    return;
  }
  engine::Application::OpenURL(link);
}

// ---------------------------------------------------------------- themed widgets

void UIBase::Start() { StartRoutine(WaitForConfigRoutine()); }

engine::Routine UIBase::WaitForConfigRoutine() {
  // Looked up afresh each frame, because a widget may start before the finder exists or before it
  // has its colours.
  auto config = [] {
    const ConfigFinder* finder = ConfigFinder::Instance();
    return finder ? finder->UIColorConfig() : nullptr;
  };
  while (!config()) co_await engine::NextFrame();
  UIColorConfig* palette = config();
  palette->UpdateUIVisuals.Subscribe(*this, [this] { UpdateVisuals(); });
  // The subscription only brings later changes, so the first painting is done by hand.
  UpdateVisuals();
}

engine::Color UIBase::GetColor(UIColor importance) const {
  // Returned when no real colour can be given, so the gap shows on screen instead of passing for a
  // theme colour.
  const engine::Color magenta{1, 0, 1, 1};
  const ConfigFinder* finder = ConfigFinder::Instance();
  const UIColorConfig* c = finder ? finder->UIColorConfig() : nullptr;
  if (!c) {
    engine::Log::Error("Null Config.UIColorConfig!");
    return magenta;
  }
  switch (importance) {
    case UIColor::Primary:
      return c->PrimaryColor;
    case UIColor::Secondary:
      return c->SecondaryColor;
    case UIColor::Tertiary:
      return c->TertiaryColor;
    case UIColor::ButtonPrimary:
      return c->PrimaryButtonColor;
    case UIColor::ButtonSecondary:
      return c->SecondaryButtonColor;
    case UIColor::ButtonTertiary:
      return c->TertiaryButtonColor;
    case UIColor::Green:
      return c->GreenButtonColor;
    case UIColor::Red:
      return c->RedButtonColor;
    case UIColor::Blue:
      return c->BlueButtonColor;
    case UIColor::Yellow:
      return c->YellowButtonColor;
    case UIColor::White:
      return engine::Color::white;
  }
  // Reached only by a number cast to UIColor that matches none of the cases.
  return magenta;
}

engine::Color UIBase::DarkenColor(engine::Color col, float amount) {
  float h = 0, s = 0, v = 0;
  engine::Color::RGBToHSV(col, h, s, v);
  // Only the HSV value moves; hue and saturation stay. A value of 0.8 darkened by 0.25 becomes
  // 0.55, and one of 0.1 stops at 0. The alpha passed in is dropped: the result is opaque.
  engine::Color out = engine::Color::HSVToRGB(h, s, engine::Mathf::Clamp01(v - amount));
  out.a = 1;
  return out;
}

// The value stops at 1, so a colour already there, such as pure red, comes back no lighter.
// ApplyShade can still move it towards white.
engine::Color UIBase::LightenColor(engine::Color col, float amount) { return DarkenColor(col, -amount); }

engine::Color UIBase::ApplyShade(engine::Color col, float amount) {
  amount = std::clamp(amount, -1.0f, 1.0f);
  const float t = std::abs(amount);
  const float target = amount >= 0 ? 1.0f : 0.0f;
  auto move = [t](float c, float to) { return c + (to - c) * t; };
  // Each channel goes the fraction t of the way to white or black: 0.5 becomes 0.75 at amount 0.5
  // and 0.25 at -0.5. Alpha goes towards 1 for either sign, so shading never makes a colour more
  // transparent.
  return {move(col.r, target), move(col.g, target), move(col.b, target), move(col.a, 1.0f)};
}

// ---------------------------------------------------------------- small animations

void AnimateOnEnable::OnEnable() {
  engine::Transform& t = transform();
  // Set at once and not by the tween, so the object already has its start size during the delay.
  t.SetLocalScale(engine::Vector3(_startScale, _startScale, _startScale));
  engine::Tween::Scale(t, 1.0f, _duration).SetEase(_easeType).SetDelay(_startDelay);
  if (!_fadeIn) return;
  auto* group = GetComponent<engine::CanvasGroup>();
  // The scale tween is already under way here, so without a group the object still animates and
  // only the fade is left out.
  if (!group) {
    engine::Log::Error("Trying to fade in on object that has no canvas group");
    return;
  }
  group->alpha = 0;
  UiTweens::Fade(*group, 1, _fadeDuration).SetDelay(_startDelay);
}

void TextScaleWave::Update() {
  // Swings between 1 - _amount and 1 + _amount, 0.7 to 1.3 by default, and replaces any scale set
  // elsewhere.
  const float s = 1 + _amount * std::sin(engine::Time::time() * _speed);
  transform().SetLocalScale(engine::Vector3(s, s, s));
}

void TextFlash::Update() {
  if (!_text) return;
  // The sine is mapped from -1..1 to 0..1 and then to _minAlpha..1. With a minimum of 0.3, a sine
  // of 0 gives 0.65.
  _text->color.a = _minAlpha + (1 - _minAlpha) * (std::sin(engine::Time::time() * _speed) * 0.5f + 0.5f);
}

void UIBobMovement::Update() {
  if (!_rectTransform) return;
  // The y is set, not added to, so the bob is centred on the anchor; place the object by its
  // anchors or its parent.
  _rectTransform->anchoredPosition.y = _distance * std::sin(engine::Time::time() * _speed);
}

// Corrects by the difference, so it settles in one step: a rect 200 wide with a sizeDelta of 50
// and a text needing 260 gets 110, and the next frame adds 0.
void WidthFromText::Update() {
  if (!_text || !_rectTransform) return;
  // The width is the anchors' span plus the size beyond it; only the latter is ours to set.
  _rectTransform->sizeDelta.x += _text->preferredWidth() - _rectTransform->rect().width;
}

void ResetScrollPanel::Awake() {
  if (!scroll) scroll = GetComponent<engine::ScrollRect>();
  // A vertical position of 1 is the top of the content, 0 the bottom.
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// Awake runs once, so this is what brings a reopened panel back to the top.
void ResetScrollPanel::OnEnable() {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace Quenzo
