/*
 * Creates resource records of the right class from JSON and picks the world pickup template for
 * the current game mode. Loading looks up "$type" in a table of factories, builds an empty object
 * of that class and lets its virtual Read fill it.
 */
#include "config/ResourceConfig.h"

#include <functional>
#include <map>

#include "config/AbilityConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/ItemBundleConfig.h"
#include "config/SkillConfig.h"

namespace Quenzo {

namespace {
// The one table from the "$type" of an asset to its class.
using Factory = std::function<std::shared_ptr<ResourceConfig>()>;
const std::map<std::string, Factory>& Kinds() {
  // Built on the first call and shared afterwards. A class that has no entry here cannot be loaded
  // through FromJson.
  static const std::map<std::string, Factory> kinds = {
      {"ResourceConfig", [] { return std::make_shared<ResourceConfig>(); }},
      {"ItemConfig", [] { return std::make_shared<ItemConfig>(); }},
      {"ItemBundleConfig", [] { return std::make_shared<ItemBundleConfig>(); }},
      {"EquipmentConfig", [] { return std::make_shared<EquipmentConfig>(); }},
      {"AbilityConfig", [] { return std::make_shared<AbilityConfig>(); }},
      {"SkillConfig", [] { return std::make_shared<SkillConfig>(); }},
      {"CardConfig", [] { return std::make_shared<CardConfig>(); }},
      {"ArmourCardConfig", [] { return std::make_shared<ArmourCardConfig>(); }},
      {"BallCardConfig", [] { return std::make_shared<BallCardConfig>(); }},
      {"SkillCardConfig", [] { return std::make_shared<SkillCardConfig>(); }},
      {"SidekickCardConfig", [] { return std::make_shared<SidekickCardConfig>(); }},
  };
  return kinds;
}
}  // namespace

std::shared_ptr<ResourceConfig> ResourceConfig::FromJson(const nlohmann::json& j) {
  std::string type = "ResourceConfig";
  ConfigJson::Get(j, "$type", type);
  auto it = Kinds().find(type);
  // An unknown kind throws rather than loading as a plain ResourceConfig, which would lose the
  // fields of its real class.
  if (it == Kinds().end()) throw ConfigJson::FieldError("unknown resource kind '" + type + "'");
  auto record = it->second();
  record->Read(j);
  return record;
}

// Here *this is a plain ResourceConfig to the member reader, so a derived kind must override Read
// and Write to cover its own fields.
void ResourceConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ResourceConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

// A null gameConfig counts as standard mode. The result refers to a member, so it must not outlive
// this resource.
const engine::TemplateRef& ResourceConfig::WorldResourcePrefabGetter(const GameConfig* gameConfig) const {
  if (gameConfig && gameConfig->NewMetaMode() && !_worldResourcePrefabNewMeta.empty())
    return _worldResourcePrefabNewMeta;
  return WorldResourcePrefab;
}

const engine::TemplateRef& ResourceConfig::WorldResourcePrefabGetter() const {
  return WorldResourcePrefabGetter(ConfigFinder::Game());
}

}  // namespace Quenzo
