// Chests in the game's own battle: built from the section's record by the game's chest
// templates, opened by the hero running into them, chosen or claimed through the chests'
// screens with a tap, and rebuilt from the record their section writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/RewardGrants.h"
#include "config/ItemConfig.h"
#include "config/ResourceConfig.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/placed/GiftBox.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"
#include "screens/Screens.h"
#include "screens/itemselection/ItemSelectionViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Counts commits and stores nothing, so a test can tell a chest that saved once from one that
// saved twice. The tests compare the count exactly, not just against zero.
class CountingSaves : public SaveCheckpoints {
 public:
  void CacheSaveCheckpoint() override { ++saves; }
  int saves = 0;
};

// Notes which resources were granted, in call order, and gives the hero nothing. A grant without a
// config is noted as an empty string, so it shows up as a mismatch in the comparison and not as a
// crash.
class RecordingGrants : public RewardGrants {
 public:
  void ProcessItem(const ResourceQuantityData& data, bool /*show*/) override {
    granted.push_back(data.ResourceConfig ? data.ResourceConfig->UniqueID : "");
  }
  std::vector<std::string> granted;
};

// Each test fills objectsData with one record, then calls Open, then steps two frames before
// looking for the chest. The order matters because the section is built from objectsData as it
// stands when Open is called. The two recorders go in afterwards through Watch.
class ChestsInPlay : public MainSceneFixture {
 protected:
  void SetUp() override { withScreens = true; }
  // The recorders are registered by address and are members of this fixture, so they are taken out
  // before the base tears the scene down and before the members die. This also runs for tests that
  // never called Watch.
  void TearDown() override {
    Service<SaveCheckpoints>::Unregister(&saves);
    Service<RewardGrants>::Unregister(&grants);
    MainSceneFixture::TearDown();
  }
  // The section's services the test watches: the save commit point and the grant path.
  void Watch() {
    // Called once the section is built, so a commit or grant made during the build does not reach
    // the recorders and the counts start from the hero's own actions.
    Service<SaveCheckpoints>::Register(&saves, true);
    Service<RewardGrants>::Register(&grants, true);
  }
  // The usual pair: two items of different tiers, with Epic last. The differing tiers let a test
  // see whether an item got its own tier or its neighbour's.
  void OpenWithChest(bool used = false) {
    OpenWithChestOf({"helmet-leather", "backpiece-cape"}, {"Rare", "Epic"}, used);
  }
  // Builds one chest record as JSON. The outer key is the record type and its value is a list
  // holding a single record, hence the extra pair of braces. The ids and tiers are parallel lists
  // matched by index, and they may differ in length.
  void OpenWithChestOf(const std::vector<std::string>& ids, const std::vector<std::string>& tiers, bool used = false) {
    objectsData = {{"ItemSelectionChestData",
                    {{{"ItemIDs", ids},
                      {"ItemTiers", tiers},
                      {"Position", {{"x", 4.0}, {"y", 0.0}, {"z", 2.2}}},
                      {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                      {"SelectionMade", used}}}}};
    Open({{"brick-standard", 4, 10, 50}}, 1);
    harness.Step(2);
    Watch();
  }
  // Gives the first T below the section, or null when there is none, so callers assert on it
  // before use. Inactive objects are searched too, which is how a box that has hidden itself can
  // still be found and examined.
  template <class T>
  T* Placed() const {
    auto all = Section().gameObject().GetComponentsInChildren<T>(true);
    return all.empty() ? nullptr : all.front();
  }
  // Holds the finger pushed up the screen, as a player runs, until `done` (false when it never is).
  bool RunUntil(const std::function<bool()>& done) {
    auto& input = harness.world().Get<engine::InputSystem>();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto finger = [](engine::Vector2 at, bool down) {
      engine::InputState s;
      s.mousePosition = at;
      s.mouseButtons[0] = down;
      return s;
    };
    // The finger goes down low on the screen and then slides up, because a press that never moves
    // gives no direction to run in. On a screen 1000 high the points are 200, 350 and 500. The
    // last is set as the live state, so the finger stays held there while the frames run.
    input.Push(finger({w * 0.5f, h * 0.2f}, true));
    input.Push(finger({w * 0.5f, h * 0.35f}, true));
    input.SetLive(finger({w * 0.5f, h * 0.5f}, true));
    // The result is kept and not returned at once, so the finger is lifted whether the condition
    // was met or the 900 frames ran out. A finger still held would spoil the tap that follows.
    const bool met = harness.StepUntil(done, 900);
    input.SetLive(finger({w * 0.5f, h * 0.5f}, false));
    harness.Step(2);
    return met;
  }
  // Taps the centre of the button's rectangle on screen, so the press goes through input and not
  // straight to the handler. The two frames give the click time to take effect before the caller
  // checks anything.
  void TapButton(engine::Button& button) {
    Tap(button.GetComponent<engine::RectTransform>()->screenRect().center());
    harness.Step(2);
  }

  // The test framework makes a new fixture for each test, so the count and the list start empty
  // and the expected totals belong to one test alone.
  CountingSaves saves;
  RecordingGrants grants;
};

TEST_F(ChestsInPlay, TheHeroRunsIntoAChestTakesTheFirstOfferAndTheChestStaysUsedWhenRebuilt) {
  OpenWithChest();
  auto* chest = Placed<ItemSelectionChest>();
  ASSERT_NE(chest, nullptr) << harness.log().Dump();
  EXPECT_EQ(chest->gameObject().layer(), engine::LayerMask::NameToLayer("Ignore Raycast"));
  ASSERT_EQ(chest->Items().size(), 2u);
  // The tiers are read in the order Rare, Epic, and the chest keeps the last one read.
  EXPECT_EQ(chest->CurrentTier(), ItemTier::Epic);

  // The screen is looked up before it shows, and its object turning active is the signal that the
  // chest has finished opening. The same pointer serves the taps later on.
  auto* screen = FindScreen<ItemSelectionViewModel>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([&] { return screen->gameObject().activeSelf(); })) << harness.log().Dump();
  EXPECT_TRUE(Hero().HasMovementOverride()) << "the chest holds the hero while it offers";
  ASSERT_NE(chest->_animation.Get(), nullptr);
  const engine::AnimationState* opened = chest->_animation->GetState(ItemSelectionChest::cOpenClipName);
  ASSERT_NE(opened, nullptr) << "the screen comes after the chest's opening clip";
  // Exactly one end means the clip had played through before the screen appeared, and had not
  // started over.
  EXPECT_EQ(opened->timesEnded(), 1);
  ASSERT_EQ(screen->OfferedItems().size(), 2u);
  // An item's id is its equipment id joined to its tier, here helmet-leather and Rare.
  EXPECT_EQ(screen->OfferedItems()[0]->UniqueID, "helmet-leather_Rare");
  harness.StepSeconds(0.6f);
  TapButton(screen->OptionButton(0));
  // The second option is tapped after the first has been chosen. It must change nothing, which the
  // single grant, single save and single selection event below confirm.
  TapButton(screen->OptionButton(1));

