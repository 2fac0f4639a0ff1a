/*
 * Spawns pickups and balls and moves them, either thrown loose as loot or flown to a target.
 * SpawnPickup creates the pickups, and FlyRoutine carries those that travel, reports their units
 * through a callback and destroys them. Handing over and selling take units from PlayerResources
 * first and show the flights afterwards, so the bag is already right while pickups are in the air.
 * The routines span many frames and therefore hold pickups and targets as references that they
 * look up again after each wait.
 */
#include "level/objects/Dropper.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "combat/RewardGrants.h"
#include "combat/Wallet.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"

namespace Quenzo {

Dropper::~Dropper() { Service<Dropper>::Unregister(this); }
void Dropper::Awake() { Service<Dropper>::Register(this, true); }
void Dropper::OnDestroy() { Service<Dropper>::Unregister(this); }

// Amounts up to and including one small bag stay singles. With limits 45 and 495, 45 gives 45
// singles, 100 gives 10 singles and 2 small bags, and 600 gives 1 large bag with 105 left, which
// becomes 2 small bags and 15 singles.
Dropper::Distribution Dropper::CalculateResourceDistributionFromAmount(int amount, int smallLimit, int largeLimit) {
  // Whole bags and what is left over as singles: a bag is worth its limit, so the parts add
  // up to the amount exactly.
  if (amount <= 0) return {};
  if (smallLimit <= 0 || amount <= smallLimit) return {amount, 0, 0};
  // A large limit that is not above the small one switches large bags off, which also keeps a zero
  // limit out of the divisions below.
  if (largeLimit <= smallLimit || amount < largeLimit) return {amount % smallLimit, amount / smallLimit, 0};
  const int large = amount / largeLimit;
  const int rest = amount % largeLimit;
  // The remainder follows the same rule as a small amount: 1000 leaves 10 after 2 large bags, so
  // those 10 fall as singles.
  if (rest <= smallLimit) return {rest, 0, large};
  return {rest % smallLimit, rest / smallLimit, large};
}

Dropper::Distribution Dropper::CalculateResourceDistributionFromAmount(int amount) const {
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  // Without a config the limits are 45 and 495, which makes a large bag worth 11 small ones.
  return CalculateResourceDistributionFromAmount(amount, config ? config->ResourceLimitPerSmallBag : 45,
                                                 config ? config->ResourceLimitPerLargeBag : 495);
}

namespace {

// Returns null when the template gives no object. The resource is dereferenced unchecked, so
// callers test it first. A template without a WorldResource gets one added, so a non-null result
// can be initialised at once.
WorldResource* SpawnPickup(const std::shared_ptr<ResourceConfig>& resource, engine::Vector3 position) {
  engine::GameObject* go = resource->WorldResourcePrefabGetter().Instantiate();
  if (!go) return nullptr;
  go->transform().SetPosition(position);
  auto* pickup = go->GetComponent<WorldResource>();
  if (!pickup) pickup = go->AddComponent<WorldResource>();
  return pickup;
}

}  // namespace

// Drops one pickup at the origin. Normally it stays where it lands; when the config asks for
// instant collection, it flies to the character after collectDelay, which has no effect otherwise.
// Returns null if the resource or its prefab is absent or the spawn fails.
WorldResource* Dropper::SpawnAndDropWorldResourceIntendedForPlayer(const std::shared_ptr<ResourceConfig>& resource,
                                                                   engine::Vector3 originPosition, bool addForce,
                                                                   bool processItemToPlayer, float collectDelay) {
  if (!resource) {
    engine::Log::Error("Dropper: resourceToDropConfig is null");
    return nullptr;
  }
  if (resource->WorldResourcePrefabGetter().empty()) {
    engine::Log::Error("Dropper: resourceToDropConfig with id '" + resource->UniqueID +
                       "', has a null WorldResourcePrefab");
    return nullptr;
  }
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  const bool instant = config && config->InstantlyCollectResource;
  WorldResource* pickup = SpawnPickup(resource, originPosition);
  if (!pickup) return nullptr;
  pickup->Init(resource, !instant, false);
  pickup->Scatter();
  AnimateObject(pickup->gameObject());
  // Adding twice the up vector to a random unit vector gives a length between 1 and 3 and a lean
  // of at most 30 degrees from vertical, so loot is always thrown upwards.
  const engine::Vector3 sum = engine::Random::onUnitSphere() + engine::Vector3::up * 2.0f;
  const float length = sum.Magnitude();
  const engine::Vector3 direction = length < 1e-5f ? engine::Vector3::zero : sum / length;
  if (auto* body = pickup->Rigidboy()) body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  if (addForce) AddForce(pickup->gameObject(), direction, 6);
  if (!instant) return pickup;
  auto* controller = Service<PlayerController>::Get();
  Character* character = controller ? controller->Character() : nullptr;
  auto* bag = Service<PlayerResources>::Get();
  // The unit is credited before the flight starts; the arrival callback only runs the visuals, so
  // a flight cut short cannot lose it.
  if (processItemToPlayer && bag) bag->CollectResourceInstant(resource, false);
  std::function<void(int)> arrived;
  if (processItemToPlayer)
    arrived = [resource](int) {
      if (auto* resources = Service<PlayerResources>::Get()) resources->ProcessCollectedItemVisuals(*resource);
    };
  if (character)
    StartRoutine(FlyRoutine(pickup, &character->transform(), collectDelay, 1, std::move(arrived)));
  else
    engine::Destroy(&pickup->gameObject());
  return pickup;
}

// A null resource returns without calling onComplete, whereas a failed spawn still reports its
// unit, so a caller that counts arrivals gets its total.
WorldResource* Dropper::SpawnWorldResourceAndThenMoveToTarget(const std::shared_ptr<ResourceConfig>& resource,
                                                              engine::Vector3 origin, engine::Transform& target,
                                                              float delayBeforeMovingToTarget,
                                                              std::function<void(int)> onComplete) {
  if (!resource) return nullptr;
  WorldResource* pickup = SpawnPickup(resource, origin);
  if (!pickup) {
    // No pickup to show: the unit still arrives.
    if (onComplete) onComplete(1);
    return nullptr;
  }
  pickup->Init(resource, false, false);
  StartRoutine(FlyRoutine(pickup, &target, delayBeforeMovingToTarget, 1, std::move(onComplete)));
  return pickup;
}

void Dropper::AddForce(engine::GameObject& dropped, engine::Vector3 forceDirection, float forceMultiplier) {
  auto* body = dropped.GetComponent<engine::Rigidbody>();
  if (!body) return;
  // The pickup template makes its body kinematic and free of gravity, so the body has to be
  // released before it can be thrown.
  body->SetIsKinematic(false);
  body->SetDetectCollisions(true);
  body->SetUseGravity(true);
  const engine::Vector3 turned =
      engine::Quaternion::AngleAxis(engine::Random::Range(-10.0f, 10.0f), engine::Vector3::up) * forceDirection;
  body->SetAngularVelocity(engine::Random::insideUnitSphere() * 15.0f);
  const float a = engine::Random::Range(0.3f, 0.75f);
  const float b = engine::Random::Range(0.85f, 1.15f);
  // The velocity is set outright, replacing any earlier motion. With a multiplier of 6, the part
  // along the direction is 5.1 to 6.9 and the extra lift 1.8 to 4.5.
  body->SetVelocity(engine::Vector3::up * a * forceMultiplier + turned * forceMultiplier * b);
}

void Dropper::AnimateObject(engine::GameObject& droppedObject) {
  engine::Transform& t = droppedObject.transform();
  // The current scale is taken as the full one, so call this on an object at its final size; a
  // second call during the pop-in would take the shrunken scale as full.
  const engine::Vector3 full = t.localScale();
  t.SetLocalScale(full * 0.2f);
  engine::Tween::Scale(t, full, 0.35f).SetEase(engine::Ease::OutBounce);
}

// Builds a list of resources and counts, then drops them one by one from the enemy's position. The
// checkpoint is cached last, even when nothing fell.
void Dropper::SpawnAndDropWorldResourceFromEnemy(const engine::Transform& enemyTransform,
                                                 const std::shared_ptr<ResourceConfig>& resourceToDrop, int count,
                                                 bool processResourceToPlayer, float collectDelay) {
  std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>> drops;
  if (!resourceToDrop) {
    // The null entry is passed on once on purpose: the drop call below logs the error and spawns
    // nothing.
    drops.emplace_back(nullptr, 1);
  } else if (resourceToDrop->ResourceConfigType == ResourceConfig::ResourceType::Currency) {
    const bool soft = resourceToDrop->CurrencyType == CurrencyType::SC;
    if (soft || resourceToDrop->CurrencyType == CurrencyType::HC) {
      const Distribution split = CalculateResourceDistributionFromAmount(count);
      auto* finder = ConfigFinder::Instance();
      const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
      auto bag = [&](const char* id) { return spawnables ? spawnables->GetResourceFromID(id) : nullptr; };
      // A part with a count of 0 is skipped by the loop below, so a bag lookup that finds nothing
      // does no harm when no such bag is needed.
      drops.emplace_back(resourceToDrop, split.singles);
      drops.emplace_back(bag(soft ? "soft-currency-bag-small" : "hard-currency-bag-small"), split.smallBags);
      drops.emplace_back(bag(soft ? "soft-currency-bag-large" : "hard-currency-bag-large"), split.largeBags);
    }
  } else if (resourceToDrop->ResourceConfigType == ResourceConfig::ResourceType::Health) {
    const auto* controller = Service<PlayerController>::Get();
    const Character* character = controller ? controller->Character() : nullptr;
    // At most one health pickup falls, whatever the count, and none when the character is missing
    // or at full health.
    if (character && character->PlayerHealth() < character->MaxHealth()) drops.emplace_back(resourceToDrop, 1);
  } else {
    drops.emplace_back(resourceToDrop, count);
  }
  const engine::Vector3 at = enemyTransform.position();
  for (const auto& [resource, n] : drops)
    for (int i = 0; i < n; ++i)
      SpawnAndDropWorldResourceIntendedForPlayer(resource, at, true, processResourceToPlayer, collectDelay);
  if (auto* checkpoints = Service<SaveCheckpoints>::Get()) checkpoints->CacheSaveCheckpoint();
}

Projectile* Dropper::SpawnAndDropProjectile(const engine::TemplateRef& projectileToDrop,
                                            const engine::Transform& origin, bool addForce,
                                            std::optional<engine::Vector3> forceDirection, float forceMultiplier) {
  if (projectileToDrop.empty() || !engine::Templates::Exists(projectileToDrop.name)) {
    engine::Log::Error("[Dropper] No ball template '" + projectileToDrop.name + "' to drop");
    return nullptr;
  }
  // An instance that turns out to hold no Projectile is destroyed again, so a wrong template
  // leaves no stray object in the level.
  engine::GameObject* go = projectileToDrop.Instantiate();
  auto* projectile = go ? go->GetComponent<Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("[Dropper] The template '" + projectileToDrop.name + "' holds no ball");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  projectile->SetToCollectAfterLevelComplete();
  go->transform().SetPosition(origin.position());
  if (auto* section = BattleSection::Active()) section->AddProjectile(*projectile);
  AnimateObject(*go);
  if (addForce) AddForce(*go, forceDirection.value_or(engine::Vector3::back), forceMultiplier);
  return projectile;
}

// Waits out the delay, then moves the pickup from its starting point to the target. `carries` is
// the number of units this one pickup stands for, and it is passed to onComplete exactly once,
// whether or not the flight was finished.
engine::Routine Dropper::FlyRoutine(engine::Ref<WorldResource> pickup, engine::Ref<engine::Transform> target,
                                    float delay, int carries, std::function<void(int)> onComplete) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  WorldResource* p = pickup.Get();
  if (p) {
    p->SetIfCanCollect(false);
    const engine::Vector3 start = p->transform().position();
    const engine::Transform* t0 = target.Get();
    const float distance = t0 ? engine::Distance(start, t0->position()) : 0;
    // Flies at about 22.5 units per second, measured from the distance at departure: 9 units take
    // 0.4 seconds. The floor of 0.05 keeps the division by duration valid when the target is at
    // the start point or gone.
    const float duration = std::max(0.05f, distance / 22.5f);
    for (float elapsed = 0; elapsed < duration;) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
      // Either object may have been destroyed during the wait, so both are looked up again every
      // frame.
      WorldResource* now = pickup.Get();
      const engine::Transform* t = target.Get();
      if (!now || !t) break;
      // The last frame usually overshoots the duration; the clamp makes the flight end exactly on
      // the target.
      const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
      const float eased = 1 - std::cos(k * engine::Mathf::PI * 0.5f);
      // Blending from the fixed start to the target's present position lets the pickup follow a
      // moving target. The easing starts slowly: halfway through the time it has covered about 29
      // percent of the way.
      now->transform().SetPosition(start + (t->position() - start) * eased);
    }
  }
  // The units were taken from the bag already: they count as arrived even when the pickup
  // or its target went away on the way.
  if (onComplete) onComplete(carries);
  if (WorldResource* done = pickup.Get()) engine::Destroy(&done->gameObject());
}

