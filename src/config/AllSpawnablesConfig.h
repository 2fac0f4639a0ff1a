/*
 * Holds one list per group of level objects, together with the resource records, and offers a
 * lookup for each. Resources are handed out as shared pointers, while the other lookups return
 * plain pointers to entries stored by value in the vectors. Those entries belong to this object,
 * so a caller must not delete them or keep them past a change to the list. Ids need to be unique
 * only within one list, since no lookup searches two.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/SpawnablePrefabEntry.h"

namespace Quenzo {

class ResourceConfig;

// Turns the ids that level data stores back into pickups and level object templates.
// An entry whose template is unset counts as missing.
class AllSpawnablesConfig : public ConfigAsset {
 public:
  // The only resource list GetResourceFromID searches; the two pointers below are reachable by id
  // only if their records are listed here as well.
  std::vector<std::shared_ptr<ResourceConfig>> AllResources;
  std::shared_ptr<ResourceConfig> RuneResourceConfig;
  std::shared_ptr<ResourceConfig> GemResourceConfig;
  std::vector<SpawnablePrefabEntry> AllPrefabs;
  // Keyed by PlaceholderType rather than by an id string; when a type is repeated, the first entry
  // with a template is used.
  std::vector<PlaceholderEntry> AllPlaceholders;
  std::vector<SpawnablePrefabEntry> AllMovingBarriers;
  std::vector<SpawnablePrefabEntry> AllTeleportGates;
  std::vector<SpawnablePrefabEntry> AllCastleWallDoors;
  std::vector<SpawnablePrefabEntry> AllBreakables;
  std::vector<SpawnablePrefabEntry> GenericBuildables;
  // Looked up without a check of the template, so an entry with an empty Prefab still counts as
  // found.
  std::vector<SpawnablePrefabEntry> CustomSectionLogics;

  // First record with that id, skipping null entries; null without an error line when there is
  // none.
  std::shared_ptr<ResourceConfig> GetResourceFromID(const std::string& id) const;
  // Logs an error when nothing usable matches; an entry with an empty Prefab is treated as a miss.
  const SpawnablePrefabEntry* GetSpawnablePrefabFromID(const std::string& id) const;
  const PlaceholderEntry* GetPlaceholderFromType(PlaceholderType type) const;
  const SpawnablePrefabEntry* GetGenericBuildableFromID(const std::string& id) const;
  const SpawnablePrefabEntry* GetCustomSectionLogicFromID(const std::string& id) const;
  const SpawnablePrefabEntry* GetBreakableFromID(const std::string& id) const;
  const SpawnablePrefabEntry* GetTeleportGateFromID(const std::string& id) const;
  const SpawnablePrefabEntry* GetCastleWallDoorFromID(const std::string& id) const;
  const SpawnablePrefabEntry* GetMovingBarrierFromID(const std::string& id) const;
  // Authoring actions: append without a duplicate check.
  void AddSpawnablePrefab(SpawnablePrefabEntry entry) { AllPrefabs.push_back(std::move(entry)); }
  // Growing the vector can move its entries, which invalidates pointers returned earlier by
  // GetCastleWallDoorFromID. A second door with an id already present is stored but never
  // returned, because the first match wins.
  void AddCastleWallDoorPrefab(SpawnablePrefabEntry entry) { AllCastleWallDoors.push_back(std::move(entry)); }

  static std::shared_ptr<AllSpawnablesConfig> FromJson(const nlohmann::json& j);

  // Pairs each stored name with its field. A list added to the class needs an entry here to become
  // part of the record.
  static constexpr auto Members() {
    return MemberTable(Field("AllResources", &AllSpawnablesConfig::AllResources),
                       Field("RuneResourceConfig", &AllSpawnablesConfig::RuneResourceConfig),
                       Field("GemResourceConfig", &AllSpawnablesConfig::GemResourceConfig),
                       Field("AllPrefabs", &AllSpawnablesConfig::AllPrefabs),
                       Field("AllPlaceholders", &AllSpawnablesConfig::AllPlaceholders),
                       Field("AllMovingBarriers", &AllSpawnablesConfig::AllMovingBarriers),
                       Field("AllTeleportGates", &AllSpawnablesConfig::AllTeleportGates),
                       Field("AllCastleWallDoors", &AllSpawnablesConfig::AllCastleWallDoors),
                       Field("AllBreakables", &AllSpawnablesConfig::AllBreakables),
                       Field("GenericBuildables", &AllSpawnablesConfig::GenericBuildables),
                       Field("CustomSectionLogics", &AllSpawnablesConfig::CustomSectionLogics));
  }
};

}  // namespace Quenzo
