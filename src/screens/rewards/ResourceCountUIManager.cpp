/*
 * Keeps a strip of pooled counters in step with the player's resource bag. Update follows
 * whichever bag is registered and subscribes to its changes; each change runs RefreshCounters,
 * which assigns counters by resource ID and flashes the strip. A counter is either in the free
 * list or in the active map, and all of them return to the free list together when the bag is
 * empty. FlyIconToCounter needs the resource to have a counter already, so it depends on an
 * earlier refresh.
 */
#include "screens/rewards/ResourceCountUIManager.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/effects/EffectComponents.h"
#include "screens/rewards/FlyingIcon.h"
#include "screens/rewards/ResourceCountUI.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ResourceCountUIManager* ResourceCountUIManager::Create(Transform& parent) {
  // Counters are 190 wide with gaps of 10. A pool of 3, for example, would take 590, with centres
  // at -200, 0 and 200.
  const float width = cPoolSize * ResourceCountUI::cWidth + (cPoolSize - 1) * 10.0f;
  auto* rt = UiKit::Rect(parent, "ResourceCountUIManager", {0.5f, 1}, {0, -330}, {width, ResourceCountUI::cHeight});
  auto* group = UiKit::Group(rt->gameObject());
  group->blocksRaycasts = false;
  group->alpha = 0;
  std::vector<Ref<ResourceCountUI>> pool;
  for (int i = 0; i < cPoolSize; ++i) {
    auto* counter = ResourceCountUI::Create(rt->transform(), "ResourceCount-" + std::to_string(i));
    counter->GetComponent<RectTransform>()->anchoredPosition = {
        (static_cast<float>(i) - (cPoolSize - 1) / 2.0f) * (ResourceCountUI::cWidth + 10), 0};
    pool.emplace_back(counter);
  }
  auto* strip = rt->gameObject().AddComponent<ResourceCountUIManager>();
  strip->_resourceCountUIList = pool;
  strip->_canvasGroup = group;
  // The list and the group are set only after AddComponent, so the set-up in Awake has to be run
  // by hand once they are there.
  strip->Awake();
  return strip;
}

void ResourceCountUIManager::Awake() {
  if (_resourceCountUIList.empty()) return;  // filled by Create, which calls this again
  for (const auto& counter : _resourceCountUIList)
    if (counter) counter->gameObject().SetActive(false);
  // Remembers the full pool in its original order, since the working list shrinks as counters are
  // handed out.
  _defaultResourceCountUIList = _resourceCountUIList;
  const GameConfig* game = ConfigFinder::Game();
  _newMetaMode = game && game->NewMetaMode();
  if (_newMetaMode) gameObject().SetActive(false);
}

// Checks for a different bag every frame, because the registered one can change or vanish. The old
// subscription is dropped before a new one is made, so one change isn't handled twice.
void ResourceCountUIManager::Update() {
  auto* bag = Service<PlayerResources>::Get();
  if (bag == _followed.Get()) return;
  _followed = bag;
  _bagChanged.Disconnect();
  if (!bag) return;
  Ref<ResourceCountUIManager> self(this);
  _bagChanged = bag->OnResourcesChanged.Subscribe([self] {
    if (self) self->RefreshCounters();
  });
}

// Takes the counter out of the free list, so the caller must record it in _activeResourceCounters.
// Dead Refs met on the way are thrown away, and null means the pool is used up.
ResourceCountUI* ResourceCountUIManager::GetUnusedResourceCountUI() {
  while (!_resourceCountUIList.empty()) {
    Ref<ResourceCountUI> first = _resourceCountUIList.front();
    _resourceCountUIList.erase(_resourceCountUIList.begin());
    if (first) return first.Get();
  }
  return nullptr;
}

ResourceCountUI* ResourceCountUIManager::CounterFor(const std::string& uniqueID) const {
  auto it = _activeResourceCounters.find(uniqueID);
  return it == _activeResourceCounters.end() ? nullptr : it->second.Get();
}

