#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class ResourceConfig;

// The player's carried bag: a count per resource, in the order resources were first
// carried, and the soft currency that sales and coin pickups pay. Reached as
// `Service<PlayerResources>`; every collected pickup is credited here.
class PlayerResources : public engine::Component {
 public:
  ~PlayerResources() override;
  void Awake() override;
  void OnDestroy() override;

  int GetAmount(const ResourceConfig& resource) const;
  bool OwnsResourceType(const ResourceConfig& resource) const { return GetAmount(resource) > 0; }
  void Add(const std::shared_ptr<ResourceConfig>& resource, int amount);
  // Takes up to `amount`; gives what was taken.
  int Take(const ResourceConfig& resource, int amount);
  // A pickup reached the player: currency goes to the wallet, the rest into the bag.
  void CollectWorldResource(const std::shared_ptr<ResourceConfig>& resource, int amount = 1);
  void AddSoftCurrency(int amount) { _softCurrency += amount; }
  int SoftCurrency() const { return _softCurrency; }
  const std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>>& Carried() const { return _carried; }

 private:
  std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>> _carried;
  int _softCurrency = 0;
};

}  // namespace Quenzo
