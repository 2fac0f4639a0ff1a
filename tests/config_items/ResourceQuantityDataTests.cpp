/*
 * Checks how a resource-and-quantity record turns into JSON and back, and how ids resolve to
 * shared records. Writing stores the id, and reading looks it up, either in a catalogue passed in
 * or through the root configuration. The remaining tests cover the order of id lookups and the
 * choice of world pickup by player cohort.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempContent.h"
#include "config/ABGroups.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllItemsConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/ConfigJson.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

std::shared_ptr<ResourceConfig> Resource(const std::string& id) {
  auto r = std::make_shared<ResourceConfig>();
  r->UniqueID = id;
  return r;
}

class ResourceQuantityDataJson : public ::testing::Test {
 protected:
  void SetUp() override { catalogue.AllResources = {Resource("coin"), Resource("gem")}; }
  AllResourcesConfig catalogue;
};

TEST_F(ResourceQuantityDataJson, IsWrittenAsTheResourceIdAndQuantityAndReadsBackTheSameRecord) {
  ResourceQuantityData data{catalogue.AllResources[1], 1};
  const nlohmann::json j = data;
  EXPECT_EQ(j, nlohmann::json::parse(R"({"ResourceConfig":"gem","Quantity":1})"));

  LogCapture log;
  const auto back = ReadResourceQuantityData(j, &catalogue);
  // The pointers are compared, so reading must return the catalogue's own record and not a new one
  // with the same id.
  EXPECT_EQ(back.ResourceConfig, catalogue.AllResources[1]);
  EXPECT_EQ(back.Quantity, 1);
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(ResourceQuantityDataJson, AnEmptyReferenceOrARecordWithoutIdIsWrittenAsNull) {
  EXPECT_TRUE(nlohmann::json(ResourceQuantityData{nullptr, 3})["ResourceConfig"].is_null());
  // A resource without an id couldn't be found again on reading, so it is written like a missing
  // one.
  EXPECT_TRUE(nlohmann::json(ResourceQuantityData{Resource(""), 3})["ResourceConfig"].is_null());
  // ordered_json keeps insertion order, so the dump also fixes that ResourceConfig is written
  // before Quantity; plain json sorts its keys.
  nlohmann::ordered_json ordered = ResourceQuantityData{catalogue.AllResources[0], 2};
  EXPECT_EQ(ordered.dump(), R"({"ResourceConfig":"coin","Quantity":2})");
}

TEST_F(ResourceQuantityDataJson, ANumberOrNullReadsAsNoResourceWithoutAMessage) {
  // Neither a number nor null is an id to look up, so both count as no resource and not as a
  // broken reference. An unknown string, in the next test, is the case that gets an error.
  for (const char* text : {R"({"ResourceConfig":12,"Quantity":4})", R"({"ResourceConfig":null,"Quantity":4})"}) {
    LogCapture log;
    const auto data = ReadResourceQuantityData(nlohmann::json::parse(text), &catalogue);
    EXPECT_EQ(data.ResourceConfig, nullptr) << text;
    EXPECT_EQ(data.Quantity, 4) << text;
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
  }
}

TEST_F(ResourceQuantityDataJson, AnUnknownIdLogsOnceAndTheQuantityIsStillRead) {
  LogCapture log;
  const auto data =
      ReadResourceQuantityData(nlohmann::json::parse(R"({"ResourceConfig":"ruby","Quantity":7})"), &catalogue);
  EXPECT_EQ(data.ResourceConfig, nullptr);
  EXPECT_EQ(data.Quantity, 7);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, " > Loading from JSON resourceConfif with ID 'ruby', but it could not be found"))
      << log.Dump();
}

TEST(ResourceQuantityDataRoot, PlainJsonReadingFindsTheRecordThroughTheRootConfiguration) {
  TempContent content;
  content.Write("items/coin", {{"$type", "ResourceConfig"}, {"UniqueID", "coin"}});
  content.Write("items/All", {{"AllResources", {"items/coin"}}});
  content.Write("ConfigFinder", {{"_gameConfig", "Game"}, {"_allResourcesConfig", "items/All"}});
  content.Write("Game", nlohmann::json::object());
  // No catalogue is passed here, so the id is resolved by way of the files above: ConfigFinder
  // names items/All, which lists items/coin. The record's name is its asset path, not its
  // UniqueID.
  const auto data = nlohmann::json::parse(R"({"ResourceConfig":"coin","Quantity":5})").get<ResourceQuantityData>();
  ASSERT_NE(data.ResourceConfig, nullptr);
  EXPECT_EQ(data.ResourceConfig->name(), "items/coin");
  EXPECT_EQ(data.Quantity, 5);
}

TEST(ResourceLookups, TheFirstRecordWithTheIdWinsAndAMissIsSilent) {
  AllResourcesConfig catalogue;
  auto first = Resource("coin");
  // A null entry ahead of the match is skipped, the earlier of two equal ids wins, and the
  // comparison is case-sensitive.
  catalogue.AllResources = {nullptr, first, Resource("coin")};
  LogCapture log;
  EXPECT_EQ(catalogue.GetResourceFromID("coin"), first);
  EXPECT_EQ(catalogue.GetResourceFromID("Coin"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ResourceLookups, AnItemIdHeldByAnAbilityAndAnEquipmentRecordGivesTheAbility) {
  auto abilities = std::make_shared<AllAbilitiesConfig>();
  auto ability = std::make_shared<AbilityConfig>();
  ability->UniqueID = "shared";
  abilities->AllAbilityConfigs = {ability};
  auto equipment = std::make_shared<AllEquipmentConfig>();
  auto helmet = std::make_shared<EquipmentConfig>();
  helmet->UniqueID = "shared";
  auto boots = std::make_shared<EquipmentConfig>();
  boots->UniqueID = "boots";
  equipment->AllEquipmentConfigs = {helmet, boots};
  AllItemsConfig items;
  items.AllAbilityConfig = abilities;
  items.AllEquipmentConfig = equipment;
  // The ability wins, so the helmet with the same id is hidden; boots shows that equipment is
  // still reached when no ability matches.
  EXPECT_EQ(items.GetItemConfigFromID("shared"), ability);
  EXPECT_EQ(items.GetItemConfigFromID("boots"), boots);
  EXPECT_EQ(items.GetItemConfigFromID("none"), nullptr);
}

TEST(ResourcePickups, TheNewMetaPickupIsUsedOnlyInNewMetaModeAndWhenSet) {
  ResourceConfig resource;
  resource.WorldResourcePrefab.name = "Pickup";
  resource._worldResourcePrefabNewMeta.name = "PickupNewMeta";
  GameConfig game;
  ABGroups::SetCohortProvider([] { return std::string("control"); });
  EXPECT_EQ(resource.WorldResourcePrefabGetter(&game).name, "Pickup");
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  EXPECT_EQ(resource.WorldResourcePrefabGetter(&game).name, "PickupNewMeta");
  // An empty name counts as not set, so the standard pickup is used even in new meta mode.
  resource._worldResourcePrefabNewMeta.name.clear();
  EXPECT_EQ(resource.WorldResourcePrefabGetter(&game).name, "Pickup");
  // The provider is shared state outside the fixture; clearing it keeps this test's cohort from
  // reaching later tests.
  ABGroups::SetCohortProvider(nullptr);
}

}  // namespace
}  // namespace Quenzo
