/*
 * Credits what the player collects and keeps the bag of resources that the wallet does not hold. A
 * collected resource comes in through CollectResourceInstant, which picks its destination by
 * currency and type, then reports loot to a running quest. Add and Take change the bag's counts,
 * keep them at zero or more and raise OnResourcesChanged when a count changes. Saving and loading
 * translate between resource IDs and config pointers. The coin shower spawns pickups over time in
 * a routine and credits nothing itself.
 */
#include "level/objects/PlayerResources.h"

#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/RewardGrants.h"
#include "combat/Wallet.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PickupLabels.h"
#include "level/objects/WorldResource.h"

namespace Quenzo {

using Type = ResourceConfig::ResourceType;

PlayerResources::~PlayerResources() { Service<PlayerResources>::Unregister(this); }
void PlayerResources::Awake() { Service<PlayerResources>::Register(this, true); }
void PlayerResources::OnDestroy() { Service<PlayerResources>::Unregister(this); }

void PlayerResources::CollectResourceInstant(const std::shared_ptr<ResourceConfig>& resource,
                                             bool updateResourceCount) {
  if (!resource) return;
  const Type type = resource->ResourceConfigType;
  // Currency is tested before type, so a soft or hard currency resource pays its ItemValue
  // whatever its type: a coin worth 5 credits 5, where a key or scroll counts as 1. The wallet is
  // used directly only when no grant service is registered, so one call pays once.
  if (resource->CurrencyType == CurrencyType::SC || resource->CurrencyType == CurrencyType::HC) {
    // Every reward of the game takes the economy's one grant path.
    if (auto* grants = Service<RewardGrants>::Get())
      grants->ProcessItem({resource, resource->ItemValue}, updateResourceCount);
    else if (auto* wallet = Service<Wallet>::Get())
      wallet->AwardCurrency(resource->CurrencyType, resource->ItemValue);
    else
      engine::Log::Error("[PlayerResources] No wallet to credit '" + resource->UniqueID + "' to");
  } else if (type == Type::EquipmentChestKey || type == Type::EquipmentScroll) {
    Add(resource, 1);
    if (updateResourceCount) ProcessCollectedItemVisuals(*resource);
  } else if (type == Type::Equipment) {
    // A new owned copy in the character's equipment, through the economy's grant path.
    if (auto* grants = Service<RewardGrants>::Get())
      grants->ProcessItem({resource, 1}, updateResourceCount);
    else
      engine::Log::Warning("[PlayerResources] No grant path for the equipment '" + resource->UniqueID + "'");
  }
  // Quest loot is noted in addition to the credit above, whatever updateResourceCount says. It
  // goes by type alone, so a resource of another type is not reported.
  const bool questLoot = type == Type::Currency || type == Type::EquipmentChestKey || type == Type::Equipment ||
                         type == Type::EquipmentScroll;
  if (auto* loot = Service<QuestLoot>::Get(); questLoot && loot && loot->IsInQuest())
    loot->AddResourceItemAwardedFromQuest(*resource);
}

void PlayerResources::CollectWorldResource(WorldResource& pickup) {
  CollectResourceInstant(pickup.ResourceConfigShared(), true);
  pickup.gameObject().SetActive(false);
  engine::Destroy(&pickup.gameObject());
}

void PlayerResources::ProcessCollectedItemVisuals(const ResourceConfig& resource) {
  auto* controller = Service<PlayerController>::Get();
  const Type type = resource.ResourceConfigType;
  const bool coins = resource.CurrencyType == CurrencyType::SC || resource.CurrencyType == CurrencyType::HC;
  if (coins || type == Type::EquipmentChestKey || type == Type::EquipmentScroll)
    if (auto* labels = Service<PickupLabels>::Get())
      if (Character* character = controller ? controller->Character() : nullptr)
        labels->FlyToCounter(resource, character->transform().position());
  if (resource.UniqueID != "health20") return;
  // Healing rounds to the nearest whole point: a maximum of 112 gives 22.4, so 22.
  if (Character* character = controller ? controller->Character() : nullptr)
    character->GiveAmountOfHealthToPlayer(static_cast<int>(std::nearbyint(0.2f * character->MaxHealth())));
}

bool PlayerResources::PurchaseItems(int cost) {
  auto* wallet = Service<Wallet>::Get();
  return wallet && wallet->SpendSoftCurrency(cost);
}

int PlayerResources::GetAmount(const ResourceConfig& resource) const {
  // Matches by the config object's address, not by UniqueID, so the caller must pass the same
  // shared config that was added.
  for (const auto& [r, n] : _resources)
    if (r.get() == &resource) return n;
  return 0;
}

int PlayerResources::GetAmountOwnedOfResource(const ResourceConfig& resource) const {
  const auto* wallet = Service<Wallet>::Get();
  switch (resource.CurrencyType) {
    case CurrencyType::SC:
      return wallet ? wallet->SoftCurrency() : 0;
    case CurrencyType::HC:
      return wallet ? wallet->HardCurrency() : 0;
    case CurrencyType::STARC:
      return wallet ? wallet->StarCurrency() : 0;
    default:
      return GetAmount(resource);
  }
}

void PlayerResources::Add(const std::shared_ptr<ResourceConfig>& resource, int amount) {
  // Zero and negative amounts are ignored, so this can never lower a count. A new resource goes to
  // the end, which keeps the first-carried order.
  if (!resource || amount <= 0) return;
  for (auto& [r, n] : _resources)
    if (r == resource) {
      n += amount;
      OnResourcesChanged.Invoke();
      return;
    }
  _resources.emplace_back(resource, amount);
  OnResourcesChanged.Invoke();
}

int PlayerResources::Take(const ResourceConfig& resource, int amount) {
  for (auto& [r, n] : _resources)
    if (r.get() == &resource) {
      // The clamp relies on n never being negative, which Add and Take both keep. Asking for 5
      // when 3 are held takes 3; a negative amount takes 0. The entry stays in the bag at 0, so
      // the resource keeps its place.
      const int taken = std::clamp(amount, 0, n);
      n -= taken;
      if (taken > 0) OnResourcesChanged.Invoke();
      return taken;
    }
  return 0;
}

void PlayerResources::RemoveIndividualResource(const ResourceConfig& resource) {
  engine::Log::Error("RemoveIndividualResource");
  Take(resource, 1);
}

void PlayerResources::RemoveAmountOfResource(const ResourceConfig& resource, int quantity) { Take(resource, quantity); }

void PlayerResources::LoadResources(const ClientServerShared::TextMap<int>& saved) {
  auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  // Counts are added to what the bag already holds, so a load meant to replace it needs
  // ClearPlayerResources first. Saved zeros are dropped by Add.
  for (const auto& [id, count] : saved) {
    auto resource = spawnables ? spawnables->GetResourceFromID(id) : nullptr;
    if (!resource) {
      engine::Log::Warning("[PlayerResources] The saved resource '" + id + "' is not in the catalogue; skipped");
      continue;
    }
    Add(resource, count);
  }
}

ClientServerShared::TextMap<int> PlayerResources::SavedResources() const {
  ClientServerShared::TextMap<int> saved;
  for (const auto& [resource, count] : _resources)
    if (resource) saved[resource->UniqueID] = count;
  return saved;
}

// Coins that fly in by themselves are only the sight of a payment their caller makes; coins
// dropped on the floor are credited when the magnet takes them.
void PlayerResources::GiveCoins(int numberOfCoins, engine::Transform& origin, bool autoCollectAfterSpawning) {
  if (numberOfCoins > 0) StartRoutine(GiveCoinsRoutine(numberOfCoins, &origin, autoCollectAfterSpawning));
}

engine::Routine PlayerResources::GiveCoinsRoutine(int numberOfCoins, engine::Ref<engine::Transform> origin,
                                                  bool autoCollect) {
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  std::vector<std::shared_ptr<ResourceConfig>> coins;
  // Coins worth nothing are left out: they would never bring the remainder down, and the loop
  // would not end.
  if (config)
    for (const auto& coin : config->CoinCurrencyResources)
      if (coin && coin->ItemValue > 0) coins.push_back(coin);
  if (coins.empty()) {
    engine::Log::Error("[PlayerResources] No coin resources are configured to shower");
    co_return;
  }
  // Largest first, so the index only moves on to smaller coins and back() is the smallest.
  std::stable_sort(coins.begin(), coins.end(),
                   [](const auto& a, const auto& b) { return a->ItemValue > b->ItemValue; });
  const float spawnDelay = config->GiveCoinsSpawnDelay;
  int remaining = numberOfCoins;
  std::size_t denomination = 0;
  while (remaining > 0) {
    std::shared_ptr<ResourceConfig> coin;
    const int value = coins[denomination]->ItemValue;
    // With coins of 50, 10 and 1 and 200 to give, ones are used while at most 100 has been given,
    // which leaves 99. One 50 leaves 49, four 10s leave 9, and ones finish it.
    if (numberOfCoins - remaining <= 100) {
      coin = coins.back();
      remaining -= coin->ItemValue;
    } else if (value < remaining) {
      coin = coins[denomination];
      remaining -= value;
    } else if (remaining < value) {
      if (denomination + 1 < coins.size()) {
        ++denomination;
        continue;
      }
      // Less is left than the smallest coin is worth, so one more of it closes the shower: with
      // 50s and 20s and 130 to give, six 20s leave 10, and a seventh covers it.
      coin = coins.back();
      remaining = 0;
    } else {
      coin = coins[denomination];
      remaining = 0;
    }
    // Looked up again for each coin, since the routine waits between coins and the origin or
    // dropper may be gone by then; losing either ends the shower.
    const engine::Transform* from = origin.Get();
    auto* dropper = Service<Dropper>::Get();
    if (!from || !dropper) co_return;
    auto* controller = Service<PlayerController>::Get();
    Character* character = controller ? controller->Character() : nullptr;
    if (autoCollect && character) {
      const engine::Vector3 toCharacter = (character->transform().position() - from->position()).Normalized();
      if (WorldResource* pickup = dropper->SpawnWorldResourceAndThenMoveToTarget(coin, from->position(),
                                                                                 character->transform(), 2, nullptr))
        Dropper::AddForce(pickup->gameObject(), toCharacter, 6.5f);
    } else {
      dropper->SpawnAndDropWorldResourceIntendedForPlayer(coin, from->position(), true, true, 2);
    }
    co_await engine::WaitForSeconds(spawnDelay);
  }
}

}  // namespace Quenzo
