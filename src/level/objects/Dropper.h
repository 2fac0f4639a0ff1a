#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
struct TemplateRef;
}  // namespace engine

namespace Quenzo {

class Projectile;
class ResourceConfig;
class WorldResource;

// Caches the save checkpoint after an enemy's loot fell; the progression service registers it.
class SaveCheckpoints {
 public:
  virtual ~SaveCheckpoints() = default;
  virtual void CacheSaveCheckpoint() = 0;
};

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
  // An enemy's loot at its position: currency split into singles and bags, health only when
  // the character is hurt, anything else `count` times; then the save checkpoint is cached.
  void SpawnAndDropWorldResourceFromEnemy(const engine::Transform& enemyTransform,
                                          const std::shared_ptr<ResourceConfig>& resourceToDrop, int count,
                                          bool processResourceToPlayer, float collectDelay);
  // A ball of the template left lying in the active section until the level is complete.
  Projectile* SpawnAndDropProjectile(const engine::TemplateRef& projectileToDrop, const engine::Transform& origin,
                                     bool addForce, std::optional<engine::Vector3> forceDirection,
                                     float forceMultiplier);
  // Throws a dropped object with its rigid body; one without a body is left alone.
  static void AddForce(engine::GameObject& dropped, engine::Vector3 forceDirection, float forceMultiplier);
  // Pop-in: from 0.2 of its scale back to full.
  static void AnimateObject(engine::GameObject& droppedObject);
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