float ResourceCountUIManager::StripAlpha() const { return _canvasGroup ? _canvasGroup->alpha : 0; }

void ResourceCountUIManager::RefreshCounters() {
  auto* bag = Service<PlayerResources>::Get();
  if (!bag) return;
  bool holdsAnything = false;
  for (const auto& [resource, amount] : bag->GetOwnedResourcesFromDictionary()) {
    if (!resource) continue;
    // Entries with amount 0 don't count as holdings: a bag whose entries are all 0 is treated as
    // empty below.
    if (amount > 0) holdsAnything = true;
    ResourceCountUI* counter = CounterFor(resource->UniqueID);
    if (!counter) {
      counter = GetUnusedResourceCountUI();
      if (!counter) {
        Log::Error("Used all resource count UI");
        continue;
      }
      counter->Init(resource, false);
      // Stored by ID, so the resource keeps the same counter in later refreshes.
      _activeResourceCounters[resource->UniqueID] = counter;
    }
    counter->SetValue(amount);
  }
  if (holdsAnything) {
    ShowThenHideCounters();
    return;
  }
  // An empty bag gives every counter back.
  for (const auto& [id, counter] : _activeResourceCounters)
    if (counter) counter->gameObject().SetActive(false);
  // The map is cleared and the free list refilled in one go; doing only one would lose counters or
  // hand one out twice.
  _activeResourceCounters.clear();
  _resourceCountUIList = _defaultResourceCountUIList;
}

void ResourceCountUIManager::FlyIconToCounter(const ResourceConfig& resource, Vector3 worldPosition) {
  ResourceCountUI* counter = CounterFor(resource.UniqueID);
  auto* strip = GetComponent<RectTransform>();
  auto* target = counter ? counter->GetComponent<RectTransform>() : nullptr;
  if (!counter || !Camera::main() || !strip || !target) return;
  const Vector2 from = FlyingIcon::PointOn(*strip, CurrencyFlyPoint::World(worldPosition));
  // The counter's icon sits 40 from its left edge while its centre is at 95, so the target shifts
  // by 40 - 95 = -55 to land on the icon.
  const Vector2 to = FlyingIcon::WidgetPointOn(*strip, *target) + Vector2{40 - ResourceCountUI::cWidth / 2, 0};
  Image* icon = FlyingIcon::Spawn(transform(), counter->IconSprite(), from, 64);
  ShowThenHideCounters();
  // Either object may be gone by the time the flight ends, so the callback checks each on its own.
  Ref<ResourceCountUI> landing(counter);
  Ref<GameObject> flying(&icon->gameObject());
  // It bursts out of the character first, then closes on its counter.
  icon->gameObject().AddComponent<DooberCoin>()->Doober({from.x, from.y, 0}, {to.x, to.y, 0}, cBurstScale,
                                                        [landing, flying] {
                                                          if (flying) Destroy(flying.Get());
                                                          if (landing) landing->BounceIcon();
                                                        });
}

int ResourceCountUIManager::FlyingIcons() const { return FlyingIcon::CountOn(transform()); }

// Restarts the whole cycle from clear: fade in, stay for cShownSeconds, fade out. Killing the
// group's tweens first stops an earlier fade-out from hiding the strip in the middle of the new
// showing.
void ResourceCountUIManager::ShowThenHideCounters() {
  if (_newMetaMode || !_canvasGroup) return;
  CanvasGroup& group = *_canvasGroup;
  Tween::KillTweensOf(&group);
  group.alpha = 0;
  Ref<CanvasGroup> ref(&group);
  UiKit::Fade(group, 1, cFadeSeconds).OnComplete([ref] {
    if (ref) UiKit::Fade(*ref, 0, cFadeSeconds).SetDelay(cShownSeconds);
  });
}

}  // namespace Quenzo
