#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonValues.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ResourceConfig;
class WorldResource;

// The quest's loot record, as the carried bag reports to it. The progression service
// registers as `Service<QuestLoot>`; without one nothing is recorded.
class QuestLoot {
 public:
  virtual ~QuestLoot() = default;
  virtual bool IsInQuest() const = 0;
  virtual void AddResourceItemAwardedFromQuest(const ResourceConfig& resource) = 0;
};

// The player's carried bag: a count per resource that is no wallet currency (chest keys,
// scrolls and the like), in the order resources were first carried. It is the one place a
// collected resource is credited: soft and hard currency go to the wallet
// (`Service<Wallet>`), keys and scrolls into the bag, "health20" heals. It sits on the
// player controller's object and is reached as `Service<PlayerResources>`.
class PlayerResources : public engine::Component {
 public:
  using Carried = std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>>;

  ~PlayerResources() override;
  void Awake() override;
  void OnDestroy() override;

  // Credits one unit of the resource; `updateResourceCount` also shows the collection.
  void CollectResourceInstant(const std::shared_ptr<ResourceConfig>& resource, bool updateResourceCount);
  // A pickup reached the player: its resource is credited and the pickup goes away.
  void CollectWorldResource(WorldResource& pickup);
  // The visible side of a collection: "health20" heals a fifth of the maximum health.
  void ProcessCollectedItemVisuals(const ResourceConfig& resource);
  // Spends soft currency through the wallet; false when there is none or it is short.
  bool PurchaseItems(int cost);

  // The bag's count of the resource (0 when absent); currencies are not in the bag.
  int GetAmount(const ResourceConfig& resource) const;
  // Soft, hard and star currency from the wallet; anything else from the bag.
  int GetAmountOwnedOfResource(const ResourceConfig& resource) const;
  bool OwnsResourceType(const ResourceConfig& resource) const { return GetAmountOwnedOfResource(resource) > 0; }
  const Carried& GetOwnedResourcesFromDictionary() const { return _resources; }

  void Add(const std::shared_ptr<ResourceConfig>& resource, int amount);
  // Takes up to `amount` out of the bag; gives what was taken.
  int Take(const ResourceConfig& resource, int amount);
  void RemoveIndividualResource(const ResourceConfig& resource);
  // Fewer by `quantity`, never below 0 (a count below 0 would be saved as a debt).
  void RemoveAmountOfResource(const ResourceConfig& resource, int quantity);
  void ClearPlayerResources() {
    _resources.clear();
    OnResourcesChanged.Invoke();
  }
  // Fills the bag from a saved table of resource ID to count; IDs the catalogue lacks are
  // skipped with a line.
  void LoadResources(const ClientServerShared::TextMap<int>& saved);
  // The bag as the save holds it: resource ID to count, in the bag's order.
  ClientServerShared::TextMap<int> SavedResources() const;

  // A shower of `numberOfCoins` worth of the configured coin pickups from `origin`, the
  // first hundred of it in the smallest coin.
  void GiveCoins(int numberOfCoins, engine::Transform& origin, bool autoCollectAfterSpawning);

  // After every change of the bag (the HUD's counters follow it).
  engine::Event<> OnResourcesChanged;

 private:
  engine::Routine GiveCoinsRoutine(int numberOfCoins, engine::Ref<engine::Transform> origin, bool autoCollect);
  Carried _resources;
};

}  // namespace Quenzo
