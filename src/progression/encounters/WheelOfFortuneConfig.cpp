/*
 * Fills the prize wheel from four pools read from JSON. A wheel is drawn segment by segment, each
 * from the pool of its tier, and the finished list then goes through
 * ValidateWheelOfFortuneRewards, which swaps skills and abilities the player cannot use yet. What
 * the player can use comes in as WheelPrizeRules, so the drawing code does not look at the save
 * itself; FromGame builds those rules from the live catalogues and the player's data.
 */
#include "progression/encounters/WheelOfFortuneConfig.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/PlayerConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"

namespace Quenzo {

using ClientServerShared::ItemTier;
using Type = ResourceConfig::ResourceType;

namespace {

// A missing key or one that is not an array gives an empty pool. An entry whose resource cannot be
// resolved is logged and dropped, so the pools hold only entries with a resource and each of those
// is equally likely to be drawn.
std::vector<ResourceQuantityData> ReadPool(const nlohmann::json& j, const char* key) {
  std::vector<ResourceQuantityData> pool;
  if (!j.contains(key) || !j[key].is_array()) return pool;
  for (const auto& entry : j[key]) {
    ResourceQuantityData data;
    from_json(entry, data);
    if (data.ResourceConfig)
      pool.push_back(data);
    else
      engine::Log::Error(std::string("[WheelOfFortuneConfig] A ") + key +
                         " entry names no known resource: " + entry.dump());
  }
  return pool;
}

// Matches by UniqueID and not by pointer, so two config objects for the same resource count as
// one. Null entries are skipped.
bool Holds(const std::vector<std::shared_ptr<ResourceConfig>>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r && r->UniqueID == id; });
}

}  // namespace

std::shared_ptr<WheelOfFortuneConfig> WheelOfFortuneConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<WheelOfFortuneConfig>();
  config->BestItems = ReadPool(j, "BestItems");
  config->GreatItems = ReadPool(j, "GreatItems");
  config->MidItems = ReadPool(j, "MidItems");
  config->BadItems = ReadPool(j, "BadItems");
  return config;
}

WheelPrizeRules WheelPrizeRules::FromGame() {
  WheelPrizeRules rules;
  auto* progression = Service<ProgressionService>::Get();
  ClientPlayerData* player = progression ? progression->PlayerData() : nullptr;
  const auto* general = player ? player->PlayerGeneralData().get() : nullptr;
  // Without a save the player counts as level 1, and the owned abilities below stay empty.
  const int level = general ? general->CharacterLevel : 1;
  if (auto* config = ConfigFinder::Player())
    for (const auto& skill : config->GetAllAvailableSkillConfigsAtCharacterLevel(level, 1, 1))
      rules.availableSkills.push_back(skill);
  if (auto* abilities = ConfigFinder::Abilities(); abilities && general)
    for (const auto& [id, count] : general->OwnedAbilities)
      if (auto ability = abilities->GetAbilityConfigFromID(id)) rules.ownedAbilities.push_back(ability);
  // The function captures nothing and looks the catalogue up when it is called, so it can outlive
  // this scope. A null tier means the item is returned as drawn.
  rules.drawEquipment = [](const ItemTier* tier) -> std::shared_ptr<ResourceConfig> {
    auto* root = ConfigFinder::Instance();
    auto* equipment = root ? root->AllEquipmentConfig() : nullptr;
    if (!equipment) return nullptr;
    auto drawn = equipment->GetNumberOfWeightedRandomEquipment(1, nullptr);
    if (drawn.empty() || !drawn.front()) return nullptr;
    if (!tier) return drawn.front();
    // The prize's tier is its own: the catalogue keeps each tier as its own record.
    auto ofTier = equipment->GetEquipmentConfigFromID(drawn.front()->EquipmentID, *tier);
    // A drawn item that has no record at the asked tier is given at the tier it was drawn with,
    // rather than not at all.
    return ofTier ? ofTier : drawn.front();
  };
  return rules;
}

// An empty pool still returns an entry with its tier set but no item, so the wheel keeps its
// number of segments. Later steps must therefore test for the item before using it.
WheelOfFortuneConfig::RewardData WheelOfFortuneConfig::Draw(const std::vector<ResourceQuantityData>& pool,
                                                            RewardTier tier) {
  RewardData prize;
  prize.Tier = tier;
  if (pool.empty()) {
    engine::Log::Error("[WheelOfFortuneConfig] The " + EnumName(tier) + " pool is empty; the segment has no prize");
    return prize;
  }
  // The upper bound has to be exclusive: a pool of 5 needs indices 0 to 4.
  prize.ResourceQuantityData = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  return prize;
}

WheelOfFortuneConfig::RewardData WheelOfFortuneConfig::DrawTier(RewardTier tier) const {
  switch (tier) {
    case RewardTier::Best:
      return GetRandomBestItem();
    case RewardTier::Great:
      return GetRandomGreatItem();
    case RewardTier::Mid:
      return GetRandomMidItem();
    case RewardTier::Bad:
      break;
  }
  // Bad shares this return with any value outside the enum, so a draw is made in every case.
  return GetRandomBadItem();
}