// Returns 0 without ever calling onComplete when nothing can be given. Otherwise the units leave
// the bag here, and onComplete is called several times with parts that add up to the returned
// amount.
int Dropper::GiveAmountOfResourceToTarget(const std::shared_ptr<ResourceConfig>& resource, engine::Transform& target,
                                          int requested, std::function<void(int)> onComplete) {
  auto* bag = Service<PlayerResources>::Get();
  if (!resource || !bag) return 0;
  const int owned = bag->GetAmount(*resource);
  if (owned <= 0 || requested <= 0) return 0;
  const int amount = bag->Take(*resource, std::min(owned, requested));
  StartRoutine(HandOverRoutine(resource, &target, amount, std::move(onComplete)));
  return amount;
}

// Sends a pickup every 0.1 seconds, each from where the player's character stands at that moment,
// or from the dropper when there is none.
engine::Routine Dropper::HandOverRoutine(std::shared_ptr<ResourceConfig> resource,
                                         engine::Ref<engine::Transform> target, int amount,
                                         std::function<void(int)> onComplete) {
  const int pickups = std::min(amount, cPickupsPerHandOver);
  for (int i = 0; i < pickups; ++i) {
    engine::Transform* t = target.Get();
    if (!t) {
      // The i units sent before are reported by their own flights, so only the remainder is
      // reported here. With 10 units and the target gone at i = 4, this reports 6.
      if (onComplete) onComplete(amount - i);
      co_return;
    }
    // The last pickup carries whatever lies beyond the cap, so nothing taken is lost.
    const int carries = i == pickups - 1 ? amount - i : 1;
    engine::Vector3 origin = transform().position();
    if (auto* controller = Service<PlayerController>::Get())
      if (Character* character = controller->Character()) origin = character->transform().position();
    WorldResource* pickup = SpawnPickup(resource, origin);
    if (pickup) {
      pickup->Init(resource, false, false);
      StartRoutine(FlyRoutine(pickup, t, 0.8f, carries, onComplete));
    } else if (onComplete) {
      onComplete(carries);
    }
    co_await engine::WaitForSeconds(0.1f);
  }
}

