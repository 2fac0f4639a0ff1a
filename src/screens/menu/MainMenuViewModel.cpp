/*
 * Builds the header bar in code and fills it from the game controller and the profile. Awake
 * creates the labels and the button and leaves the bar inactive; Show writes to those labels, so
 * Awake has to come first. Level and name are read only in Show, so later changes appear at the
 * next Show.
 */
#include "screens/menu/MainMenuViewModel.h"

#include <fmt/format.h>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/GameController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void MainMenuViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  // Anchored across the parent's top edge, so a width delta of 0 means full width, and the top
  // pivot hangs the bar down by cHeight.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {0, cHeight};
  gameObject().AddComponent<Image>()->color = Color{0.1f, 0.11f, 0.17f, 0.92f};
  _levelText = UiKit::Label(UiKit::Rect(transform(), "LevelText", {0, 0.5f}, {170, 0}, {300, 90})->transform(), "", 46,
                            TextAnchor::MiddleLeft);
  _displayNameText =
      UiKit::Label(UiKit::Rect(transform(), "DisplayName", {0.5f, 0.5f}, {0, 0}, {420, 90})->transform(), "", 42);
  _settingsButton = UiKit::MakeButton(transform(), "HeaderSettingsButton", "=", {1, 0.5f}, {-90, 0}, {110, 110},
                                      Color{0.3f, 0.32f, 0.45f, 1});
  // The callback tests this reference so that a click does nothing once the view model is gone.
  Ref<MainMenuViewModel> self(this);
  _settingsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnSettingsPressed();
  });
  gameObject().SetActive(false);
}

void MainMenuViewModel::Show() {
  ViewModel::Show();
  auto* game = Service<GameController>::Get();
  _levelText->text = fmt::format("Level {0}", game ? game->Level() : 1);
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  // A missing service, player info or profile gives an empty name, which then shows as Hero.
  const std::string name = info && info->QuenzoProfile() ? info->QuenzoProfile()->DisplayName() : std::string();
  _displayNameText->text = name.empty() ? "Hero" : name;
}

void MainMenuViewModel::OnSettingsPressed() { ShowScreenOnTop<SettingsViewModel>(); }

}  // namespace Quenzo
