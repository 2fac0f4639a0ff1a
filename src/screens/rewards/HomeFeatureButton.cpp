/*
 * Runs a menu button that shakes its icon when there is something to collect. Build makes two
 * backgrounds, and Init shows one of them according to its flag. The shake can be started by Init
 * or by OnEnable, and _shaking keeps the two from doubling it. LevelRewardsButton takes its flag
 * from the quest progression each time it is enabled.
 */
#include "screens/rewards/HomeFeatureButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/rewards/LevelRewardsViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void HomeFeatureButton::Build(const std::string& label) {
  auto* rt = GetComponent<RectTransform>();
  // The rect must have its size before Build, as the layout comes from it: 400 by 100 gives an
  // icon of 84 centred at x 50 and a label 300 wide.
  const Vector2 size = rt->sizeDelta;
  _button = gameObject().AddComponent<engine::Button>();
  _nothingNewContainer =
      &UiKit::Panel(transform(), "NothingNew", {0.5f, 0.5f}, {0, 0}, size, Color{0.25f, 0.27f, 0.38f, 1})->gameObject();
  _clickMeContainer =
      &UiKit::Panel(transform(), "ClickMe", {0.5f, 0.5f}, {0, 0}, size, Color{0.95f, 0.65f, 0.15f, 1})->gameObject();
  _icon = UiKit::Rect(transform(), "Icon", {0, 0.5f}, {size.y / 2, 0}, {size.y - 16, size.y - 16});
  UiKit::Icon(_icon->transform(), "icon-brick-chest")->raycastTarget = false;
  UiKit::Label(UiKit::Rect(transform(), "Label", {0.5f, 0.5f}, {size.y / 2, 0}, {size.x - size.y, size.y})->transform(),
               label, 34)
      ->raycastTarget = false;
}

bool HomeFeatureButton::ClickMeShown() const { return _clickMeContainer->activeSelf(); }

void HomeFeatureButton::Init(bool clickMe) {
  _clickMe = clickMe;
  _clickMeContainer->SetActive(clickMe);
  _nothingNewContainer->SetActive(!clickMe);
  // An inactive button only remembers the flag, and OnEnable starts the shake later.
  if (clickMe && !_shaking && gameObject().activeInHierarchy()) _shakeRoutine = StartRoutine(ShakeRoutine());
}

void HomeFeatureButton::OnEnable() {
  if (_clickMe && !_shaking) _shakeRoutine = StartRoutine(ShakeRoutine());
}

void HomeFeatureButton::OnDisable() {
  // Routines stop with their object; the shake no longer counts as running.
  _shaking = false;
  // A shake cut off midway would leave the icon tilted. The check covers a disable before Build
  // has made the icon.
  if (_icon) _icon->transform().SetLocalRotation(Quaternion::identity);
}

// One round takes 1.75 s: 0.75 s of shaking, then 1 s at rest with the rotation set straight.
Routine HomeFeatureButton::ShakeRoutine() {
  _shaking = true;
  while (true) {
    Tween::ShakeRotation(_icon->transform(), 0.75f, {0, 0, 10}, 8, 90, false);
    co_await WaitForSeconds(0.75f);
    _icon->transform().SetLocalRotation(Quaternion::identity);
    co_await WaitForSeconds(1);
  }
}

void LevelRewardsButton::Awake() {
  Build("Rewards");
  Ref<LevelRewardsButton> self(this);
  _button->onClick.Subscribe(*this, [] { LevelRewardsViewModel::Open(); });
}

void LevelRewardsButton::OnEnable() {
  // The flag is refreshed first, since the base OnEnable decides from it whether to shake.
  Init();
  HomeFeatureButton::OnEnable();
}

void LevelRewardsButton::Init() {
  auto* service = Service<ProgressionService>::Get();
  auto* progression = service ? service->QuestProgression() : nullptr;
  // A missing service or progression counts as nothing to claim.
  HomeFeatureButton::Init(progression && progression->HasLevelRewardsToClaim());
}

}  // namespace Quenzo
