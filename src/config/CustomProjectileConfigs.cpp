/*
 * Implements JSON reading and writing for the special ball records by passing each object to the
 * shared member-table functions. Each class repeats the same two calls because *this has the
 * static type of the class it is written in, and that type decides which Members() table is meant.
 * The one other method resolves a splitter ball's clone configuration by name.
 */
#include "config/CustomProjectileConfigs.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

using namespace ConfigJson;

void AreaStateEffectorOnBounceCustomProjectilesConfig::Read(const nlohmann::json& j) {
  ConfigJson::ReadMembers(j, *this);
}

void AreaStateEffectorOnBounceCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const {
  ConfigJson::WriteMembers(*this, j);
}

void ArrowBallCustomProjectilesConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ArrowBallCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void DynamicExplosiveCustomProjectilesConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void DynamicExplosiveCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const {
  ConfigJson::WriteMembers(*this, j);
}

void RocketGutsCustomProjectilesConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void RocketGutsCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void ShardAttackCustomProjectilesConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ShardAttackCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

// Asks the asset loader on each call and stores no pointer in this record. An empty name means no
// clone configuration is set and gives null, so callers test the result before using it.
std::shared_ptr<SplitterBallCustomProjectilesConfig> SplitterBallCustomProjectilesConfig::SplitProjectileConfig()
    const {
  if (_splitProjectilePrefabConfig.empty()) return nullptr;
  return LoadConfigAsset<SplitterBallCustomProjectilesConfig>(_splitProjectilePrefabConfig);
}

void SplitterBallCustomProjectilesConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void SplitterBallCustomProjectilesConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

void TravelThroughHittableProjectileConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void TravelThroughHittableProjectileConfig::Write(nlohmann::ordered_json& j) const {
  ConfigJson::WriteMembers(*this, j);
}

}  // namespace Quenzo
