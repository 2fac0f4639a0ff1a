/*
 * Extends the level test content with resource, spawnable and prefab catalogues, then registers
 * the level object templates from them. The catalogue files are written inside the callback that
 * InstallContent runs before loading, and the extra finder keys tell the configuration where they
 * lie. Registration comes last because it takes the loaded prefab and spawnable configurations.
 */
#include "support/battle/ObjectContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/ConfigFinder.h"
#include "engine/core/Resources.h"
#include "level/objects/LevelObjectTemplates.h"
#include "support/battle/LevelContent.h"

namespace LevelTest {

using nlohmann::json;

namespace {

// The pickup prefab is named after the id, not the file: items/coin-bag-small has the id
// "soft-currency-bag-small" and so the prefab "LevelTestPickup-soft-currency-bag-small".
json Resource(const std::string& id, const std::string& type, const std::string& currency, int value) {
  return {{"$type", "ResourceConfig"}, {"UniqueID", id},     {"ResourceConfigType", type},
          {"CurrencyType", currency},  {"ItemValue", value}, {"WorldResourcePrefab", "LevelTestPickup-" + id},
          {"IsInventoryItem", false}};
}

// For "tree" this gives the id "tree" and the prefab "LevelTestObject-tree".
json Entry(const std::string& id) { return {{"ID", id}, {"Prefab", "LevelTestObject-" + id}}; }

}  // namespace

void InstallObjectContent() {
  // A fixture may already have loaded other content, so cached resources are dropped before the
  // new files are written and read.
  engine::Resources::ClearCache();
  const json extras = {{"_allResourcesConfig", "items/AllResources"},
                       {"_allSpawnablesConfig", "items/AllSpawnables"},
                       {"_prefabsConfig", "presentation/Prefabs"}};
  InstallContent({{"ResourceLimitPerSmallBag", 10}, {"ResourceLimitPerLargeBag", 100}}, extras, [] {
    // These are file paths, not resource ids, and both catalogues below list the same five.
    const json resources = {"items/coin", "items/coin-bag-small", "items/coin-bag-large", "items/wood", "items/stone"};
    WriteContent("items/coin", Resource("coin", "Currency", "SC", 1));
    WriteContent("items/coin-bag-small", Resource("soft-currency-bag-small", "Currency", "SC", 10));
    WriteContent("items/coin-bag-large", Resource("soft-currency-bag-large", "Currency", "SC", 100));
    WriteContent("items/wood", Resource("wood", "EquipmentScroll", "None", 3));
    WriteContent("items/stone", Resource("stone", "EquipmentScroll", "None", 5));
    WriteContent("items/AllResources", {{"AllResources", resources}});
    // Braces around one entry make an array of one object; the empty lists need json::array().
    WriteContent("items/AllSpawnables", {{"AllResources", resources},
                                         {"AllPrefabs", {Entry("tree")}},
                                         {"AllPlaceholders", json::array()},
                                         {"AllMovingBarriers", {Entry("barrier")}},
                                         {"AllTeleportGates", {Entry("gate-teleport")}},
                                         {"AllCastleWallDoors", {Entry("door")}},
                                         {"AllBreakables", {Entry("barrel")}},
                                         {"GenericBuildables", {Entry("well")}},
                                         {"CustomSectionLogics", json::array()}});
    // Each key gets a prefab name built from itself, so "GiftBoxPrefab" maps to
    // "LevelTestObject-GiftBoxPrefab".
    json prefabs = json::object();
    for (const char* key :
         {"PlayerStartPrefab", "LevelSectionGatePrefab", "MarketStandPrefab", "SkillSelectionChest",
          "AbilityAssignChest", "ItemOfferChest", "MultiplicationGate", "SkillUpgradeTrader", "WheelOfFortuneTrader",
          "TutorialActionVolume", "GiftPlinthPrefab", "GiftBoxPrefab", "AbilityAngelPrefab", "DevilTradeOfferPrefab",
          "CheckpointFireplacePrefab", "LevelSectionWarningAreaPrefab"})
      prefabs[key] = std::string("LevelTestObject-") + key;
    WriteContent("presentation/Prefabs", prefabs);
  });
  auto* finder = Quenzo::ConfigFinder::Instance();
  Quenzo::RegisterLevelObjectTemplates(finder->PrefabsConfig(), finder->AllSpawnablesConfig());
}

}  // namespace LevelTest