std::vector<WheelOfFortuneConfig::RewardData> WheelOfFortuneConfig::GetFreeItemsForWheel(
    int totalItemCount, const WheelPrizeRules& rules) const {
  std::vector<RewardData> prizes;
  prizes.reserve(static_cast<size_t>(std::max(totalItemCount, 0)));
  // Even positions take Mid and odd ones Bad, so 8 segments hold four of each. A negative count
  // reserves nothing, skips the loop and gives an empty wheel.
  for (int i = 0; i < totalItemCount; ++i) prizes.push_back(i % 2 == 0 ? GetRandomMidItem() : GetRandomBadItem());
  return ValidateWheelOfFortuneRewards(prizes, rules);
}

std::vector<WheelOfFortuneConfig::RewardData> WheelOfFortuneConfig::GetRVItemsForWheel(
    int /*totalItemCount*/, const WheelPrizeRules& rules) const {
  // The requested count is ignored, because the tier sequence has a fixed length; only its
  // starting point is drawn.
  return GetRVItemsForWheelStartingAt(engine::Random::Range(0, cTotalItemsOnWheel), rules);
}

std::vector<WheelOfFortuneConfig::RewardData> WheelOfFortuneConfig::GetRVItemsForWheelStartingAt(
    int offset, const WheelPrizeRules& rules) const {
  static constexpr RewardTier cSequence[cTotalItemsOnWheel] = {RewardTier::Mid,   RewardTier::Bad, RewardTier::Mid,
                                                               RewardTier::Great, RewardTier::Bad, RewardTier::Great,
                                                               RewardTier::Bad,   RewardTier::Best};
  std::vector<RewardData> drawn;
  drawn.reserve(cTotalItemsOnWheel);
  for (RewardTier tier : cSequence) drawn.push_back(DrawTier(tier));
  // Brings any offset into 0 to 7, negative ones included: -3 % 8 is -3, adding 8 gives 5, and 5 %
  // 8 stays 5. With an offset of 3 the wheel starts at the first Great and runs Great, Bad, Great,
  // Bad, Best, Mid, Bad, Mid.
  const int h = ((offset % cTotalItemsOnWheel) + cTotalItemsOnWheel) % cTotalItemsOnWheel;
  std::rotate(drawn.begin(), drawn.begin() + h, drawn.end());
  return ValidateWheelOfFortuneRewards(drawn, rules);
}

// Works on a copy and replaces only the item, so the number of segments, their order and their
// tiers stay as drawn. Segments without an item are passed over.
std::vector<WheelOfFortuneConfig::RewardData> WheelOfFortuneConfig::ValidateWheelOfFortuneRewards(
    const std::vector<RewardData>& rewards, const WheelPrizeRules& rules) const {
  std::vector<RewardData> out = rewards;
  // Used only for picking a replacement ability; the other draws here use the engine's random
  // source, which an ability swap therefore does not advance.
  std::mt19937 timeSeeded(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (RewardData& prize : out) {
    if (!prize.ResourceQuantityData || !prize.ResourceQuantityData->ResourceConfig) continue;
    ResourceQuantityData& item = *prize.ResourceQuantityData;
    // Refers to the config before any swap. Do not read it after item.ResourceConfig is assigned,
    // since the prize then gives up its share in that object.
    const ResourceConfig& resource = *item.ResourceConfig;
    if (resource.ResourceConfigType == Type::Skill) {
      // With no skills available there is nothing to swap in, so the drawn skill stays. A swapped
      // skill keeps the quantity of the prize it replaces.
      if (!Holds(rules.availableSkills, resource.UniqueID) && !rules.availableSkills.empty()) {
        engine::Log::Error("[WheelOfFortuneTrader] Skill prize not unlocked yet, swapping for random unlocked skill!");
        item.ResourceConfig = rules.availableSkills[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(rules.availableSkills.size())))];
      }
    } else if (resource.ResourceConfigType == Type::Ability && !Holds(rules.ownedAbilities, resource.UniqueID)) {
      if (rules.ownedAbilities.empty()) {
        engine::Log::Error(
            "[WheelOfFortuneTrader] Ability prize not unlocked yet, Swapping for random equipment item!");
        const ItemTier rare = ItemTier::Rare, uncommon = ItemTier::Uncommon;
        // A Best segment asks for a Rare item and a Great one for an Uncommon item; Mid and Bad
        // pass null and take the item's own tier.
        const ItemTier* tier =
            prize.Tier == RewardTier::Best ? &rare : (prize.Tier == RewardTier::Great ? &uncommon : nullptr);
        auto equipment = rules.drawEquipment ? rules.drawEquipment(tier) : nullptr;
        // No equipment to give: the segment keeps a prize nobody can use rather than none.
        if (equipment) {
          item.ResourceConfig = equipment;
          // The old quantity counted uses of an ability, so 3 of those become a single piece of
          // equipment.
          item.Quantity = 1;
        }
      } else {
        std::uniform_int_distribution<size_t> pick(0, rules.ownedAbilities.size() - 1);
        item.ResourceConfig = rules.ownedAbilities[pick(timeSeeded)];
      }
    }
  }
  return out;
}

}  // namespace Quenzo