void Dropper::SellAllResources(engine::Transform& target) {
  // One sale at a time: the flag is set before the routine starts and cleared at its very end,
  // after the payment.
  if (_selling) return;
  _selling = true;
  StartRoutine(SellRoutine(&target));
}

engine::Routine Dropper::SellRoutine(engine::Ref<engine::Transform> target) {
  auto* bag = Service<PlayerResources>::Get();
  long long total = 0;
  if (bag) {
    // The list is a local copy, so taking units from the bag and waiting across frames do not
    // disturb the iteration.
    const auto carried = bag->GetOwnedResourcesFromDictionary();
    for (const auto& [resource, count] : carried) {
      if (!resource || resource->IsInventoryItem || resource->CurrencyType == CurrencyType::SC) continue;
      const int taken = bag->Take(*resource, count);
      // Widening before the multiplication keeps a large count times a high value from overflowing
      // an int. The sum is capped to the int range only when it is paid.
      total += static_cast<long long>(taken) * resource->ItemValue;
      // The cap limits only what is shown: 120 units fly as 50 pickups but are paid in full.
      const int shown = std::min(taken, cPickupsPerHandOver);
      for (int i = 0; i < shown; ++i) {
        engine::Transform* t = target.Get();
        // Losing the target ends the flights of this resource only; the remaining resources are
        // still taken and paid for.
        if (!t) break;
        if (WorldResource* pickup = SpawnPickup(resource, transform().position())) {
          pickup->Init(resource, false, false);
          StartRoutine(FlyRoutine(pickup, t, 0.8f, 1, nullptr));
        }
        co_await engine::NextFrame();
      }
    }
  }
  // The payment comes a fixed second after the last pickup was sent and does not wait for the
  // flights to land.
  co_await engine::WaitForSeconds(1.0f);
  const int coins = static_cast<int>(std::min<long long>(total, INT32_MAX));
  auto* spawnables = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllSpawnablesConfig() : nullptr;
  auto* grants = Service<RewardGrants>::Get();
  // RewardGrants is preferred and the wallet is the fallback, so the coins are paid through one of
  // them and never both.
  if (grants && spawnables && spawnables->RuneResourceConfig)
    grants->ProcessItem({spawnables->RuneResourceConfig, coins}, true);
  else if (auto* wallet = Service<Wallet>::Get())
    wallet->AwardCurrency(CurrencyType::SC, coins);
  else if (total > 0)
    engine::Log::Error("[Dropper] No wallet to pay the sold resources into");
  _selling = false;
}

}  // namespace Quenzo
