/*
 * Shows what a buildable still needs in a HUD popup that follows the buildable's position on
 * screen. RequirementPopupLayer makes the popups and destroys them once their anchor is gone; each
 * popup then places itself every frame in LateUpdate. Two nested canvas groups keep the fades
 * apart: the outer one is set each frame from the hero's distance, the inner one is tweened by
 * Show and Hide. Build must run before the other calls, since they use the groups and the list it
 * creates.
 */
#include "screens/rewards/RequirementPopup.h"

#include <algorithm>
#include <string>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/rewards/QuestRequirementPopup.h"
#include "screens/rewards/ResourceIndicator.h"
#include "screens/rewards/ResourcesNeededUI.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cRequirementBack{0.1f, 0.08f, 0.06f, 0.8f};
constexpr float cRequirementPadding = 24;
}  // namespace

RequirementPopup* RequirementPopup::Create(Transform& layer, Transform& anchor) {
  auto* rt = UiKit::Rect(layer, "RequirementPopup", {0.5f, 0.5f}, {0, 0},
                         {ResourceIndicator::cWidth + 2 * cRequirementPadding, 260});
  auto* popup = rt->gameObject().AddComponent<RequirementPopup>();
  popup->Build(anchor, cMaxResources, true);
  return popup;
}

// Builds the frame under the two groups and leaves the popup switched off until Show. With
// backgrounds at 0 there is one permanent frame and _backgrounds stays empty, so Show has nothing
// to switch.
void RequirementPopup::Build(Transform& anchor, int backgrounds, bool withTotals) {
  _anchor = &anchor;
  _distanceGroup = UiKit::Group(gameObject());
  auto* container = UiKit::Fill(transform(), "Container");
  _container = &container->gameObject();
  _canvasGroup = UiKit::Group(container->gameObject());
  _canvasGroup->alpha = 0;
  // The popup is only for reading, so neither group may block taps on what lies beneath it.
  for (CanvasGroup* group : {_distanceGroup.Get(), _canvasGroup.Get()}) {
    group->blocksRaycasts = false;
    group->interactable = false;
  }
  const int lines = std::max(1, backgrounds);
  const float width = ResourceIndicator::cWidth + 2 * cRequirementPadding;
  if (backgrounds == 0) {
    UiKit::Panel(container->transform(), "Background", {0.5f, 0.5f}, {0, 0},
                 {width, ResourceIndicator::cHeight + cRequirementPadding}, cRequirementBack)
        ->raycastTarget = false;
  }
  for (int k = 1; k <= backgrounds; ++k) {
    const float height = static_cast<float>(k) * ResourceIndicator::cHeight + cRequirementPadding;
    // Each background is drawn round the first k lines of the list.
    const float top = static_cast<float>(lines) * ResourceIndicator::cHeight / 2 + cRequirementPadding / 2;
    // All backgrounds share one top edge and grow downward. With 3 lines of height h, the first is
    // centred at y = h and the third at 0.
    Image* back = UiKit::Panel(container->transform(), "Background-" + std::to_string(k), {0.5f, 0.5f},
                               {0, top - height / 2}, {width, height}, cRequirementBack);
    back->raycastTarget = false;
    back->gameObject().SetActive(false);
    _backgrounds.emplace_back(&back->gameObject());
  }
  _resourcesNeededUI = ResourcesNeededUI::Create(container->transform(), lines, withTotals);
  // Hide shrinks the transform, so the full scale is kept here for Show to restore.
  _shownScale = transform().localScale();
  gameObject().SetActive(false);
}

// With a fade distance of 10 and a falloff of 5, a distance of 12 gives 1 - 2/5 = 0.6, and 15 or
// more gives 0. A falloff of 0 or less becomes a hard cut, which also avoids dividing by zero.
float RequirementPopup::DistanceAlpha(float distance, float fadeDistance, float falloff) {
  const float beyond = std::max(distance - fadeDistance, 0.0f);
  if (falloff <= 0) return beyond > 0 ? 0.0f : 1.0f;
  return 1 - std::min(beyond / falloff, 1.0f);
}

void RequirementPopup::Show(const Table& needed, const Table& full) {
  // A popup hidden when the hero left comes back whole: on, at its own scale, fading in.
  gameObject().SetActive(true);
  // Stops a hide still under way; its completion would otherwise switch the popup off again after
  // this call.
  Tween::KillTweensOf(&transform());
  transform().SetLocalScale(_shownScale);
  CanvasGroup& group = *_canvasGroup;
  Tween::KillTweensOf(&group);
  _resourcesNeededUI->Init(needed, full);
  UiKit::Fade(group, 1, cShowFadeSeconds);
  const std::size_t entries = std::min(needed.size(), _resourcesNeededUI->Indicators().size());
  if (!_backgrounds.empty() && _backgrounds.size() >= entries) {
    for (auto& back : _backgrounds)
      if (back) back->SetActive(false);
    // Background n - 1 fits n entries. With no entries, all of them stay off.
    if (entries > 0)
      if (GameObject* back = _backgrounds[entries - 1].Get()) back->SetActive(true);
  }
  // Places the popup and sets its distance fade now, so its first frame isn't drawn at an old
  // position.
  LateUpdate();
}

