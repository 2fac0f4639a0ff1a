#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Quenzo {

class PlayerResources;
class ResourceConfig;
class ResourceCountUI;

// The HUD's strip of counters of the carried bag: a fixed pool of counters mirrors the bag,
// one per resource in the bag's order, and the strip flashes into view for 2 s whenever the
// bag changes. In the new meta the strip stays out of sight, still counting.
class ResourceCountUIManager : public engine::Component {
 public:
  static constexpr int cPoolSize = 4;
  static constexpr float cShownSeconds = 2, cFadeSeconds = 0.25f;
  // A flying icon bursts out up to 150 x this many strip units before it heads for its counter.
  static constexpr float cBurstScale = 0.5f;

  static ResourceCountUIManager* Create(engine::Transform& parent);

  void Awake() override;
  // Follows the bag of the level being played (a new level brings a new bag).
  void Update() override;
  void RefreshCounters();
  // The first free counter, taken out of the pool; none when all are used.
  ResourceCountUI* GetUnusedResourceCountUI();
  void ShowThenHideCounters();
  // The resource's icon flies from a point of the level into its counter, which bounces
  // when it lands; a resource without a counter flies nowhere.
  void FlyIconToCounter(const ResourceConfig& resource, engine::Vector3 worldPosition);
  int FlyingIcons() const;

  ResourceCountUI* CounterFor(const std::string& uniqueID) const;
  int MappedCounters() const { return static_cast<int>(_activeResourceCounters.size()); }
  float StripAlpha() const;

 private:
  std::vector<engine::Ref<ResourceCountUI>> _resourceCountUIList;
  std::vector<engine::Ref<ResourceCountUI>> _defaultResourceCountUIList;
  std::map<std::string, engine::Ref<ResourceCountUI>> _activeResourceCounters;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<PlayerResources> _followed;
  engine::Connection _bagChanged;
  bool _newMetaMode = false;
};

}  // namespace Quenzo
