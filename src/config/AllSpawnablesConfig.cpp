/*
 * Looks up level object entries by id, or placeholders by type, through linear scans in which the
 * first match wins. The id lookups for prefabs share two helpers that differ in whether a miss is
 * logged, and a flag decides whether entries with an empty Prefab are passed over. The returned
 * pointers lead into the lists themselves, so they hold only while the list is not resized.
 */
#include "config/AllSpawnablesConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
// `skipMissing`: entries without a template are passed over rather than compared.
const SpawnablePrefabEntry* Find(const std::vector<SpawnablePrefabEntry>& list, const std::string& id,
                                 bool skipMissing) {
  for (const auto& entry : list) {
    // Skipping before the id is compared lets a later entry with the same id be found when the
    // first has no template.
    if (skipMissing && entry.Prefab.empty()) continue;
    if (entry.ID == id) return &entry;
  }
  return nullptr;
}

// Adds an error line to a miss and still returns null, so callers have to check the result. The
// text is assembled by the caller before the search, on hits as well.
const SpawnablePrefabEntry* FindOrLog(const std::vector<SpawnablePrefabEntry>& list, const std::string& id,
                                      bool skipMissing, const std::string& missText) {
  auto* found = Find(list, id, skipMissing);
  if (!found) engine::Log::Error(missText);
  return found;
}
}  // namespace

std::shared_ptr<ResourceConfig> AllSpawnablesConfig::GetResourceFromID(const std::string& id) const {
  for (const auto& resource : AllResources)
    if (resource && resource->UniqueID == id) return resource;
  return nullptr;
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetSpawnablePrefabFromID(const std::string& id) const {
  return FindOrLog(AllPrefabs, id, true, "No SpawnablePrefab with the ID '" + id + "' could be found");
}

const PlaceholderEntry* AllSpawnablesConfig::GetPlaceholderFromType(PlaceholderType type) const {
  // Entries with an empty Prefab are passed over here too, and a miss is silent.
  for (const auto& entry : AllPlaceholders)
    if (!entry.Prefab.empty() && entry.Type == type) return &entry;
  return nullptr;
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetGenericBuildableFromID(const std::string& id) const {
  // A miss is silent, unlike in GetSpawnablePrefabFromID, though both ignore entries without a
  // template.
  return Find(GenericBuildables, id, true);
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetCustomSectionLogicFromID(const std::string& id) const {
  // Matches on the id alone, so the entry returned may have an empty Prefab; a miss is silent.
  return Find(CustomSectionLogics, id, false);
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetBreakableFromID(const std::string& id) const {
  // Missing templates are not skipped here or in the gate, door and barrier lookups below: an
  // entry with the right id is returned even if its Prefab is empty, and only an unknown id is
  // logged.
  return FindOrLog(AllBreakables, id, false, "No Breakable with ID '" + id + "' found");
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetTeleportGateFromID(const std::string& id) const {
  return FindOrLog(AllTeleportGates, id, false, "No Teleport Gate with ID '" + id + "' found");
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetCastleWallDoorFromID(const std::string& id) const {
  return FindOrLog(AllCastleWallDoors, id, false, "No CastleWallDoor with ID '" + id + "' found");
}

const SpawnablePrefabEntry* AllSpawnablesConfig::GetMovingBarrierFromID(const std::string& id) const {
  return FindOrLog(AllMovingBarriers, id, false, "No MovingBarrier with ID '" + id + "' found");
}

std::shared_ptr<AllSpawnablesConfig> AllSpawnablesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllSpawnablesConfig>(j);
}

}  // namespace Quenzo
