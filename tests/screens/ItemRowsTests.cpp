// The reward rows, the reward icon and the loadout strip, on the screens the game opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameShowingScreen.h"
#include "HomeGame.h"
#include "combat/CardData.h"
#include "config/AllCardsConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "economy/CardService.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/AbilityAssignCard.h"
#include "screens/cards/CardUILoadout.h"
#include "screens/cards/PlayerLoadoutBoosterBall.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/itemselection/ItemIconDisplay.h"
#include "screens/itemselection/ItemRow.h"
#include "screens/itemselection/PlayerLoadoutDisplay.h"
#include "screens/itemselection/StoreItemRow.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/rewards/AwardItemViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"
#include "screens/rewards/ItemDisplay.h"
#include "screens/skills/SkillSelectionOptionCellView.h"
#include "screens/store/StoreUIItem.h"

namespace Quenzo {
namespace {

using quenzo_test::GameShowingScreen;

int ShownCount(const std::vector<engine::Ref<ItemDisplay>>& displays) {
  int shown = 0;
  for (const auto& display : displays) shown += display && display->gameObject().activeSelf() ? 1 : 0;
  return shown;
}

TEST(ItemRows, TheGapBetweenTilesIsFiftyOverTheirCount) {
  struct Case {
    std::size_t count;
    int spacing;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 50}, Case{2, 25}, Case{3, 16}, Case{4, 12}, Case{7, 7}})
    EXPECT_EQ(ItemRow::SpacingFor(c.count), c.spacing) << c.count;
}

// The award of several rewards shows them on its row; a shorter award hides the displays it
// does not use, and the claim still steps over every display, shown or not.
TEST(ItemRows, TheAwardsRowShowsEachEntryAndItsClaimStepsOverHiddenDisplaysToo) {
  GameShowingScreen game("award-item");
  auto* screen = game.StepUntilShown<AwardItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  engine::GameObject* rowObject = engine::GameObject::Find("ItemRow");
  ASSERT_NE(rowObject, nullptr);
  auto* row = rowObject->GetComponent<ItemRow>();
  ASSERT_NE(row, nullptr) << "the award's row is the reward row";
  EXPECT_TRUE(screen->RowShown()) << "--show-screen award-item awards two things";

  auto* spawnables = ConfigFinder::Instance()->AllSpawnablesConfig();
  auto rune = spawnables->RuneResourceConfig, gem = spawnables->GemResourceConfig;
  screen->ShowAwardedItems({{rune, 1}, {gem, 2}, {rune, 3}, {gem, 4}}, false, false, nullptr, nullptr);
  ASSERT_EQ(screen->RowDisplays().size(), 4u);
  EXPECT_EQ(ShownCount(screen->RowDisplays()), 4);
  EXPECT_EQ(row->Spacing(), 12);
  EXPECT_EQ(screen->RowDisplays()[3]->QuantityText(), "x4");
  // Side by side, left to right, inside the row.
  const float first = screen->RowDisplays()[0]->RectTransform()->anchoredPosition.x;
  const float last = screen->RowDisplays()[3]->RectTransform()->anchoredPosition.x;
  EXPECT_LT(first, last);
  EXPECT_FLOAT_EQ(first, -last);

  screen->ShowAwardedItems({{gem, 7}, {rune, 8}}, false, false, nullptr, nullptr);
  ASSERT_EQ(screen->RowDisplays().size(), 4u);
  EXPECT_EQ(ShownCount(screen->RowDisplays()), 2);
  EXPECT_EQ(row->Spacing(), 25);
  EXPECT_EQ(screen->RowDisplays()[1]->QuantityText(), "x8");

  // Four steps of 0.2 s, two of them over hidden displays.
  EXPECT_FALSE(row->IsClaiming());
  screen->StartRoutine(row->ClaimRewardsVisualRoutine(false));
  game.harness.Step();
  EXPECT_TRUE(row->IsClaiming());
  game.harness.StepSeconds(0.7f);
  EXPECT_TRUE(row->IsClaiming()) << "the hidden displays still take their steps";
  game.harness.StepSeconds(0.2f);
  EXPECT_FALSE(row->IsClaiming());
  // On auto-claim a step is 0.1 s.
  screen->StartRoutine(row->ClaimRewardsVisualRoutine(true));
  game.harness.StepSeconds(0.3f);
  EXPECT_TRUE(row->IsClaiming());
  game.harness.StepSeconds(0.2f);
  EXPECT_FALSE(row->IsClaiming());
}

