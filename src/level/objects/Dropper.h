#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class ResourceConfig;
class WorldResource;

// Puts resource pickups into the world: loot, coins, and resources handed from the
// player's bag to a target. Reached as `Service<Dropper>`.
class Dropper : public engine::Component {
 public:
  struct Distribution {
    int singles = 0, smallBags = 0, largeBags = 0;
    bool operator==(const Distribution&) const = default;
  };
  // Single units a loot bag counts for when the bag's own record gives no worth.
  static constexpr int cPickupsPerHandOver = 50;

  ~Dropper() override;
  void Awake() override;
  void OnDestroy() override;

  // Splits a currency amount into single pickups and small and large bags so that together
  // they are worth exactly the amount.
  static Distribution CalculateResourceDistributionFromAmount(int amount, int smallLimit, int largeLimit);
  Distribution CalculateResourceDistributionFromAmount(int amount) const;

  WorldResource* SpawnAndDropWorldResourceIntendedForPlayer(const std::shared_ptr<ResourceConfig>& resource,
                                                            engine::Vector3 originPosition, bool addForce,
                                                            bool processItemToPlayer, float collectDelay);
  // A pickup in front of `origin` that flies to `target`; `onComplete` gets 1 on arrival.
  WorldResource* SpawnWorldResourceAndThenMoveToTarget(const std::shared_ptr<ResourceConfig>& resource,
                                                       engine::Vector3 origin, engine::Transform& target,
                                                       float delayBeforeMovingToTarget,
                                                       std::function<void(int)> onComplete);
  // Hands up to `requested` units of the bag's resource to the target; gives the number
  // taken from the bag. Every unit taken arrives: past the pickup cap the last pickup carries
  // the rest, so `onComplete` receives the whole amount in the end.
  int GiveAmountOfResourceToTarget(const std::shared_ptr<ResourceConfig>& resource, engine::Transform& target,
                                   int requested, std::function<void(int)> onComplete);
  // Hands every carried resource but currency and inventory items to the target and pays
  // their worth in soft currency once the last pickup left.
  void SellAllResources(engine::Transform& target);
  bool IsSelling() const { return _selling; }

 private:
  engine::Routine HandOverRoutine(std::shared_ptr<ResourceConfig> resource, engine::Ref<engine::Transform> target,
                                  int amount, std::function<void(int)> onComplete);
  engine::Routine SellRoutine(engine::Ref<engine::Transform> target);
  engine::Routine FlyRoutine(engine::Ref<WorldResource> pickup, engine::Ref<engine::Transform> target, float delay,
                             int carries, std::function<void(int)> onComplete);
  bool _selling = false;
};

}  // namespace Quenzo
