/*
 * Checks how catalogue JSON and server item values become typed configs, and how icons and rewards
 * are then read from them. The pinata table is built first, because the catalogue uses it to turn
 * a container's tier into a pinata and an icon. Bad input is judged by both the returned value and
 * the logged error, so a LogCapture is opened before the call that should log. The reward icon
 * test stands apart: it runs a real service on the engine harness instead of the inline documents.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/TitleData.h"
#include "economy/CatalogConfigs.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/PinataManager.h"
#include "economy/PinatasConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;

// Only Tier1 and Tier3 have an entry. The tests for a missing pinata rely on the gaps at Tier2 and
// Tier4.
std::shared_ptr<PinatasConfig> Pinatas() {
  return PinatasConfig::FromJson(json::parse(R"({
    "DefaultPinataConfig": {"PinataID": "plain", "Icon": "icon-plain"},
    "Pinatas": {"Tier1": {"PinataID": "wood", "Icon": "icon-wood", "Health": 10},
                "Tier3": {"PinataID": "gold", "Icon": "icon-gold", "Health": 12}}})"));
}

// An id given both as an inventory item and as a container, a character, a tiered bundle and
// two pinatas.
std::shared_ptr<EconomyConfig> Catalogue(const PinatasConfig* pinatas) {
  // CustomData is JSON text held inside a JSON string, hence the escaped quotes even in a raw
  // literal. Tier2 has no pinata in the table above and GOLD is no CurrencyType, and later tests
  // count on both.
  return EconomyConfig::FromJson(json::parse(R"({
    "SCIcon": "icon-sc", "HCIcon": "icon-hc",
    "CatalogItems": [
      {"ItemId": "twin", "ItemClass": "Emote", "DisplayName": "Twin Emote", "Icon": "icon-twin-item"},
      {"ItemId": "twin", "ItemClass": "Pinata", "DisplayName": "Twin Pinata", "Container": {}},
      {"ItemId": "bundle", "ItemClass": "StoreBundle", "Tags": ["sale", "tier3", "Tier1"], "Bundle": {}},
      {"ItemId": "pinata-a", "ItemClass": "pinata", "Tags": ["Tier1"], "CustomData": "{\"Upgrade\": \"pinata-b\"}",
       "Container": {"VirtualCurrencyContents": {"SC": 200, "GOLD": 3, "HC": 5}}},
      {"ItemId": "pinata-b", "ItemClass": "1", "Tags": ["Tier2"], "Container": {}}
    ],
    "CatalogCharacters": [{"ItemId": "hero", "DisplayName": "Hero"}]})"),
                                 pinatas);
}

TEST(CatalogueMirror, AnIdHeldTwiceResolvesToTheInventoryItemAndACharacterHasNoKind) {
  auto pinatas = Pinatas();
  LogCapture log;
  // The table goes in as a raw pointer, so it is kept in a local declared before the catalogue and
  // therefore destroyed after it.
  auto catalogue = Catalogue(pinatas.get());
  ASSERT_NE(catalogue->GetItemConfig("twin"), nullptr);
  // Both entries share the id, so the display name is what tells which one was found.
  EXPECT_EQ(catalogue->GetItemConfig("twin")->DisplayName, "Twin Emote");
  EXPECT_EQ(catalogue->GetTypeForItem("twin"), CatalogItemType::InventoryItem);
  EXPECT_EQ(catalogue->CatalogInventoryItems.at("twin")->InventoryItemType, InventoryItemType::Emote);
  ASSERT_NE(catalogue->GetItemConfig("hero"), nullptr);
  // Unknown does not mean absent: the character is found by id above but has no item type. Callers
  // that need to know whether an id exists must test the config for null.
  EXPECT_EQ(catalogue->GetTypeForItem("hero"), CatalogItemType::Unknown);
  EXPECT_EQ(catalogue->GetTypeForItem("bundle"), CatalogItemType::Bundle);
  EXPECT_EQ(catalogue->GetTypeForItem("pinata-a"), CatalogItemType::Container);
  EXPECT_EQ(catalogue->GetItemConfig("nothing"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not find config with ID 'nothing'"));
}

TEST(CatalogueMirror, TheFirstTagThatNamesATierGivesTheTierAndAPinataTakesItsIconFromIt) {
  auto pinatas = Pinatas();
  auto catalogue = Catalogue(pinatas.get());
  // "sale" names no tier and is passed over, "tier3" matches in spite of its lower case, and
  // "Tier1" comes too late to count.
  EXPECT_EQ(catalogue->CatalogBundles.at("bundle")->BundleTier, Tier::Tier3);
  EXPECT_EQ(catalogue->CatalogBundles.at("bundle")->BundleType, BundleType::StoreBundle);
  const auto& pinata = *catalogue->CatalogContainers.at("pinata-a");
  EXPECT_EQ(pinata.ContainerType, ContainerType::Pinata);
  EXPECT_EQ(pinata.Tier, Tier::Tier1);
  ASSERT_NE(pinata.PinataConfig, nullptr);
  EXPECT_EQ(pinata.PinataConfig->PinataID, "wood");
  // The catalogue entry has no icon of its own; Tier1 leads to the wood pinata, whose icon is
  // used.
  EXPECT_EQ(pinata.Icon, "icon-wood");
  EXPECT_TRUE(pinata.Upgradable);
  // Read from the Upgrade key of the entry's CustomData.
  EXPECT_EQ(pinata.UpgradesTo, "pinata-b");
  // A class given by its number is a class too; a tier without a pinata logs and has none.
  EXPECT_EQ(catalogue->CatalogContainers.at("pinata-b")->ContainerType, ContainerType::Pinata);
  EXPECT_EQ(catalogue->CatalogContainers.at("pinata-b")->PinataConfig, nullptr);
}

TEST(CatalogueMirror, ServerValuesWithoutCustomDataKeepTheUpgradeAndABadClassIsUnknown) {
  CatalogContainerConfig config;
  // Set beforehand so that the test can tell fields left alone from fields reset to their
  // defaults.
  config.Upgradable = true;
  config.UpgradesTo = "kept";
  CatalogServerItem item;
  item.ItemId = "box";
  item.ItemClass = "Pinata";
  item.Container = CatalogContainerContents{};
  // There is no pinata table, tag or CustomData here, and the call still succeeds.
  EXPECT_TRUE(config.SetServerValues(item, nullptr));
  EXPECT_TRUE(config.Upgradable);
  EXPECT_EQ(config.UpgradesTo, "kept");
  EXPECT_EQ(config.ItemType, CatalogItemType::Container);

  CatalogItemConfig emote;
  CatalogServerItem odd;
  odd.ItemId = "odd";
  odd.DisplayName = "Odd";
  odd.ItemClass = "Hat";
  LogCapture log;
  // An unmatched class makes the call return false, and the message names the item by its display
  // name, not its id.
  EXPECT_FALSE(emote.SetServerValues(odd));
  EXPECT_EQ(emote.InventoryItemType, InventoryItemType::Unknown);
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "Inventory Item 'Odd' has an ItemClass 'Hat' that does not match any CatalogItemType"));
  // A container's values given to an item configuration say so and change no kind.
  CatalogItemConfig wrong;
  // Unlike the bad class above, an item of the wrong kind is logged but the call still returns
  // true, so the return value alone does not reveal it.
  EXPECT_TRUE(wrong.SetServerValues(item));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Trying to set values for CatalogItemConfig using an item of type 'Container'"));
}

TEST(CatalogueMirror, RewardIconsComeFromTheCurrencyOrTheItemAndBadRewardsAreLogged) {
  // The service reads the shipped catalogue.
  engine::Harness harness(false);
  auto* object = engine::GameObject::Create("Economy");
  auto& service = *object->AddComponent<EconomyService>();
  ClientServerShared::TitleDataReward star;
  star.IsCurrency = true;
  star.CurrencyType = CurrencyType::STARC;
  LogCapture log;
  // STARC is a real currency without an icon, so the answer is an empty string plus an error, the
  // same shape as for a null or nameless reward.
  EXPECT_EQ(service.GetIconForReward(&star), "");
  EXPECT_TRUE(log.Has(LogLevel::Error, "No icon for currency type STARC"));
  EXPECT_EQ(service.GetIconForReward(nullptr), "");
  EXPECT_TRUE(log.Has(LogLevel::Error, "NULL titleDataReward passed into GetIconForReward"));
  ClientServerShared::TitleDataReward nameless;
  EXPECT_EQ(service.GetIconForReward(&nameless), "");
  EXPECT_TRUE(log.Has(LogLevel::Error, "Reward is not a currency and has no CatalogItemID defined!"));
  ClientServerShared::TitleDataReward gems;
  gems.IsCurrency = true;
  gems.CurrencyType = CurrencyType::HC;
  // This icon comes from the shipped catalogue; the inline document above would give icon-hc.
  EXPECT_EQ(service.GetIconForReward(&gems), "icon-gem");
  ClientServerShared::TitleDataReward pinata;
  pinata.CatalogItemID = "pinata-tier1";
  EXPECT_EQ(service.GetIconForReward(&pinata), "icon-pinata-tier1");
  // The service is a component of this object and goes with it, while the harness is still in
  // scope.
  engine::DestroyImmediate(object);
}

TEST(CatalogueMirror, AnOwnedItemAsARewardIsOneOfItsIdAndNoCurrency) {
  auto instance = std::make_shared<platform::backend::ItemInstance>();
  instance->ItemId = "pinata-a";
  // The last member is null and the reward is still complete, since the id is all it needs from
  // the item.
  const auto reward = GetAsReward(InventoryItem{"pinata-a", instance, nullptr});
  EXPECT_FALSE(reward.IsCurrency);
  EXPECT_EQ(reward.Amount, 1);
  EXPECT_EQ(reward.CatalogItemID, "pinata-a");
  EXPECT_EQ(reward.CurrencyType, CurrencyType::None);
}

TEST(CatalogueMirror, APinatasCurrenciesKeepTheirOrderAndANameThatIsNoCurrencyIsSkipped) {
  auto pinatas = Pinatas();
  auto catalogue = Catalogue(pinatas.get());
  LogCapture log;
  const auto rewards = PinataCurrencyRewards(*catalogue->CatalogContainers.at("pinata-a"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not convert currency 'GOLD' into an enum"));
  // Three amounts go in and two come out, as GOLD is logged and dropped. The JSON lists SC first,
  // but HC sorts before SC, so the 5 comes ahead of the 200.
  ASSERT_EQ(rewards.size(), 2u);
  // The catalogue keeps currency contents by name.
  EXPECT_EQ(rewards[0].CurrencyType, CurrencyType::HC);
  EXPECT_EQ(rewards[0].Amount, 5);
  EXPECT_EQ(rewards[1].CurrencyType, CurrencyType::SC);
  EXPECT_EQ(rewards[1].Amount, 200);
}

TEST(CatalogueMirror, APinataForAMissingTierIsNoneAndAnUnknownIdIsTheDefault) {
  auto pinatas = Pinatas();
  LogCapture log;
  // The two lookups fail differently: a missing tier gives null, which the caller must check,
  // while an unknown id falls back to the default pinata.
  EXPECT_EQ(pinatas->GetPinataFromTier(Tier::Tier4), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Trying to get a pinata for tier 'Tier4' but none exists"));
  EXPECT_EQ(pinatas->GetPinataFromID("gold")->Health, 12);
  EXPECT_EQ(pinatas->GetPinataFromID("nothing")->PinataID, "plain");
}

}  // namespace
}  // namespace Quenzo