  EXPECT_EQ(grants.granted, std::vector<std::string>{"helmet-leather_Rare"});
  EXPECT_EQ(saves.saves, 1);
  EXPECT_TRUE(chest->SelectionMade());
  EXPECT_FALSE(Hero().HasMovementOverride());
  auto* analytics = Service<AnalyticsService>::Get();
  ASSERT_NE(analytics, nullptr);
  // One offer event per item, so two here, against one selection event. The event carries the bare
  // equipment id, without the _Rare ending that the granted item has.
  EXPECT_EQ(analytics->EventsNamed("Offered Equipment From Chest").size(), 2u);
  ASSERT_EQ(analytics->EventsNamed("Selected Equipment From Chest").size(), 1u);
  EXPECT_EQ(analytics->EventsNamed("Selected Equipment From Chest")[0].properties.at("Equipment ID"), "helmet-leather");

  // The record the section writes keeps the chest used; built from it, the chest stays hidden.
  Section().Objects()->FindObjects(&Section());
  const SpawnableObjectsData written(*Section().Objects());
  ASSERT_EQ(written.ItemSelectionChestData.size(), 1u);
  EXPECT_TRUE(written.ItemSelectionChestData[0].SelectionMade);
  auto* again = engine::GameObject::Create("Rebuilt")->AddComponent<ItemSelectionChest>();
  again->Init(&Section(), written.ItemSelectionChestData[0]);
  EXPECT_FALSE(again->gameObject().activeSelf());
}