// Refreshes the list only; the background, the fades and the scale stay as the last Show left
// them.
void RequirementPopup::UpdateRequiredResourceValues(const Table& needed, const Table& full) {
  _resourcesNeededUI->Init(needed, full);
}

void RequirementPopup::Hide() {
  if (!gameObject().activeSelf()) return;
  Transform& t = transform();
  Tween::KillTweensOf(&t);
  Ref<GameObject> self(&gameObject());
  Tween::Scale(t, t.localScale() * cHideScale, cHideScaleSeconds)
      .SetDelay(cHideScaleDelay)
      .SetEase(Ease::InElastic)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
  CanvasGroup& group = *_canvasGroup;
  Tween::KillTweensOf(&group);
  UiKit::Fade(group, 0, cHideFadeSeconds).SetDelay(cHideFadeDelay);
}

void RequirementPopup::LateUpdate() {
  Transform* anchor = _anchor.Get();
  Camera* camera = Camera::main();
  auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!anchor || !camera || !parent) return;
  const Vector3 viewport = camera->WorldToViewportPoint(anchor->position());
  // Viewport 0.5 is the centre of the parent, which is where the popup is anchored. A viewport x
  // of 0.75 on a parent 1000 wide gives 250.
  rect->anchoredPosition = {(viewport.x - 0.5f) * parent->rect().width, (viewport.y - 0.5f) * parent->rect().height};
  float alpha = viewport.z > 0 ? 1.0f : 0.0f;  // behind the camera a projected point is mirrored
  auto* controller = Service<PlayerController>::Get();
  const Character* character = controller ? controller->Character() : nullptr;
  const GameConfig* config = ConfigFinder::Game();
  // Without a hero or a game config, the distance has no effect and only the test for being behind
  // the camera counts.
  if (character && config)
    alpha *= DistanceAlpha((character->transform().position() - anchor->position()).Magnitude(),
                           config->ResourceUIFadeDistance, config->ResourceUIFadeFalloff);
  _distanceGroup->alpha = alpha;
}

float RequirementPopup::Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 0; }
float RequirementPopup::DistanceAlpha() const { return _distanceGroup ? _distanceGroup->alpha : 0; }

// Returns a 1-based number. The quest popup's single frame isn't in _backgrounds, so it reports 0.
int RequirementPopup::ShownBackground() const {
  for (std::size_t k = 0; k < _backgrounds.size(); ++k)
    if (_backgrounds[k] && _backgrounds[k]->activeSelf()) return static_cast<int>(k) + 1;
  return 0;
}

RequirementPopupLayer* RequirementPopupLayer::Create(Transform& parent) {
  auto* rt = UiKit::Fill(parent, "RequirementPopupLayer");
  return rt->gameObject().AddComponent<RequirementPopupLayer>();
}

RequirementPopupLayer::~RequirementPopupLayer() { Service<RequirementPopups>::Unregister(this); }
void RequirementPopupLayer::OnDestroy() { Service<RequirementPopups>::Unregister(this); }
// The newest battle HUD wins.
void RequirementPopupLayer::Awake() { Service<RequirementPopups>::Register(this, true); }

// The layer keeps a Ref to each popup so that LateUpdate can find those whose anchor is gone,
// including hidden ones.
RequirementUIBase* RequirementPopupLayer::MakeRequirementPopup(Transform& anchor, bool quests) {
  RequirementPopup* popup =
      quests ? QuestRequirementPopup::Create(transform(), anchor) : RequirementPopup::Create(transform(), anchor);
  _popups.emplace_back(popup);
  return popup;
}

void RequirementPopupLayer::LateUpdate() {
  // A hidden popup runs no frame of its own: the layer removes those whose buildable went.
  std::erase_if(_popups, [](const Ref<RequirementPopup>& popup) {
    if (!popup) return true;
    if (popup->Anchor()) return false;
    Destroy(&popup->gameObject());
    return true;
  });
}

int RequirementPopupLayer::Popups() const {
  // Counts live Refs only, as a popup destroyed elsewhere stays in the list until the next
  // LateUpdate.
  return static_cast<int>(std::count_if(_popups.begin(), _popups.end(), [](const auto& p) { return bool(p); }));
}

}  // namespace Quenzo
