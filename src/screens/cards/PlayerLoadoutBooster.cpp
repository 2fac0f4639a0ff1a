/*
 * Builds the shared widget of a loadout offer and plays its upgrade effect. BuildParts has to run
 * first, because the effect methods and the state getters dereference the parts it stores. It
 * leaves the cost, video and lock parts for a subclass to switch by mode.
 */
#include "screens/cards/PlayerLoadoutBooster.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Every part laid over the root has raycastTarget off, so a touch reaches the root image that
// carries the button. The cost and video panels take the same rectangle at the bottom, so a mode
// should show one of them at a time.
void PlayerLoadoutBooster::BuildParts(Transform& root, Vector2 size) {
  root.gameObject().AddComponent<Image>()->color = Color{0.2f, 0.3f, 0.55f, 1};
  _button = root.gameObject().AddComponent<engine::Button>();
  _quantityText = UiKit::Label(UiKit::Rect(root, "Quantity", {0.5f, 1}, {0, -28}, {size.x, 44})->transform(), "", 30);
  _quantityText->raycastTarget = false;
  auto* effect = UiKit::Panel(root, "UpgradeVFX", {0.5f, 0.5f}, {0, 0}, size, Color{1, 0.9f, 0.4f, 0.35f});
  effect->raycastTarget = false;
  _upgradeEffect = &effect->gameObject();
  _upgradeEffect->SetActive(false);
  auto* cost = UiKit::Panel(root, "Cost", {0.5f, 0}, {0, 28}, {size.x - 16, 44}, Color{0.2f, 0.65f, 0.3f, 1});
  cost->raycastTarget = false;
  _costPart = &cost->gameObject();
  UiKit::Icon(cost->transform(), "CostIcon", "icon-rune", {0, 0.5f}, {22, 0}, {36, 36})->raycastTarget = false;
  _costText = UiKit::Label(
      UiKit::Rect(cost->transform(), "CostText", {0.5f, 0.5f}, {14, 0}, {size.x - 60, 44})->transform(), "", 28);
  _costText->raycastTarget = false;
  auto* broke = UiKit::Panel(cost->transform(), "CannotAfford", {0.5f, 0.5f}, {0, 0}, {size.x - 16, 44},
                             Color{0.6f, 0.15f, 0.15f, 0.6f});
  broke->raycastTarget = false;
  _cannotAfford = &broke->gameObject();
  auto* rv = UiKit::Panel(root, "RV", {0.5f, 0}, {0, 28}, {size.x - 16, 44}, Color{0.85f, 0.55f, 0.15f, 1});
  rv->raycastTarget = false;
  UiKit::Label(rv->transform(), "Watch", 28)->raycastTarget = false;
  _rvPart = &rv->gameObject();
  auto* locked =
      UiKit::Panel(root, "Locked", {0.5f, 0.5f}, {0, 6}, {size.x, size.y - 12}, Color{0.1f, 0.1f, 0.15f, 0.7f});
  locked->raycastTarget = false;
  UiKit::Icon(locked->transform(), "LockIcon", "icon-lock", {0.5f, 0.5f}, {0, 10}, {56, 56})->raycastTarget = false;
  _lockedPart = &locked->gameObject();
}

void PlayerLoadoutBooster::ShowUpgradeVFXWithDelay() {
  // The spend's fly-out plays first.
  Ref<GameObject> effect(_upgradeEffect.Get());
  Ref<Text> quantity(_quantityText.Get());
  // The empty setter makes this tween a plain clock: the effect appears at 1.5 s and a second
  // clock hides it at 3 s. Refs are captured because the widget may be destroyed in between.
  Tween::Float(0, 1, 1.5f, [](float) {}).SetTarget(_upgradeEffect.Get()).OnComplete([effect, quantity] {
    if (effect) effect->SetActive(true);
    if (quantity) Tween::PunchScale(quantity->transform(), {0.5f, 0.5f, 0}, 0.5f, 10, 1);
    if (effect)
      Tween::Float(0, 1, 1.5f, [](float) {}).SetTarget(effect.Get()).OnComplete([effect] {
        if (effect) effect->SetActive(false);
      });
  });
}

void PlayerLoadoutBooster::ShowUpgradeVFXInstant() {
  _upgradeEffect->SetActive(true);
  // Scale goes back to 1 first, so a punch still under way from an earlier upgrade cannot leave
  // the text at an odd size.
  UiKit::SetScale(_quantityText->transform(), 1);
  Tween::PunchScale(_quantityText->transform(), {0.5f, 0.5f, 0}, 0.5f, 10, 1);
  Ref<GameObject> effect(_upgradeEffect.Get());
  Tween::Float(0, 1, 1.5f, [](float) {}).SetTarget(effect.Get()).OnComplete([effect] {
    if (effect) effect->SetActive(false);
  });
}

bool PlayerLoadoutBooster::CostShown() const { return _costPart->activeSelf(); }
// This reads the overlay's own flag; as a child of the cost panel, it is visible only while that
// panel is active too.
bool PlayerLoadoutBooster::CannotAffordShown() const { return _cannotAfford->activeSelf(); }
bool PlayerLoadoutBooster::RVShown() const { return _rvPart->activeSelf(); }
bool PlayerLoadoutBooster::LockedShown() const { return _lockedPart->activeSelf(); }

}  // namespace Quenzo
