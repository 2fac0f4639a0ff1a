#include "level/objects/PlayerResources.h"

#include <algorithm>

#include "config/ResourceConfig.h"
#include "foundation/Service.h"

namespace Quenzo {

PlayerResources::~PlayerResources() { Service<PlayerResources>::Unregister(this); }
void PlayerResources::Awake() { Service<PlayerResources>::Register(this, true); }
void PlayerResources::OnDestroy() { Service<PlayerResources>::Unregister(this); }

int PlayerResources::GetAmount(const ResourceConfig& resource) const {
  for (const auto& [r, n] : _carried)
    if (r.get() == &resource) return n;
  return 0;
}

void PlayerResources::Add(const std::shared_ptr<ResourceConfig>& resource, int amount) {
  if (!resource || amount <= 0) return;
  for (auto& [r, n] : _carried)
    if (r == resource) {
      n += amount;
      return;
    }
  _carried.emplace_back(resource, amount);
}

int PlayerResources::Take(const ResourceConfig& resource, int amount) {
  for (auto& [r, n] : _carried)
    if (r.get() == &resource) {
      const int taken = std::clamp(amount, 0, n);
      n -= taken;
      return taken;
    }
  return 0;
}

void PlayerResources::CollectWorldResource(const std::shared_ptr<ResourceConfig>& resource, int amount) {
  if (!resource || amount <= 0) return;
  if (resource->ResourceConfigType == ResourceConfig::ResourceType::Currency &&
      resource->CurrencyType == CurrencyType::SC) {
    _softCurrency += resource->ItemValue * amount;
    return;
  }
  Add(resource, amount);
}

}  // namespace Quenzo
