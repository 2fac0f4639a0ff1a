#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class BattleFormationConfig;
class BrickConfig;
class AllDamageablesConfig;
class QuenzoRandom;

// Ready-made brick formations.
class BrickStacksConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<BattleFormationConfig>> Formations;

  // Loads every formation's data from its JSON, in list order.
  void Init();
  // One integer draw on the seeded source whenever the list is not empty; null for an
  // empty list (no draw).
  std::shared_ptr<BattleFormationConfig> GetRandomFormation(QuenzoRandom& random) const;
  // The brick kinds of one random formation, bottom row first; the bricks are looked up in
  // the control damageables catalogue (or the one passed).
  std::vector<std::shared_ptr<BrickConfig>> GetRandomFormationAsList(QuenzoRandom& random) const;
  std::vector<std::shared_ptr<BrickConfig>> GetRandomFormationAsList(QuenzoRandom& random,
                                                                     const AllDamageablesConfig& damageables) const;

  static std::shared_ptr<BrickStacksConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() { return MemberTable(Field("Formations", &BrickStacksConfig::Formations)); }
};

}  // namespace Quenzo