std::shared_ptr<StoreItemConfig> StoreItem(const std::string& id) {
  const auto* store = Service<StoreService>::Get();
  return store && store->Config() ? store->Config()->FindStoreItemConfig(id) : nullptr;
}

// A store row brings its tiles in by the clip for their number, or lays them out when no
// reveal is asked or the row has none; a reveal of nothing changes nothing.
TEST(ItemRows, AStoreRowRevealsByTheClipForItsCountOrLaysItsTilesOut) {
  GameShowingScreen game("award");
  auto* screen = game.StepUntilShown<AwardStoreItemViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  const std::vector<std::shared_ptr<StoreItemConfig>> items{StoreItem("rune"), StoreItem("gem"),
                                                            StoreItem("scroll-helmet")};
  for (const auto& item : items) ASSERT_NE(item, nullptr);
  auto* row = StoreItemRow::Create(screen->transform(), "TestStoreRow", {0.5f, 0.5f}, {0, 0}, {800, 220});
  ASSERT_TRUE(row->HasStoreItemRevealAnimation());

  row->Init(items, true, 1);
  EXPECT_FALSE(row->LayoutEnabled());
  EXPECT_EQ(row->PlayedRevealState(), "StoreItemRow3");
  ASSERT_EQ(row->Items().size(), 3u);
  EXPECT_EQ(row->Items()[2]->AssignedStoreItemConfig(), items[2]);
  EXPECT_FALSE(row->Items()[0]->StoreItemButton()->interactable) << "a granted tile is not for sale";

  row->Init({items[0], items[1]}, false, 2);
  EXPECT_TRUE(row->LayoutEnabled());
  EXPECT_EQ(row->Spacing(), 25);
  EXPECT_TRUE(row->PlayedRevealState().empty());
  EXPECT_FALSE(row->Items()[2]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(row->Multiplier(), 2);

  // Nothing to reveal: the row keeps its layout as it was.
  row->Init({}, true, 1);
  EXPECT_TRUE(row->LayoutEnabled());
  EXPECT_EQ(row->Spacing(), 25);
  EXPECT_TRUE(row->PlayedRevealState().empty());

  // A row without a reveal of its own lays out even when one is asked.
  auto* plain = StoreItemRow::Create(screen->transform(), "TestPlainRow", {0.5f, 0.5f}, {0, 0}, {800, 220}, false);
  plain->Init({items[0]}, true, 1);
  EXPECT_TRUE(plain->LayoutEnabled());
  EXPECT_EQ(plain->Spacing(), 50);

  // Claimed tile by tile: two shown tiles and a hidden one, three steps.
  row->Init({items[0], items[1]}, false, 1);
  screen->StartRoutine(row->ClaimRewardsVisualRoutine(false));
  game.harness.Step();
  EXPECT_TRUE(row->IsClaiming());
  game.harness.StepSeconds(0.5f);
  EXPECT_TRUE(row->IsClaiming());
  game.harness.StepSeconds(0.2f);
  EXPECT_FALSE(row->IsClaiming());
}

// The devil's offer draws its item as what it is.
TEST(ItemRows, TheDevilsOfferDrawsEquipmentSkillsAbilitiesAndResourcesEachTheirWay) {
  GameShowingScreen game("devil-trade-offer");
  auto* screen = game.StepUntilShown<DevilTradeOfferViewModel>();
  ASSERT_NE(screen, nullptr) << game.harness.log().Dump();
  auto* finder = ConfigFinder::Instance();
  const auto& equipment = finder->AllEquipmentConfig()->AllEquipmentConfigs;
  ASSERT_FALSE(equipment.empty());
  ASSERT_FALSE(finder->AllSkillsConfig()->AllSkillConfigs().empty());
  auto skill = finder->AllSkillsConfig()->AllSkillConfigs().front();
  auto* spawnables = finder->AllSpawnablesConfig();
  auto bomb = spawnables->GetResourceFromID("ability-bomb");
  ASSERT_NE(bomb, nullptr);
  using Shown = ItemIconDisplay::Shown;
  auto& icon = screen->IconDisplay();

  screen->Show({equipment.front(), 1}, 0.25f, nullptr);
  game.harness.Step();
  EXPECT_EQ(icon.Showing(), Shown::Equipment);
  ASSERT_NE(icon.EquipmentDisplay()._itemImage.Get(), nullptr);
  EXPECT_EQ(icon.EquipmentDisplay()._itemImage->spriteName, equipment.front()->Sprite);

  screen->Show({skill, 1}, 0.25f, nullptr);
  game.harness.Step();
  EXPECT_EQ(icon.Showing(), Shown::Skill);
  EXPECT_EQ(icon.SkillDisplay().ActiveSkillConfig(), skill);
  EXPECT_FALSE(icon.SkillDisplay().HasCallback()) << "a picture, not a choice";

  screen->Show({bomb, 2}, 0.25f, nullptr);
  game.harness.Step();
  EXPECT_EQ(icon.Showing(), Shown::Ability);
  EXPECT_FALSE(icon.AbilityDisplay().AbilityName().empty());

  screen->Show({spawnables->RuneResourceConfig, 30}, 0.25f, nullptr);
  game.harness.Step();
  EXPECT_EQ(icon.Showing(), Shown::Icon);
  EXPECT_EQ(icon.IconSprite(), spawnables->RuneResourceConfig->Sprite);
  EXPECT_EQ(screen->QuantityShown(), "x30");

  // An entry without a configuration: the plain icon, with no picture.
  screen->Show({nullptr, 1}, 0.25f, nullptr);
  game.harness.Step();
  EXPECT_EQ(icon.Showing(), Shown::Icon);
  EXPECT_TRUE(icon.IconSprite().empty());
}

class LoadoutStrip : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-loadout-strip"); }
  void TearDown() override {
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

// The level select's strip: below the armory's level only the large extra-ball offer, whatever
// is equipped; from that level the equipped cards with the small offer.
TEST_F(LoadoutStrip, BelowTheArmorysLevelOnlyTheLargeOfferShowsThenTheCardsAndTheSmallOne) {
  _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
  ASSERT_TRUE(_game->StepUntilHome());
  auto* select = FindScreen<LevelSelectViewModel>();
  ASSERT_NE(select, nullptr);
  PlayerLoadoutDisplay* strip = select->LoadoutDisplay();
  ASSERT_NE(strip, nullptr) << "the level select builds its strip";
  const auto* cards = ConfigFinder::Instance()->AllCardsConfig();
  ASSERT_GE(cards->ArmoryUnlockAtLevel(), 2);
  auto* service = Service<CardService>::Get();
  ASSERT_NE(service, nullptr);
  const EquippedCardData equipped = service->EquippedCardData();
  ASSERT_NE(equipped.EquippedBallCardData, nullptr) << "a new player holds a ball card";

  auto& general = quenzo_test::PlayerGeneral();
  general.CurrentQuestNumber = 1;
  general.CurrentQuestLevelNumber = cards->ArmoryUnlockAtLevel() - 1;
  select->Show();
  EXPECT_TRUE(strip->LargeBooster().gameObject().activeSelf());
  EXPECT_FALSE(strip->SmallBooster().gameObject().activeSelf());
  for (CardUILoadout* tile : {&strip->ArmourTile(), &strip->BallTile(), &strip->SkillTile()})
    EXPECT_FALSE(tile->gameObject().activeSelf()) << tile->gameObject().name();
  EXPECT_EQ(strip->LargeBooster().QuantityText(),
            PlayerLoadoutBoosterBall::BallsText(strip->LargeBooster().RedeemedCount() +
                                                ConfigFinder::Game()->DefaultBallsEquippedFromBallCard));

  general.CurrentQuestLevelNumber = cards->ArmoryUnlockAtLevel();
  select->Show();
  EXPECT_FALSE(strip->LargeBooster().gameObject().activeSelf());
  EXPECT_TRUE(strip->SmallBooster().gameObject().activeSelf());
  EXPECT_TRUE(strip->BallTile().gameObject().activeSelf());
  EXPECT_EQ(strip->BallTile().AssignedCardData(), equipped.EquippedBallCardData);
  EXPECT_EQ(strip->ArmourTile().gameObject().activeSelf(), equipped.EquippedArmourCardData != nullptr);
  EXPECT_EQ(strip->SkillTile().gameObject().activeSelf(), equipped.EquippedSkillCardData != nullptr);

  // The overworld cutscenes bring the strip back with a fresh look at the level.
  general.CurrentQuestLevelNumber = 1;
  select->HideLoadout();
  select->ShowLoadout();
  EXPECT_TRUE(strip->LargeBooster().gameObject().activeSelf());
  EXPECT_FALSE(strip->BallTile().gameObject().activeSelf());
}

}  // namespace
}  // namespace Quenzo