// Covers the moment when the chest is open but nothing has been picked. The record leaves out
// SelectionMade, and the chest still builds with its items.
TEST_F(ChestsInPlay, ASnapshotBetweenOpeningAndChoosingKeepsTheItemsAndTheirTiersInStep) {
  objectsData = {{"ItemSelectionChestData",
                  {{{"ItemIDs", {"helmet-leather", "backpiece-cape"}},
                    {"ItemTiers", {"Rare", "Epic"}},
                    {"Position", {{"x", 4.0}, {"y", 0.0}, {"z", 2.2}}},
                    {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}}}}}};
  Open({{"brick-standard", 4, 10, 50}}, 1);
  harness.Step(2);
  auto* chest = Placed<ItemSelectionChest>();
  ASSERT_NE(chest, nullptr) << harness.log().Dump();
  // Opened by a direct call with no frame stepped afterwards, so the clip cannot have run out and
  // no choice can have been made when the record is written.
  chest->OpenGiftBox();
  Section().Objects()->FindObjects(&Section());
  const SpawnableObjectsData written(*Section().Objects());
  ASSERT_EQ(written.ItemSelectionChestData.size(), 1u);
  const auto& record = written.ItemSelectionChestData[0];
  // Both lists are compared in order, since the index is what ties an id to its tier. If one were
  // reversed, the helmet would come back as Epic.
  EXPECT_EQ(*record.ItemIDs, (std::vector<std::string>{"helmet-leather", "backpiece-cape"}));
  EXPECT_EQ(*record.ItemTiers, (std::vector<ItemTier>{ItemTier::Rare, ItemTier::Epic}));
  auto* again = engine::GameObject::Create("Rebuilt")->AddComponent<ItemSelectionChest>();
  again->Init(&Section(), record);
  ASSERT_EQ(again->Items().size(), 2u);
  // The second item is the telling one: had the tiers slipped or been cut short, the cape would
  // carry Rare.
  EXPECT_EQ(again->Items()[1]->UniqueID, "backpiece-cape_Epic");
}

// One record and what it should produce: ids and tiers go in, while items, shown and missingTiers
// are the expected results.
struct ChestTierCase {
  // Becomes the end of the test's name, so it must be unique in the list and made of letters,
  // digits or underscores.
  const char* name;
  std::vector<std::string> ids;
  std::vector<std::string> tiers;
  std::vector<std::string> items;
  ItemTier shown;
  // The number of ids that have no tier of their own, since each of those logs one error. Two ids
  // with one tier give 1.
  int missingTiers;
};

class ChestTiers : public ChestsInPlay, public ::testing::WithParamInterface<ChestTierCase> {};

// Each id takes the tier beside it, or the last one read when none is; the chest shows the
// last tier read.
TEST_P(ChestTiers, FollowTheRecordAndTheLastTierReadColoursTheChest) {
  const ChestTierCase& c = GetParam();
  OpenWithChestOf(c.ids, c.tiers);
  ItemSelectionChest* chest = Placed<ItemSelectionChest>();
  ASSERT_NE(chest, nullptr) << harness.log().Dump();
  std::vector<std::string> items;
  // A missing item is kept as an empty string, so the list keeps its length and later items stay
  // at their index.
  for (const auto& item : chest->Items()) items.push_back(item ? item->UniqueID : "");
  EXPECT_EQ(items, c.items);
  // The chest's tier list is filled up to one per item, even when the record held fewer or none.
  EXPECT_EQ(chest->ItemTiers().size(), c.items.size());
  EXPECT_EQ(chest->CurrentTier(), c.shown);
  int missing = 0;
  for (const auto& line : harness.log().Lines())
    if (line.level == engine::LogLevel::Error && line.text == "No tiers set!") ++missing;
  EXPECT_EQ(missing, c.missingTiers);
}

