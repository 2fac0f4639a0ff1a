/*
 * Builds a level's button from plain parts and switches it between its locked and unlocked looks.
 * `Build` makes the hierarchy, `Init` gives it a level and leaves it transparent, and `AnimateIn`
 * makes it visible. Presses travel from the engine button through `OnPressed` to the handler given
 * to `Init`.
 */
#include "screens/menu/LevelSectionButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/LevelSelectButtonStar.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

LevelSectionButton* LevelSectionButton::Build(Transform& parent, const std::string& name, Vector2 anchor,
                                              Vector2 position, float size) {
  // The button's own image only takes the press: the container draws it.
  Image* hit = UiKit::Panel(parent, name, anchor, position, {size, size}, Color{0, 0, 0, 0});
  auto* button = hit->gameObject().AddComponent<Button>();
  auto* widget = hit->gameObject().AddComponent<LevelSectionButton>();
  widget->_canvasGroup = UiKit::Group(hit->gameObject());
  widget->_container = UiKit::Fill(hit->transform(), "Container");
  Transform& c = widget->_container->transform();
  Image* unlocked = UiKit::Panel(c, "Unlocked", {0.5f, 0.5f}, {0, 0}, {size, size}, Color{0.3f, 0.5f, 0.85f, 1});
  // The visible parts let presses through to the transparent panel that carries the button.
  unlocked->raycastTarget = false;
  widget->_unlockedContainer = &unlocked->gameObject();
  widget->_levelText = UiKit::Label(unlocked->transform(), "", size * 0.42f);
  Image* locked = UiKit::Panel(c, "Locked", {0.5f, 0.5f}, {0, 0}, {size, size}, Color{0.32f, 0.32f, 0.36f, 1});
  locked->raycastTarget = false;
  UiKit::Icon(locked->transform(), "LockIcon", "icon-lock", {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f});
  widget->_lockedContainer = &locked->gameObject();
  // For a size of 100 a star is 30 wide, and the three stand at x -32, 0 and 32.
  const float star = size * 0.3f;
  RectTransform* row = UiKit::Rect(c, "Stars", {0.5f, 0}, {0, -star * 0.55f}, {size, star});
  for (int i = 0; i < cStars; ++i) {
    auto* s = UiKit::Rect(row->transform(), fmt::format("Star{0}", i), {0.5f, 0.5f},
                          {(static_cast<float>(i) - 1) * (star + 2), 0}, {star, star})
                  ->gameObject()
                  .AddComponent<LevelSelectButtonStar>();
    s->Init(false);
    widget->_stars.emplace_back(s);
  }
  // The press may outlive the widget, so it is reached through a `Ref`.
  Ref<LevelSectionButton> self(widget);
  button->onClick.Subscribe(*widget, [self] {
    if (self) self->OnPressed();
  });
  return widget;
}

// Sets the number again, so a text from `SetLevelText` has to be given after this call.
void LevelSectionButton::Init(int index, bool locked, Pressed onPressed) {
  _index = index;
  _locked = locked;
  _onPressedEvent = std::move(onPressed);
  UiKit::SetActive(_lockedContainer.Get(), locked);
  UiKit::SetActive(_unlockedContainer.Get(), !locked);
  // The number stays with the unlocked look, hidden while the lock shows.
  if (_levelText) _levelText->text = fmt::format("{0}", index);
  if (_canvasGroup) _canvasGroup->alpha = 0;
}

// Can be called again in mid-animation: the running tweens are ended first, so they do not pull
// against the new ones, and both scale and alpha start afresh.
void LevelSectionButton::AnimateIn() {
  if (RectTransform* container = _container.Get()) {
    Tween::KillTweensOf(&container->transform());
    UiKit::SetScale(container->transform(), 0.85f);
    UiKit::ScaleTo(container->transform(), 1, 1).SetEase(Ease::OutElastic);
  }
  if (CanvasGroup* group = _canvasGroup.Get()) {
    Tween::KillTweensOf(group);
    group->alpha = 0;
    UiKit::Fade(*group, 1, 0.3f);
  }
}

// A locked button reports its press as well; the handler receives the widget and can ask
// `Locked()`.
void LevelSectionButton::OnPressed() {
  if (_onPressedEvent) _onPressedEvent(*this);
}

// With `earned` at 2 the stars 0 and 1 are lit. Zero or less lights none, and 3 or more lights
// them all.
void LevelSectionButton::SetStars(int earned) {
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
    if (LevelSelectButtonStar* s = _stars[static_cast<std::size_t>(i)].Get()) s->Init(i < earned);
}

void LevelSectionButton::SetLevelText(const std::string& text) {
  if (_levelText) _levelText->text = text;
}

// Returns a reference, so the missing label needs a static string that outlives the call.
const std::string& LevelSectionButton::LevelText() const {
  static const std::string none;
  return _levelText ? _levelText->text : none;
}

int LevelSectionButton::StarsEarned() const {
  int earned = 0;
  for (const auto& s : _stars)
    if (s && s->Earned()) ++earned;
  return earned;
}

// Without a canvas group nothing dims the button, which counts as fully opaque.
float LevelSectionButton::Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 1; }

}  // namespace Quenzo
