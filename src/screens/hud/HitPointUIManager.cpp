/*
 * Builds the two hit number templates and decides for each hit whether it adds to a number already
 * shown or gets a new one from the pool. A new normal number is recorded on the hittable, and that
 * record is where the next hit looks for a number to add to. Critical numbers are not recorded
 * here.
 */
#include "screens/hud/HitPointUIManager.h"

#include "combat/HitPointUI.h"
#include "combat/Hittable.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Flame, shadow and text all sit under Scale, which sits in TextContainer, so scaling either one
// carries the three together. The flame starts inactive, and the canvas group on the root covers
// the whole number.
void BuildNumber(GameObject& go, float fontSize, Color flame) {
  auto* rect = go.AddComponent<RectTransform>();
  rect->sizeDelta = {260, 90};
  auto* number = go.AddComponent<HitPointUI>();
  number->_canvasGroup = UiKit::Group(go);
  auto* container = UiKit::Fill(go.transform(), "TextContainer");
  auto* scale = UiKit::Fill(container->transform(), "Scale");
  auto* flameLook = UiKit::Panel(scale->transform(), "Flame", {0.5f, 0.5f}, {0, 4}, {150, 70}, flame);
  flameLook->raycastTarget = false;
  flameLook->gameObject().SetActive(false);
  auto* shadowRect = UiKit::Rect(scale->transform(), "Shadow", {0.5f, 0.5f}, {3, -3}, {260, 90});
  number->_textShadow =
      UiKit::Label(shadowRect->transform(), "", fontSize, TextAnchor::MiddleCenter, Color{0.08f, 0.06f, 0.12f, 0.9f});
  number->_text = UiKit::Label(scale->transform(), "", fontSize);
  number->_textContainer = container;
  number->_scaleTransform = scale;
  number->_flameObject = &flameLook->gameObject();
}

}  // namespace

void HitPointUIManager::RegisterTemplates() {
  // Both templates are registered together, so finding the first means the second is there too.
  if (Templates::Exists(cHitPointTemplate)) return;
  Templates::Register(cHitPointTemplate, [](GameObject& go) { BuildNumber(go, 44, Color{1, 0.42f, 0.1f, 0.75f}); });
  Templates::Register(cCriticalHitPointTemplate, [](GameObject& go) {
    BuildNumber(go, 58, Color{1, 0.85f, 0.2f, 0.75f});
  });
}

// Clears the service registration even when the component is deleted without an OnDestroy call.
HitPointUIManager::~HitPointUIManager() { OnDestroy(); }

void HitPointUIManager::Awake() {
  RegisterTemplates();
  Service<HitMarkers>::Register(this, true);
}

void HitPointUIManager::OnDestroy() { Service<HitMarkers>::Unregister(this); }

HitPointUI* HitPointUIManager::Spawn(const std::string& prefab) {
  auto* go = ObjectPool::Instance().Spawn(prefab, &transform());
  auto* number = go ? go->GetComponent<HitPointUI>() : nullptr;
  // An object without a number on it goes back to the pool; callers then get null and show
  // nothing.
  if (go && !number) ObjectPool::Instance().Despawn(go);
  return number;
}

HitPointUI* HitPointUIManager::GetHitpointIfExists(Hittable& hittable, DamageType damageType) {
  // The list can still hold references to numbers that are gone; those give null and are passed
  // over.
  for (const auto& ref : hittable.HitPointsUI())
    if (auto* number = ref.Get(); number && number->GetDamageType() == damageType) return number;
  return nullptr;
}

void HitPointUIManager::ShowHitMarker(Hittable& hittable, float hitPoints, bool critical, DamageType damageType) {
  if (critical) {
    // Every critical hit shows on its own, and a kill does not cut it short.
    if (auto* number = Spawn(_criticalHitPointUIPrefab)) number->Init(hitPoints, hittable, true, damageType);
    return;
  }
  // With two normal hits of one type, 10 and then 5, the first spawns and records a number, and
  // the second finds it and passes it the 5.
  if (auto* shown = GetHitpointIfExists(hittable, damageType)) {
    shown->UpdateDamageableHitPoint(hitPoints, hittable, false, damageType);
    return;
  }
  if (auto* number = Spawn(_hitPointUIPrefab)) {
    number->Init(hitPoints, hittable, false, damageType);
    hittable.AddHitPointUI(number);
  }
}

}  // namespace Quenzo
