/*
 * Shows ball icons in the battle and switches between the HUD and the owned-balls screen. A widget
 * gets its config through SetupProjectileUIObject, which refreshes the icon from the config's
 * skill; a tap hides the HUD and shows the owned-balls screen, whose close button does the
 * reverse. The manager creates widgets in a row under its own rect and keeps references to them,
 * so that a refresh can destroy them all.
 */
#include "screens/hud/BallWidgets.h"

#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/hud/InGameViewModel.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// ------------------------------------------------------------------ ProjectileUI

void ProjectileUI::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  // Only a rect without a width gets the default size, so a size set earlier by a derived class or
  // by the creator stays.
  if (rt->sizeDelta.x == 0) rt->sizeDelta = {120, 120};
  _projectileImage = gameObject().AddComponent<Image>();
  _projectileImage->color = Color{0.18f, 0.2f, 0.3f, 1};
  _button = gameObject().AddComponent<engine::Button>();
  Ref<ProjectileUI> self(this);
  _button->onClick.Subscribe(*this, [self] {
    if (self) self->OpenOwnedProjectilesViewmodel();
  });
  _projectileIconName = UiKit::Label(transform(), "", 20);
  // The label is never drawn; it holds the sprite name that IconName returns.
  _projectileIconName->SetEnabled(false);
  _projectileIcon = UiKit::Icon(transform(), "");
  auto* level = UiKit::Rect(transform(), "XPLevel", {0.5f, 1}, {0, -14}, {100, 28});
  _projectileXPLevel = UiKit::Label(level->transform(), "", 22);
  auto* xp = UiKit::Rect(transform(), "CurrentXP", {0.5f, 0}, {0, 10}, {100, 16});
  _projectileXPFillImage = xp->gameObject().AddComponent<Image>();
  _projectileXPFillImage->color = Color{0.4f, 0.85f, 0.4f, 1};
  _projectileXPFillImage->type = ImageType::Filled;
  _projectileXPFillImage->fillAmount = 0;
  _projectileCurrentXP = UiKit::Label(xp->transform(), "", 14);
}

void ProjectileUI::SetupProjectileUIObject(std::shared_ptr<Quenzo::ProjectileConfig> config) {
  _projectileConfig = std::move(config);
  RefreshUI();
}

void ProjectileUI::OnRefreshProjectiles() { RefreshUI(); }

void ProjectileUI::RefreshUI() {
  // Without a config or a skill the widget keeps the icon it had.
  auto* skill = _projectileConfig ? _projectileConfig->SkillConfig() : nullptr;
  if (!skill) return;
  _projectileIconName->text = skill->Sprite;
  _projectileIcon->spriteName = skill->Sprite;
}

void ProjectileUI::OpenOwnedProjectilesViewmodel() {
  // The HUD goes first, then the owned-balls screen comes up; a screen that can't be had is
  // skipped.
  if (auto* hud = PushScreenToTop<InGameViewModel>()) hud->Hide();
  if (auto* owned = PushScreenToTop<OwnedProjectileViewModel>()) owned->Show();
}

// ------------------------------------------------------------------ ProjectileUIDetailed

void ProjectileUIDetailed::Awake() {
  // Must come before the base Awake, which would otherwise add the rect itself and make it 120 x
  // 120.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {220, 260};
  ProjectileUI::Awake();
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -40}, {200, 30});
  _projectileTitle = UiKit::Label(title->transform(), "", 22);
  _projectileLevelContainer = UiKit::Rect(transform(), "Level", {0.5f, 1}, {0, -14}, {100, 28});
  _xpFillContainer = UiKit::Rect(transform(), "XPFill", {0.5f, 0}, {0, 10}, {200, 16});
}

void ProjectileUIDetailed::SetupProjectileUIObject(std::shared_ptr<Quenzo::ProjectileConfig> config) {
  // The base stores the config and calls the virtual RefreshUI, so the override in this class runs
  // as part of the setup.
  ProjectileUI::SetupProjectileUIObject(std::move(config));
}

void ProjectileUIDetailed::RefreshUI() { ProjectileUI::RefreshUI(); }

// ------------------------------------------------------------------ ProjectilesUIManager

void ProjectilesUIManager::Awake() {
  _projectileUIParent = GetComponent<RectTransform>();
  if (!_projectileUIParent) _projectileUIParent = gameObject().AddComponent<RectTransform>();
}

void ProjectilesUIManager::Start() { StartRoutine(WaitForLoadingRoutine()); }

// Looks before it waits: if no loading controller is registered, or loading is already over, the
// flag is set without waiting a frame. Otherwise it looks again each frame.
Routine ProjectilesUIManager::WaitForLoadingRoutine() {
  while (true) {
    auto* loading = Service<LoadingController>::Get();
    if (!loading || !loading->IsLoading()) break;
    co_await NextFrame();
  }
  _loadingDone = true;
}

// Empties the row without refilling it. A widget may already have been destroyed elsewhere, hence
// the check, and clearing the list makes the next widget start at the first place again.
void ProjectilesUIManager::OnRefreshProjectiles() {
  for (auto& widget : _ownedProjectileUI)
    if (widget) Destroy(&widget->gameObject());
  _ownedProjectileUI.clear();
}

ProjectileUI* ProjectilesUIManager::AddProjectileUI(std::shared_ptr<ProjectileConfig> config) {
  auto* go = GameObject::Create("ProjectileUI", &_projectileUIParent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = {120, 120};
  rt->anchorMin = rt->anchorMax = {0, 0.5f};
  // The place comes from the number of widgets already listed, so the new one is added to the list
  // only afterwards. The first three stand at x = 70, 200 and 330; a step of 130 with a width of
  // 120 leaves gaps of 10.
  rt->anchoredPosition = {70.0f + 130.0f * static_cast<float>(_ownedProjectileUI.size()), 0};
  auto* widget = go->AddComponent<ProjectileUI>();
  widget->SetupProjectileUIObject(std::move(config));
  _ownedProjectileUI.emplace_back(widget);
  return widget;
}

// ------------------------------------------------------------------ OwnedProjectileViewModel

void OwnedProjectileViewModel::Awake() {
  UiKit::Panel(transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0.05f, 0.06f, 0.1f, 0.92f});
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -200}, {900, 100});
  UiKit::Label(title->transform(), "BALLS", 72);
  _closeButton = UiKit::MakeButton(transform(), "CloseButton", "BACK", {0.5f, 0}, {0, 200}, {360, 120});
  Ref<OwnedProjectileViewModel> self(this);
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
}

void OwnedProjectileViewModel::OnClosePressed() {
  // Undoes OpenOwnedProjectilesViewmodel in the same order: this screen goes first, then the HUD
  // returns.
  Hide();
  if (auto* hud = PushScreenToTop<InGameViewModel>()) hud->Show();
}

}  // namespace Quenzo
