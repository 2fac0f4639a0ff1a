/*
 * Reads the devil's offer pool from JSON, draws one item the player may have, and works out the
 * health price. The draw uses the player's skills and abilities passed in as rules, and the price
 * is a pure calculation on the numbers given.
 */
#include "progression/encounters/DevilTradeOfferConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progression/encounters/WheelOfFortuneConfig.h"

namespace Quenzo {

using Type = ResourceConfig::ResourceType;

std::shared_ptr<DevilTradeOfferConfig> DevilTradeOfferConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<DevilTradeOfferConfig>();
  config->HealthForfeitPercentageMin = j.value("HealthForfeitPercentageMin", 0.2f);
  config->HealthForfeitPercentageMax = j.value("HealthForfeitPercentageMax", 0.3f);
  if (j.contains("DevilTradeOfferItems") && j["DevilTradeOfferItems"].is_array())
    for (const auto& entry : j["DevilTradeOfferItems"]) {
      ResourceQuantityData data;
      from_json(entry, data);
      // An entry without a resource is logged and dropped and the rest still load, so the pool can
      // be shorter than the JSON list.
      if (data.ResourceConfig)
        config->DevilTradeOfferItems.push_back(data);
      else
        engine::Log::Error("[DevilTradeOfferConfig] An offer names no known resource: " + entry.dump());
    }
  return config;
}

// Each entry that passes gets a random key and the lowest key wins, so all entries have the same
// chance whatever their quantity. An item listed twice among three entries is drawn about two
// times in three. Types other than Skill and Ability pass without a check.
std::optional<ResourceQuantityData> DevilTradeOfferConfig::GetItemForOffer(const WheelPrizeRules& rules) const {
  auto holds = [](const std::vector<std::shared_ptr<ResourceConfig>>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r && r->UniqueID == id; });
  };
  std::vector<std::pair<float, ResourceQuantityData>> offerable;
  for (const ResourceQuantityData& entry : DevilTradeOfferItems) {
    if (!entry.ResourceConfig) continue;
    const Type type = entry.ResourceConfig->ResourceConfigType;
    if (type == Type::Skill && !holds(rules.availableSkills, entry.ResourceConfig->UniqueID)) continue;
    if (type == Type::Ability && !holds(rules.ownedAbilities, entry.ResourceConfig->UniqueID)) continue;
    offerable.emplace_back(engine::Random::Range(0.0f, 1.0f), entry);
  }
  if (offerable.empty()) {
    engine::Log::Error("No items available for devil trade offer");
    return std::nullopt;
  }
  std::sort(offerable.begin(), offerable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return offerable.front().second;
}

float DevilTradeOfferConfig::DrawHealthForfeitPercentage() const {
  return engine::Random::Range(HealthForfeitPercentageMin, HealthForfeitPercentageMax);
}

// With a share of 0.25 and a maximum of 1000 the price is 250: at 600 health it takes 250, at 200
// health it takes 199. With less than 1 health left it takes 0, and a negative share also gives 0
// for a living character.
float DevilTradeOfferConfig::HealthForfeit(float share, float maxHealth, float health) {
  const float asked = share * maxHealth;
  // At or above what is left the character keeps 1.
  if (asked >= health) return std::max(health - 1, 0.0f);
  return std::max(asked, 0.0f);
}

}  // namespace Quenzo
