/*
 * Builds the health bar templates in code and hands out pooled copies of them under this
 * component's transform. Awake prepares the templates and the service, and Start then lets the
 * enemies that already exist take their bars. Each request goes from bar type through the
 * configuration to a template name, and the spawned bar is bound to its target before it is
 * returned.
 */
#include "screens/hud/HealthBarUIManager.h"

#include "combat/HealthBarUI.h"
#include "config/ConfigFinder.h"
#include "config/HealthBarConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// The backing panel carries the slider and a child image is its fill. Neither image takes raycasts
// and the slider is not interactable, so the bar is display only. It starts full, set without
// notifying listeners.
Slider* MakeBar(Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color fill) {
  auto* back = UiKit::Panel(parent, name, {0.5f, 0.5f}, position, size, Color{0.08f, 0.08f, 0.1f, 0.85f});
  back->raycastTarget = false;
  auto* slider = back->gameObject().AddComponent<Slider>();
  slider->interactable = false;
  auto* fillRect = UiKit::Fill(back->transform(), "Fill");
  auto* image = fillRect->gameObject().AddComponent<Image>();
  image->color = fill;
  image->raycastTarget = false;
  slider->fillRect = fillRect;
  slider->SetValueWithoutNotify(1);
  return slider;
}

// A bar `width` wide: the health label on it, the level badge at its left end, the name
// above; with a shield, a thin blue bar of its own under it.
void BuildBar(GameObject& go, float width, Color fill, bool withShield) {
  auto* rect = go.AddComponent<RectTransform>();
  rect->sizeDelta = {width + 60, 90};
  auto* bar = go.AddComponent<HealthBarUI>();
  bar->_slider = MakeBar(go.transform(), "Health", {12, 0}, {width, 30}, fill);
  bar->_healthText = UiKit::Label(bar->_slider->transform(), "", 22);
  // The badge's offset follows the width so that it stays at the left end: -72 for a 120 bar, -122
  // for a 220 one.
  auto* badge =
      UiKit::Panel(go.transform(), "Level", {0.5f, 0.5f}, {-width / 2 - 12, 0}, {40, 40}, Color{0.95f, 0.8f, 0.25f, 1});
  badge->raycastTarget = false;
  bar->_levelObject = &badge->gameObject();
  bar->_levelText = UiKit::Label(badge->transform(), "", 24, TextAnchor::MiddleCenter, Color{0.15f, 0.1f, 0.05f, 1});
  auto* nameRect = UiKit::Rect(go.transform(), "Name", {0.5f, 0.5f}, {12, 32}, {width + 40, 30});
  bar->_nameText = UiKit::Label(nameRect->transform(), "", 22);
  // A shield adds a second HealthBarUI on a child object, linked from the main one. It is given
  // only a slider here: no health label, level badge or name.
  if (!withShield) return;
  bar->_healthBarHasShield = true;
  auto* shieldObject = GameObject::Create("ShieldBar", &go.transform());
  auto* shieldRect = shieldObject->AddComponent<RectTransform>();
  shieldRect->anchoredPosition = {12, -24};
  shieldRect->sizeDelta = {width, 14};
  auto* shield = shieldObject->AddComponent<HealthBarUI>();
  shield->_slider = MakeBar(shieldObject->transform(), "Shield", {0, 0}, {width, 14}, Color{0.35f, 0.6f, 1, 1});
  bar->_shieldHealthBar = shield;
}

}  // namespace

void HealthBarUIManager::RegisterTemplates() {
  // One name stands for all four, because they are registered together; a later manager finds it
  // and leaves the templates as they are.
  if (Templates::Exists("HealthBar-Standard")) return;
  const Color red{0.85f, 0.2f, 0.25f, 1}, purple{0.65f, 0.2f, 0.75f, 1};
  Templates::Register("HealthBar-Standard", [red](GameObject& go) { BuildBar(go, 120, red, false); });
  Templates::Register("HealthBar-StandardShield", [red](GameObject& go) { BuildBar(go, 120, red, true); });
  Templates::Register("HealthBar-Boss", [purple](GameObject& go) { BuildBar(go, 220, purple, false); });
  Templates::Register("HealthBar-BossShield", [purple](GameObject& go) { BuildBar(go, 220, purple, true); });
}

// Unregisters even if the component is deleted without its OnDestroy having been called, so the
// service does not keep a dead pointer. Unregister can therefore run twice for one manager.
HealthBarUIManager::~HealthBarUIManager() { OnDestroy(); }

void HealthBarUIManager::Awake() {
  // Templates come before the service, so whoever finds the service can already be given a bar.
  RegisterTemplates();
  Service<HealthBars>::Register(this, true);
}

void HealthBarUIManager::Start() {
  // The level's first sections were built before the screens: their enemies get bars now.
  for (auto* enemy : GameObject::FindObjectsOfType<EnemyAnimated>()) enemy->TakeHealthBar();
}

void HealthBarUIManager::OnDestroy() { Service<HealthBars>::Unregister(this); }

HealthBarUI* HealthBarUIManager::ShowHealthBar(Hittable& hittable, HealthBarType type, std::optional<int> level,
                                               Hittable* shield) {
  auto* root = ConfigFinder::Instance();
  const auto* config = root ? root->HealthBarConfig() : nullptr;
  if (!config) return nullptr;
  const std::string& name = config->GetHealthBarUIFromType(type).name;
  auto& pool = ObjectPool::Instance();
  // An empty configured name never reaches the pool; it ends in the error below, like a template
  // that lacks a bar.
  auto* go = name.empty() ? nullptr : pool.Spawn(name, &transform());
  auto* bar = go ? go->GetComponent<HealthBarUI>() : nullptr;
  if (!bar) {
    // An object without the bar component goes back to the pool instead of staying under this
    // transform unused.
    if (go) pool.Despawn(go);
    Log::Error("[HealthBarUIManager] No health bar in the template '" + name + "'");
    return nullptr;
  }
  bar->Init(hittable, level, shield, false);
  return bar;
}

}  // namespace Quenzo
