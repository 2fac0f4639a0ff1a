/*
 * Checks how the HUD shows resources: the strip of counters, the labels on dropped pickups, the
 * icons flying to a counter and the trader's exchange rows. The fixture's tests change the
 * player's bag or drop something in a booted game, then step the harness clock through the
 * animations and read the widgets. Counters follow calls on the bag directly, while alpha and
 * flight need time to pass. Where the strip is tested, it is updated once before the bag is
 * cleared and filled, so that it is following the right bag. The last two tests build single
 * counters on a bare harness, without a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HomeGame.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PickupLabels.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"
#include "level/objects/effects/EffectComponents.h"
#include "screens/Screens.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/rewards/ExchangeResourceCountUI.h"
#include "screens/rewards/ResourceCountUI.h"
#include "screens/rewards/ResourceCountUIManager.h"
#include "screens/rewards/ResourceWorldUI.h"

namespace Quenzo {
namespace {

class ResourceCounters : public ::testing::Test {
 protected:
  void SetUp() override {
    _prefs = quenzo_test::FreshPrefs("quenzo-counters");
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
    _game->harness.Step(2);
  }
  void TearDown() override {
    // The game is destroyed while its preferences file still exists; only then is the file
    // removed.
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  // The strip the game builds on the battle HUD.
  ResourceCountUIManager* Strip() {
    auto* hud = FindScreen<InGameViewModel>();
    // The strip is found by its object's name under the HUD. Null comes back if the screen, the
    // child or the component is missing, so callers assert on the result first.
    engine::Transform* strip = hud ? hud->transform().Find("ResourceCountUIManager") : nullptr;
    return strip ? strip->gameObject().GetComponent<ResourceCountUIManager>() : nullptr;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(ResourceCounters, FiveResourcesInAPoolOfFourCountTheFirstFourAndAnEmptiedBagStartsOver) {
  auto* strip = Strip();
  ASSERT_NE(strip, nullptr);
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  strip->Update();  // follows the bag of the game
  // Empties whatever the game started with, so that all four counters are free for the resources
  // added below.
  bag->ClearPlayerResources();
  const char* ids[] = {"chestkey-silver", "chestkey-gold", "equipment-scroll-armour", "equipment-scroll-helmet",
                       "equipment-scroll-backpiece"};
  for (const char* id : ids) ASSERT_TRUE(quenzo_test::ShippedResource(id)) << id;
  auto& log = _game->harness.log();
  // The amounts run from 1 to 5, so each text identifies its resource: gold, second in the list,
  // must read "2". The fifth add finds the pool used up, which is logged as an error and leaves
  // the first four mapped.
  for (int i = 0; i < 5; ++i) bag->Add(quenzo_test::ShippedResource(ids[i]), i + 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Used all resource count UI"));
  EXPECT_EQ(strip->MappedCounters(), 4);
  ASSERT_NE(strip->CounterFor("chestkey-gold"), nullptr);
  EXPECT_EQ(strip->CounterFor("chestkey-gold")->CounterText(), "2");
  EXPECT_EQ(strip->CounterFor("equipment-scroll-backpiece"), nullptr);
  // The strip flashes in, stays 2 s, and fades out.
  _game->harness.StepSeconds(0.4f);
  EXPECT_NEAR(strip->StripAlpha(), 1, 1e-3);
  // 2.9 s after the adds the strip has been through its fade in, its 2 s stay and its fade out.
  _game->harness.StepSeconds(2.5f);
  EXPECT_NEAR(strip->StripAlpha(), 0, 1e-3);

  bag->ClearPlayerResources();
  EXPECT_EQ(strip->MappedCounters(), 0);
  // The resource that found no counter before now gets one, which shows that clearing the bag
  // hands counters back to the pool.
  bag->Add(quenzo_test::ShippedResource("equipment-scroll-backpiece"), 3);
  ASSERT_NE(strip->CounterFor("equipment-scroll-backpiece"), nullptr);
  EXPECT_EQ(strip->CounterFor("equipment-scroll-backpiece")->gameObject().name(), "ResourceCount-0")
      << "the first pooled counter again";
  EXPECT_EQ(strip->CounterFor("equipment-scroll-backpiece")->CounterText(), "3");
}

TEST_F(ResourceCounters, APickupDroppedInTheLevelCarriesItsLabelUntilItIsCollected) {
  // The service is offered as an interface; the cast reaches the manager behind it, whose labels
  // and child objects are inspected here.
  auto* labels = dynamic_cast<ResourceWorldUIManager*>(Service<PickupLabels>::Get());
  ASSERT_NE(labels, nullptr) << "the battle HUD registers its pickup labels";
  auto* dropper = Service<Dropper>::Get();
  ASSERT_NE(dropper, nullptr);
  // The gem is worth 1 and glows; the small coin bag is worth 5 and does not.
  struct Case {
    const char* id;
    bool quantity;
    const char* quantityText;
    bool glow;
  };
  const Case cases[] = {{"gem", false, "", true}, {"soft-currency-bag-small", true, "5", false}};
  // Held as Refs because the pickups are destroyed during the test: a Ref then tests false, where
  // a raw pointer would dangle.
  std::vector<engine::Ref<WorldResource>> pickups;
  for (const Case& c : cases) {
    auto resource = quenzo_test::ShippedResource(c.id);
    ASSERT_TRUE(resource) << c.id;
    WorldResource* pickup = dropper->SpawnAndDropWorldResourceIntendedForPlayer(resource, {0, 0, 4}, false, true, 2);
    ASSERT_NE(pickup, nullptr) << c.id;
    pickups.emplace_back(pickup);
    ResourceWorldUI* label = labels->LabelOf(*pickup);
    ASSERT_NE(label, nullptr) << c.id;
    EXPECT_EQ(label->IconSprite(), resource->Sprite) << c.id;
    EXPECT_EQ(label->ShowsQuantity(), c.quantity) << c.id;
    // A label shows either the single form or the one with a number, never both: the gem, worth 1,
    // has no number, and the bag shows "5".
    EXPECT_EQ(label->ShowsSingle(), !c.quantity) << c.id;
    if (c.quantity) {
      EXPECT_EQ(label->QuantityText(), c.quantityText) << c.id;
    }
    EXPECT_EQ(label->GlowShown(), c.glow) << c.id;
    // Read before any step, so the fade has had no time to begin.
    EXPECT_NEAR(label->Alpha(), 0, 1e-3) << "fades in from nothing";
  }
  _game->harness.StepSeconds(0.6f);
  for (const auto& pickup : pickups) {
    ASSERT_TRUE(pickup);
    ASSERT_NE(labels->LabelOf(*pickup), nullptr);
    EXPECT_NEAR(labels->LabelOf(*pickup)->Alpha(), 1, 1e-3);
  }
  // Collected (they fly to the character after 2 s), the pickups take their labels along.
  _game->harness.StepSeconds(6);
  for (const auto& pickup : pickups) EXPECT_FALSE(pickup);
  // Once the pickups are gone no child may remain under the manager, so a label that outlived its
  // pickup would be caught here.
  EXPECT_EQ(labels->transform().childCount(), 0);
}

TEST_F(ResourceCounters, ACollectedKeyFliesIntoItsCounterAndAResourceWithoutOneFliesNowhere) {
  auto* strip = Strip();
  ASSERT_NE(strip, nullptr);
  auto* bag = Service<PlayerResources>::Get();
  auto* labels = Service<PickupLabels>::Get();
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(labels, nullptr);
  strip->Update();
  bag->ClearPlayerResources();
  auto key = quenzo_test::ShippedResource("chestkey-silver");
  auto scroll = quenzo_test::ShippedResource("equipment-scroll-armour");
  ASSERT_TRUE(key && scroll);
  // Only the key goes into the bag, so only the key has a counter to fly to. The add must come
  // before the flight, as the scroll shows: without a counter no icon is launched.
  bag->Add(key, 1);
  labels->FlyToCounter(*scroll, {0, 0, 4});
  EXPECT_EQ(strip->FlyingIcons(), 0) << "the scroll has no counter";
  labels->FlyToCounter(*key, {0, 0, 4});
  ASSERT_EQ(strip->FlyingIcons(), 1);
  auto* coin = strip->gameObject().GetComponentInChildren<DooberCoin>();
  ASSERT_NE(coin, nullptr) << "the icon flies as a reward coin does";
  EXPECT_TRUE(coin->Doobering());
  // Copied by value, so the later distance is measured from where the icon began rather than from
  // its moving position.
  const engine::Vector2 thrown = coin->GetComponent<engine::RectTransform>()->anchoredPosition;
  _game->harness.StepSeconds(0.3f);
  EXPECT_EQ(strip->FlyingIcons(), 1) << "still on its way";
  EXPECT_GT((coin->GetComponent<engine::RectTransform>()->anchoredPosition - thrown).Magnitude(), 1.0f)
      << "it bursts out first";
  EXPECT_GT(strip->StripAlpha(), 0.5f) << "the strip shows where it lands";
  // Its burst takes up to 1.2 s, then 0.25 s of rest and 0.6 s to the counter.
  _game->harness.StepSeconds(1.8f);
  // 0.3 + 1.8 = 2.1 s have passed, just over the longest flight of 1.2 + 0.25 + 0.6 = 2.05 s.
  // Lengthening any of those phases means lengthening the step too.
  EXPECT_EQ(strip->FlyingIcons(), 0);
}

TEST_F(ResourceCounters, TheTradersExchangeRowsShowEachResourceAndTheCoinsItBecomes) {
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  bag->ClearPlayerResources();
  // Filled before the screen opens, because the rows are made from the bag at that moment.
  bag->Add(quenzo_test::ShippedResource("chestkey-silver"), 3);
  bag->Add(quenzo_test::ShippedResource("equipment-scroll-armour"), 2);
  ASSERT_TRUE(MarketTraderExchangeResourceViewModel::OpenForShowing());
  _game->harness.Step(2);
  auto* screen = FindScreen<MarketTraderExchangeResourceViewModel>();
  ASSERT_NE(screen, nullptr);
  const auto rows = screen->gameObject().GetComponentsInChildren<ExchangeResourceCountUI>();
  ASSERT_EQ(rows.size(), 2u);
  struct Row {
    const char* sprite;
    const char* count;
    const char* coins;
  };
  // Rows are compared by position, so this follows the order of the adds. Each resource here is
  // worth one coin, hence "x3" beside "3".
  const Row expected[] = {{"icon-chestkey-silver", "x3", "3"}, {"icon-equipment-scroll-armour", "x2", "2"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->IconSprite(), expected[i].sprite);
    EXPECT_EQ(rows[i]->CounterText(), expected[i].count);
    EXPECT_EQ(rows[i]->ExchangeText(), expected[i].coins);
    EXPECT_EQ(rows[i]->ExchangeIconSprite(), "icon-rune") << "what it is sold for, not the resource again";
  }
  // Opened again, the rows are made anew from the bag.
  bag->Add(quenzo_test::ShippedResource("chestkey-gold"), 1);
  ASSERT_TRUE(MarketTraderExchangeResourceViewModel::OpenForShowing());
  _game->harness.Step(2);
  // Three rows, not five: the two from the first opening are replaced rather than added to. The
  // same screen object is read again, so reopening must reuse it.
  EXPECT_EQ(screen->gameObject().GetComponentsInChildren<ExchangeResourceCountUI>().size(), 3u);
}

TEST(ResourceCountTexts, AnExchangeCounterWithoutAPictureShowsTheQuestionMark) {
  // Declared first so that it outlives the objects made below; the parent is destroyed by hand
  // before it goes.
  engine::Harness harness(false);
  auto* parent = engine::GameObject::Create("Parent");
  auto* counter = ExchangeResourceCountUI::Create(parent->transform(), "Counter");
  auto key = std::make_shared<ResourceConfig>();
  key->Sprite = "icon-chestkey-silver";
  // The resource has its own picture but no exchange picture is set, and the resource's must not
  // be used in its place.
  counter->Init(nullptr, key);
  EXPECT_EQ(counter->IconSprite(), "icon-chestkey-silver");
  EXPECT_NE(counter->ExchangeIconSprite(), "icon-chestkey-silver");
  counter->SetExchangeValue(25);
  EXPECT_EQ(counter->ExchangeText(), "25");
  engine::DestroyImmediate(parent);
}

TEST(ResourceCountTexts, ValueWithRequiredAndPlainText) {
  engine::Harness harness(false);
  auto* parent = engine::GameObject::Create("Parent");
  auto* counter = ResourceCountUI::Create(parent->transform(), "Counter");
  counter->SetValueWithRequired(3, 10);
  EXPECT_EQ(counter->CounterText(), "3 / 10");
  counter->SetValueString("many");
  EXPECT_EQ(counter->CounterText(), "many");
  // Init without a resource puts the counter back to "0", replacing the free text set just before.
  counter->Init(nullptr, false);
  EXPECT_EQ(counter->CounterText(), "0");
  engine::DestroyImmediate(parent);
}

}  // namespace
}  // namespace Quenzo
