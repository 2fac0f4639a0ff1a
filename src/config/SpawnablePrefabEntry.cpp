#include "config/SpawnablePrefabEntry.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, SpawnablePrefabEntry& e) {
  ConfigJson::Get(j, "ID", e.ID);
  ConfigJson::GetTemplate(j, "Prefab", e.Prefab);
}

void from_json(const nlohmann::json& j, PlaceholderEntry& e) {
  ConfigJson::Get(j, "Type", e.Type);
  ConfigJson::GetTemplate(j, "Prefab", e.Prefab);
}

}  // namespace Quenzo
