/*
 * Checks where PlayerResources puts what the player collects: currencies into the wallet, carried
 * items into its own counts, health onto the character, and quest loot into a recorder. Setup
 * creates the bag and the dropper on one object and registers the recorder as the quest loot
 * service. Resources come either from the installed catalogue or are made on the spot when a test
 * needs an exact type and value. The wallet and the recorder are plain fixture members, so tests
 * change them directly and read back what the bag did.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "combat/CharacterProperties.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"
#include "support/TestWallet.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;
using Type = ResourceConfig::ResourceType;

namespace {

// Stands in for the quest and keeps the id of each award in order, duplicates included. It starts
// inside a quest; a test clears the flag to check that recording stops.
class RecordingLoot : public QuestLoot {
 public:
  bool inQuest = true;
  std::vector<std::string> awarded;
  bool IsInQuest() const override { return inQuest; }
  void AddResourceItemAwardedFromQuest(const ResourceConfig& resource) override {
    awarded.push_back(resource.UniqueID);
  }
};

class CarriedResources : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LevelTest::InstallObjectContent();
    auto* services = engine::GameObject::Create("Services");
    bag = services->AddComponent<PlayerResources>();
    services->AddComponent<Dropper>();
    // The service is given the address of a fixture member, so the registration must not outlive
    // the fixture.
    Service<QuestLoot>::Register(&loot, true);
  }
  void TearDown() override {
    // Undone before the base teardown, while the recorder still exists; otherwise the service
    // would keep a pointer to a destroyed object.
    Service<QuestLoot>::Unregister(&loot, true);
    LevelFixture::TearDown();
  }
  static std::shared_ptr<ResourceConfig> Res(const std::string& id) {
    return ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
  }
  // Bypasses the catalogue, so the id need not exist there and the type, currency and value are
  // exactly those given.
  static std::shared_ptr<ResourceConfig> Made(const std::string& id, Type type, CurrencyType currency, int value) {
    auto resource = std::make_shared<ResourceConfig>();
    resource->UniqueID = id;
    resource->ResourceConfigType = type;
    resource->CurrencyType = currency;
    resource->ItemValue = value;
    return resource;
  }
  // The coins lying about, by their worth.
  static std::map<int, int> CoinsByWorth() {
    // Maps worth to number of pickups: four tens and 110 ones give {1: 110, 10: 4}. A worth that
    // is not lying about has no entry, so comparing whole maps also catches unexpected coins.
    // Pickups without a config are skipped.
    std::map<int, int> out;
    for (const WorldResource* p : engine::GameObject::FindObjectsOfType<WorldResource>())
      if (p->GetResourceConfig()) ++out[p->GetResourceConfig()->ItemValue];
    return out;
  }

  PlayerResources* bag = nullptr;
  TestSupport::TestWallet wallet;
  RecordingLoot loot;
};

}  // namespace

TEST_F(CarriedResources, EachKindOfResourceIsCreditedWhereItBelongs) {
  struct Case {
    std::shared_ptr<ResourceConfig> resource;
    int soft, hard, star, carried;
    bool questLoot;
  };
  // Currency is credited by its value, so the rune worth 3 adds 3 soft. Carried items count by
  // piece: the scroll and the key have value 9 yet add only 1. Health and skill pickups are
  // neither carried nor recorded for the quest.
  const std::vector<Case> cases = {
      {Made("rune", Type::Currency, CurrencyType::SC, 3), 3, 0, 0, 0, true},
      {Made("gem", Type::Currency, CurrencyType::HC, 2), 0, 2, 0, 0, true},
      // Star currency has no place in the bag nor a pickup credit: only the quest counts it.
      {Made("star", Type::Currency, CurrencyType::STARC, 1), 0, 0, 0, 0, true},
      {Made("scroll", Type::EquipmentScroll, CurrencyType::None, 9), 0, 0, 0, 1, true},
      {Made("key", Type::EquipmentChestKey, CurrencyType::None, 9), 0, 0, 0, 1, true},
      {Made("health20", Type::Health, CurrencyType::None, 1), 0, 0, 0, 0, false},
      {Made("skill", Type::Skill, CurrencyType::None, 1), 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource->UniqueID);
    // The wallet and the recorder are reset for each case. The bag is not, which works because
    // every case uses its own id.
    wallet.soft = wallet.hard = wallet.star = 0;
    loot.awarded.clear();
    bag->CollectResourceInstant(c.resource, true);
    EXPECT_EQ(wallet.soft, c.soft);
    EXPECT_EQ(wallet.hard, c.hard);
    EXPECT_EQ(wallet.star, c.star);
    EXPECT_EQ(bag->GetAmount(*c.resource), c.carried);
    EXPECT_EQ(loot.awarded.size(), c.questLoot ? 1u : 0u);
  }
}

TEST_F(CarriedResources, OutsideAQuestNothingIsRecordedAsQuestLoot) {
  // Only the recording depends on the quest: the coin still pays 1 into the wallet and the wood
  // still lands in the bag.
  loot.inQuest = false;
  bag->CollectResourceInstant(Res("coin"), true);
  bag->CollectResourceInstant(Res("wood"), true);
  EXPECT_TRUE(loot.awarded.empty());
  EXPECT_EQ(wallet.soft, 1);
  EXPECT_EQ(bag->GetAmount(*Res("wood")), 1);
}

TEST_F(CarriedResources, OwnershipOfCurrenciesIsTheWalletsAndOfTheRestTheBags) {
  const auto coin = Res("coin");
  const auto wood = Res("wood");
  EXPECT_FALSE(bag->OwnsResourceType(*coin));
  EXPECT_FALSE(bag->OwnsResourceType(*wood));
  // Set on the wallet behind the bag's back, so the 40 reported below proves that the bag asks the
  // wallet instead of keeping its own count.
  wallet.soft = 40;
  bag->Add(wood, 2);
  EXPECT_EQ(bag->GetAmountOwnedOfResource(*coin), 40);
  EXPECT_EQ(bag->GetAmountOwnedOfResource(*wood), 2);
  EXPECT_TRUE(bag->OwnsResourceType(*coin));
  // 40 less 15 leaves 25. The next price, 26, is one too many and must be refused whole, with
  // nothing deducted.
  EXPECT_TRUE(bag->PurchaseItems(15));
  EXPECT_EQ(wallet.soft, 25);
  EXPECT_FALSE(bag->PurchaseItems(26));
  EXPECT_EQ(wallet.soft, 25);
}

TEST_F(CarriedResources, RemovingMoreThanCarriedEmptiesTheCountWithoutADebt) {
  const auto wood = Res("wood");
  bag->Add(wood, 3);
  bag->RemoveAmountOfResource(*wood, 2);
  EXPECT_EQ(bag->GetAmount(*wood), 1);
  // Taking 5 from the 1 that is left stops at 0 rather than going to -4.
  bag->RemoveAmountOfResource(*wood, 5);
  EXPECT_EQ(bag->GetAmount(*wood), 0);
  bag->RemoveAmountOfResource(*Res("stone"), 1);  // not carried: nothing happens
  EXPECT_EQ(bag->GetAmount(*Res("stone")), 0);
}

TEST_F(CarriedResources, HealthPickupHealsAFifthOfTheMaximumRoundedHalfToEven) {
  // 52 heals 10 (10.4); 13 heals 3 (2.6); 15 heals 3 (3.0).
  for (const auto& [max, healed] : std::vector<std::pair<int, int>>{{52, 10}, {13, 3}, {15, 3}, {100, 20}}) {
    SCOPED_TRACE(max);
    character->Init(true, "Hero", static_cast<float>(max));
    // The maximum is also written to the character's properties when it has them, and asserted
    // before the pickup, because the expected healing is a share of it.
    if (auto* properties = character->CharacterProperties()) properties->_characterMaxHealth = max;
    ASSERT_EQ(character->MaxHealth(), static_cast<float>(max));
    // Starting from zero makes the health read at the end equal to the amount healed.
    character->SetHealthPercentage(0);
    bag->CollectResourceInstant(Made("health20", Type::Health, CurrencyType::None, 1), true);
    bag->ProcessCollectedItemVisuals(*Made("health20", Type::Health, CurrencyType::None, 1));
    EXPECT_EQ(character->PlayerHealth(), static_cast<float>(healed));
  }
}

TEST_F(CarriedResources, TheSavedBagComesBackInItsOrderAndUnknownIdsAreSkipped) {
  ClientServerShared::TextMap<int> saved;
  saved["stone"] = 2;
  saved["lost-resource"] = 4;
  saved["wood"] = 7;
  // Must exist before the load, because the line about the unknown id is written while loading.
  engine::LogCapture log;
  bag->LoadResources(saved);
  EXPECT_TRUE(log.Contains("'lost-resource' is not in the catalogue"));
  const auto& carried = bag->GetOwnedResourcesFromDictionary();
  ASSERT_EQ(carried.size(), 2u);
  EXPECT_EQ(carried[0].first->UniqueID, "stone");
  EXPECT_EQ(carried[1].first->UniqueID, "wood");
  const auto again = bag->SavedResources();
  // The skipped id is gone from the saved form as well: its 4 pieces are not carried along for a
  // later load.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again.begin()->first, "stone");
  EXPECT_EQ(again.at("wood"), 7);
  bag->ClearPlayerResources();
  EXPECT_TRUE(bag->SavedResources().empty());
}

TEST_F(CarriedResources, ACoinShowerPaysTheFirstHundredInTheSmallestCoin) {
  ConfigFinder::Game()->CoinCurrencyResources = {Res("coin"), Res("soft-currency-bag-large"),
                                                 Res("soft-currency-bag-small")};
  // A short delay, so that the whole shower is out within the three seconds stepped below.
  ConfigFinder::Game()->GiveCoinsSpawnDelay = 0.01f;
  struct Case {
    int amount;
    // Expected number of coins by worth; they add up to the amount, as in 110 + 4 × 10 = 150. The
    // leading 101 ones and the closing nine share one entry, since only the worth is counted and
    // not the order. An amount of 7 never gets past the ones.
    std::map<int, int> coins;
  };
  // 150: 101 ones, then four tens, then nine ones; 161: 101 ones, then six tens.
  for (const Case& c : std::vector<Case>{{150, {{1, 110}, {10, 4}}}, {161, {{1, 101}, {10, 6}}}, {7, {{1, 7}}}}) {
    SCOPED_TRACE(c.amount);
    // Coins left from the case before would be counted again, so they are destroyed at once.
    for (WorldResource* p : engine::GameObject::FindObjectsOfType<WorldResource>())
      engine::DestroyImmediate(&p->gameObject());
    auto* origin = engine::GameObject::Create("Chest");
    origin->transform().SetPosition({60, 0, 60});  // far from the magnet
    bag->GiveCoins(c.amount, origin->transform(), false);
    harness.StepSeconds(3);
    EXPECT_EQ(CoinsByWorth(), c.coins);
  }
}
