/*
 * Draws one ability as a card and flies it onto a battle-bar button. Awake builds the widgets,
 * Init fills them, and TravelToDestination hands TravelRoutine to a host that keeps it going. The
 * routine waits, re-parents the card to the button, moves it along an arc to the button's centre,
 * then reports, raises the button's count and hides the card.
 */
#include "screens/cards/AbilityAssignCard.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "config/AbilityConfig.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/hud/BattleBar.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void AbilityAssignCard::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  // The pack sizes the rectangle before adding this component, so the default serves a card made
  // without a size.
  if (_rectTransform->sizeDelta.x == 0) _rectTransform->sizeDelta = {180, 240};
  _canvas = gameObject().AddComponent<Canvas>();
  _abilityCardImage = gameObject().AddComponent<Image>();
  _abilityCardImage->color = Color{0.22f, 0.2f, 0.35f, 1};
  _abilityCardImage->raycastTarget = false;
  _abilityCardSprite = UiKit::Icon(transform(), "Icon", "", {0.5f, 0.5f}, {0, 20}, {120, 120});
  auto* name = UiKit::Rect(transform(), "Name", {0.5f, 0}, {0, 28}, {170, 40});
  _abilityName = UiKit::Label(name->transform(), "", 24);
  auto* frame = UiKit::Rect(transform(), "NewFrame", {0.5f, 1}, {0, -20}, {120, 36});
  _newAbilityFrameCanvasGroup = UiKit::Group(frame->gameObject());
  UiKit::Label(frame->transform(), "NEW", 26, TextAnchor::MiddleCenter, Color::yellow);
  frame->gameObject().SetActive(false);
}

void AbilityAssignCard::Init(const AbilityConfig& ability, bool firstSeenAbility) {
  _abilityCardSprite->spriteName = ability.Sprite;
  _abilityName->text = ability.Name;
  _newAbilityFrameCanvasGroup->gameObject().SetActive(firstSeenAbility);
  if (firstSeenAbility) _newAbilityFrameCanvasGroup->alpha = 1;
}

void AbilityAssignCard::TravelToDestination(AbilityButton& destinationAbilityButton, float travelTime,
                                            std::function<void()> onComplete, float delay, int orderInLayer) {
  // Runs on the UI service: the battle bar may be hidden while the card flies onto it, and a
  // routine of the card itself would stop there, leaving the card over the button for good.
  Routine travel = TravelRoutine(Ref<AbilityButton>(&destinationAbilityButton), travelTime, std::move(onComplete),
                                 delay, orderInLayer);
  if (auto* ui = Service<UIService>::Get())
    ui->StartRoutine(std::move(travel));
  else
    StartRoutine(std::move(travel));
}

Routine AbilityAssignCard::TravelRoutine(Ref<AbilityButton> destination, float travelTime,
                                         std::function<void()> onComplete, float delay, int orderInLayer) {
  // The card can be destroyed while the routine is suspended, so this Ref is tested after each
  // wait before a member is touched.
  Ref<AbilityAssignCard> self(this);
  if (delay > 0) co_await WaitForSeconds(delay);
  if (!self || !destination) co_return;
  UiKit::Fade(*_newAbilityFrameCanvasGroup, 0, travelTime * 0.5f);
  // Keeps the card's place on screen and makes anchoredPosition relative to the button; fromPos
  // has to be read after this, and {0, 0} then means the button's centre.
  transform().SetParent(&destination->transform(), true);
  // Earlier cards lie on top: index 0 gets 99, index 1 gets 98.
  _canvas->sortingOrder = 99 - orderInLayer;

  auto* target = destination->GetComponent<RectTransform>();
  const Vector2 fromSize = _rectTransform->sizeDelta;
  const Vector2 toSize = target ? target->sizeDelta : fromSize;
  const Vector2 fromPos = _rectTransform->anchoredPosition;
  Tween::LocalRotate(transform(), Vector3::zero, travelTime);
  auto landed = std::make_shared<bool>(false);
  Tween::Float(0, 1, travelTime,
               [self, fromSize, toSize, fromPos](float t) {
                 if (!self) return;
                 auto& rt = *self->_rectTransform;
                 rt.sizeDelta = fromSize + (toSize - fromSize) * t;
                 // One jump: a sine arc over the straight path to the button's centre.
                 const float arc = cJumpPower * std::sin(t * std::numbers::pi_v<float>);
                 // From {0, 600}, halfway gives 300 of the path plus the full 400 of the arc, so y
                 // is 700; at t = 1 both parts come to about 0.
                 rt.anchoredPosition = fromPos * (1 - t) + Vector2{0, arc};
               })
      .SetTarget(_rectTransform.Get())
      .OnComplete([landed] { *landed = true; });
  while (!*landed) {
    if (!self) co_return;
    co_await NextFrame();
  }
  if (!self) co_return;
  // The sine of pi is not exactly 0 in floating point; this sets the exact centre.
  _rectTransform->anchoredPosition = {0, 0};
  if (onComplete) onComplete();
  if (destination) destination->IncrementDisplayedQuantityOwned();
  // Last, because hiding the card stops a routine that runs on the card itself.
  gameObject().SetActive(false);
}

}  // namespace Quenzo