// The three-tier row puts Epic in the middle and Common last, so showing Common proves that the
// last tier wins and not the highest. With no tiers, both items fall back to Common and log twice.
// With one tier, the second id reuses Rare and logs once.
INSTANTIATE_TEST_SUITE_P(Records, ChestTiers,
                         ::testing::Values(ChestTierCase{"ThreeTiers",
                                                         {"helmet-leather", "backpiece-cape", "helmet-iron"},
                                                         {"Rare", "Epic", "Common"},
                                                         {"helmet-leather_Rare", "backpiece-cape_Epic",
                                                          "helmet-iron_Common"},
                                                         ItemTier::Common,
                                                         0},
                                           ChestTierCase{"NoTiers",
                                                         {"helmet-leather", "backpiece-cape"},
                                                         {},
                                                         {"helmet-leather_Common", "backpiece-cape_Common"},
                                                         ItemTier::Common,
                                                         2},
                                           ChestTierCase{"FewerTiersThanIds",
                                                         {"helmet-leather", "backpiece-cape"},
                                                         {"Rare"},
                                                         {"helmet-leather_Rare", "backpiece-cape_Rare"},
                                                         ItemTier::Rare,
                                                         1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The claim is made twice, first by a tap and then by a direct call, and has to award and save
// once.
TEST_F(ChestsInPlay, AGiftBoxOpensOnTheHerosRunAndItsClaimCountsOnce) {
  objectsData = {{"GiftBoxData",
                  {{{"CustomStoreIDs", {"store-none", "rune"}},
                    {"UseCustomItems", true},
                    {"LocalPosition", {{"x", 4.0}, {"y", 0.0}, {"z", 2.2}}},
                    {"LocalRotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}}}}}};
  Open({{"brick-standard", 4, 10, 50}}, 1);
  harness.Step(2);
  // The store the boot chain sets up, which the battle alone does not.
  StoreService* store = Service<StoreService>::Get();
  // A store that already exists, or already has its config, is used as it is. Otherwise the config
  // is initialised before it is handed to the store.
  if (!store) store = engine::GameObject::Create("Store")->AddComponent<StoreService>();
  if (!store->Config()) {
    auto config = StoreConfig::Load();
    ASSERT_NE(config, nullptr);
    config->Init();
    store->Init(config, nullptr);
  }
  std::vector<std::string> processed;
  // The callback writes to processed by reference, so that list is declared first and outlives the
  // subscription.
  const auto watching = store->OnItemProcessed.Subscribe(
      [&](const StoreItemConfig& item) { processed.push_back(item.StoreItemUniqueID); });
  Watch();
  auto* box = Placed<GiftBox>();
  ASSERT_NE(box, nullptr) << harness.log().Dump();
  ASSERT_TRUE(box->gameObject().activeSelf()) << harness.log().Dump();
  auto* screen = FindScreen<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([&] { return screen->gameObject().activeSelf(); })) << harness.log().Dump();
  // The award came at the end of the box's opening clip, whose end event went with it.
  ASSERT_NE(box->_animation.Get(), nullptr);
  const engine::AnimationState* opened = box->_animation->GetState(GiftBox::cOpenClipName);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->timesEnded(), 1);
  EXPECT_FALSE(opened->hasEndEvent());
  // The claim button appears after a delay, so the wait is that delay plus 0.2 seconds of margin.
  // A tap before then would find no button to press.
  harness.StepSeconds(AwardStoreItemViewModel::cClaimButtonDelay + 0.2f);
  ASSERT_TRUE(screen->ClaimButtonShowing());
  TapButton(screen->ClaimButton());
  box->PlayerPressedClaimButton();
  EXPECT_EQ(processed, std::vector<std::string>{"rune"}) << "the store id that names nothing is left out";
  EXPECT_TRUE(box->Claimed());
  EXPECT_EQ(saves.saves, 1);
  EXPECT_FALSE(Hero().HasMovementOverride());

  Section().Objects()->FindObjects(&Section());
  const SpawnableObjectsData written(*Section().Objects());
  ASSERT_EQ(written.GiftBoxData.size(), 1u);
  EXPECT_TRUE(written.GiftBoxData[0].Claimed);
  // Built from that record, the box stays hidden and awards nothing more.
  auto* again = engine::GameObject::Create("Rebuilt")->AddComponent<GiftBox>();
  again->Init(&Section(), written.GiftBoxData[0]);
  EXPECT_FALSE(again->gameObject().activeSelf());
  EXPECT_TRUE(again->Claimed());
  // A claim on the rebuilt box must not commit again, so the count stays at the 1 left by the
  // first box.
  again->PlayerPressedClaimButton();
  EXPECT_EQ(saves.saves, 1);
}

// The record has neither ids nor a position. The box is still created in the section but turns
// itself off, so the test can find it and check that it is inactive.
TEST_F(ChestsInPlay, AGiftBoxWithoutCustomItemsHidesWithItsErrorNamingTheQuest) {
  objectsData = {{"GiftBoxData", {{{"UseCustomItems", false}}}}};
  Open({{"brick-standard", 4, 10, 50}}, 1);
  harness.Step(2);
  auto* box = Placed<GiftBox>();
  ASSERT_NE(box, nullptr) << harness.log().Dump();
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_NE(harness.log().Dump().find("No store items found to populate the gift box."), std::string::npos);
}

}  // namespace
}  // namespace ShellTest
