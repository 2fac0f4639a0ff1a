/*
 * Covers the screens through which a player sees, upgrades, equips and receives cards. The stat
 * row texts are checked on a config built from JSON alone; the other tests boot a game, prepare
 * card records and currency through the services, and then open a screen and press its widgets.
 * Records are changed before the armory opens, so its widgets are filled from the prepared state.
 * The results are read both from the screen and from the service or save record behind it, which
 * must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "HomeGame.h"
#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoDetailContainer.h"
#include "screens/cards/CardInfoViewModel.h"
#include "screens/cards/CardPackUI.h"
#include "screens/cards/CardUI.h"
#include "screens/cards/CardUIDetailContainer.h"
#include "screens/cards/CardUnlockedViewModel.h"
#include "screens/cards/OpenKelvaPackViewModel.h"

namespace Quenzo {
namespace {

class CardScreens : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-cards"); }
  void TearDown() override {
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  quenzo_test::HomeGame& Boot() {
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    // This has to be an EXPECT, since a googletest ASSERT returns without a value and cannot be
    // used in a function that returns one. A failed boot is therefore reported while the test
    // carries on.
    EXPECT_TRUE(_game->StepUntilHome());
    return *_game;
  }
  ArmoryViewModel* OpenArmory() {
    // Null covers all three failures: the opener refuses, the screen does not exist, or it exists
    // but is not active.
    if (!ScreenOpener::Open("armory")) return nullptr;
    auto* armory = FindScreen<ArmoryViewModel>();
    return armory && armory->gameObject().activeSelf() ? armory : nullptr;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

// Builds a card config from JSON with no game running. The id is spliced between two raw strings
// without escaping, so it must hold no quotes or backslashes. Every property has five values, one
// per level, and the tests pick properties by their position in the array, so new ones belong at
// the end.
std::shared_ptr<CardConfig> FixtureCard(const std::string& id) {
  auto card = std::make_shared<BallCardConfig>();
  card->Read(nlohmann::json::parse(R"({
    "UniqueID": ")" + id + R"(", "Name": "Fixture",
    "CardRequirementParameters": {"UpgradeCostsPerLevel": [[1, 1, 1, 1], [10, 10, 10, 10]]},
    "CardConfigProperties": [
      {"PropertyType": "Radius", "ValuesPerLevel": [0.25, 0.4, 0.5, 0.75, 1.25]},
      {"PropertyType": "ChanceToSpawnRockets", "ValuesPerLevel": [0.1, 0.2, 0.25, 0.3, 0.35]},
      {"PropertyType": "Health", "ValuesPerLevel": [10.9, 20.5, 30.2, 40.7, 50.1]},
      {"PropertyType": "Duration", "ValuesPerLevel": [1, 1.5, 2, 2.5, 3]},
      {"PropertyType": "HitDamage", "ValuesPerLevel": [1, 2, 3, 4, 5]},
      {"PropertyType": "ShardDamage", "ValuesPerLevel": [1, 2, 3, 4, 5], "DontShowPropertyToPlayer": false}
    ]})"));
  card->Init();
  return card;
}

// Levels count from 1, so level 3 of Radius reads the third value, 0.5, and the next column reads
// the fourth, 0.75. The format depends on the property: a radius below 1 loses its leading zero, a
// chance of 0.25 becomes 25%, a health of 20.5 is shown as 20, and a duration gets an s.
// ShardDamage has no title of its own and shows its type name.
TEST(CardInfoTexts, StatRowsAtALevelAndAtTheTop) {
  auto card = FixtureCard("ballcard-fixture");
  ASSERT_EQ(card->MaxCardLevel(), 5);
  struct Case {
    int property;
    int level;
    CardInfoViewModel::StatRow row;
  };
  const Case cases[] = {
      {0, 3, {"Radius", ".50", ".75"}},
      {0, 4, {"Radius", ".75", "1.25"}},
      {1, 3, {"Rockets Fire Chance", "25%", "30%"}},
      {2, 2, {"Health", "20", "30"}},
      {3, 2, {"Duration", "1.5s", "2.0s"}},
      {4, 1, {"Damage", "1.0", "2.0"}},
      {5, 1, {"ShardDamage", "1.0", "2.0"}},
      // At the top level every next value reads MAX!.
      {0, 5, {"Radius", "1.25", "MAX!"}},
      {1, 5, {"Rockets Fire Chance", "35%", "MAX!"}},
      {2, 5, {"Health", "50", "MAX!"}},
  };
  for (const Case& c : cases) {
    const auto row = CardInfoViewModel::StatTexts(*card, card->CardConfigProperties()[c.property], c.level);
    EXPECT_EQ(row.title, c.row.title) << c.property << "@" << c.level;
    EXPECT_EQ(row.current, c.row.current) << c.property << "@" << c.level;
    EXPECT_EQ(row.next, c.row.next) << c.property << "@" << c.level;
  }
  // The config is still a ball card here; the id alone turns the title of HitDamage from Damage
  // into Damage Per Arrow.
  auto arrow = FixtureCard("skillcard-arrow");
  EXPECT_EQ(CardInfoViewModel::StatTexts(*arrow, arrow->CardConfigProperties()[4], 1).title, "Damage Per Arrow");
}

TEST_F(CardScreens, TheArmoryListsEveryCardWithItsProgress) {
  Boot();
  auto* cards = Service<CardService>::Get();
  // The first upgrade takes 4 boosters, so 3 leave the bar at 3/4 = 0.75 and the upgrade not
  // ready.
  cards->GetDataForCard("ballcard-standard")->BoosterQuantityForLevelOwned = 3;
  auto* armory = OpenArmory();
  ASSERT_NE(armory, nullptr);
  EXPECT_EQ(armory->CounterTexts(), (std::vector<std::string>{"1/2 Unlocked", "2/3 Unlocked", "1/2 Unlocked"}));
  auto* ball = armory->FindCard("ballcard-standard");
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->OwnedShown());
  EXPECT_TRUE(ball->EquippedShown());
  EXPECT_EQ(ball->LevelText(), "1");
  EXPECT_FLOAT_EQ(ball->DetailContainer()->ProgressBar(), 0.75f);
  EXPECT_EQ(ball->DetailContainer()->CountText(), "3/4");
  EXPECT_FALSE(ball->DetailContainer()->UpgradeReadyShown());
  auto* fire = armory->FindCard("ballcard-splitter");
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(fire->LockedShown());
  EXPECT_TRUE(fire->DetailContainer()->LockedShown());
  // Calling rfind with position 0 can match only at the start, which makes this a test for the
  // prefix; the quest number after it is left open.
  EXPECT_EQ(fire->DetailContainer()->LockText().rfind("Reach Quest ", 0), 0u);
}

TEST_F(CardScreens, AnArmoryUpgradeSpendsAndLevelsTheCard) {
  Boot();
  auto* cards = Service<CardService>::Get();
  auto* currency = Service<CurrencyService>::Get();
  // The record is shared with the service, so the changes made by the upgrade can be read through
  // this same pointer later.
  auto record = cards->GetDataForCard("ballcard-standard");
  // One more than the 4 needed, so the rest shows that boosters are subtracted and not cleared: 5
  // - 4 = 1. That 1 is also too few for the next upgrade.
  record->BoosterQuantityForLevelOwned = 5;
  currency->AddSoftCurrency(1000);
  const int runes = currency->SoftCurrency();
  auto* armory = OpenArmory();
  ASSERT_NE(armory, nullptr);
  auto* detail = armory->FindCard("ballcard-standard")->DetailContainer();
  ASSERT_TRUE(detail->UpgradeReadyShown());
  EXPECT_EQ(detail->CostText(), "100");
  EXPECT_TRUE(detail->CostAffordable());
  detail->UpgradeButton()->onClick.Invoke();
  EXPECT_EQ(record->CardLevel, 2);
  EXPECT_EQ(record->BoosterQuantityForLevelOwned, 1);
  EXPECT_EQ(currency->SoftCurrency(), runes - 100);
  // The widget is looked up again after the upgrade, so the check holds whether the armory redraws
  // its cards or builds new ones.
  EXPECT_EQ(armory->FindCard("ballcard-standard")->LevelText(), "2");
  // Short of boosters now: the press changes nothing.
  armory->FindCard("ballcard-standard")->DetailContainer()->UpgradeButton()->onClick.Invoke();
  EXPECT_EQ(record->CardLevel, 2);
}

TEST_F(CardScreens, ACardAtItsTopLevelHidesItsDetailArea) {
  Boot();
  auto record = Service<CardService>::Get()->GetDataForCard("ballcard-standard");
  auto card = record->CardConfig();
  record->CardLevel = card->MaxCardLevel();
  // With plenty of boosters, a hidden area can only come from the level and not from a shortage.
  record->BoosterQuantityForLevelOwned = 100;
  auto* armory = OpenArmory();
  ASSERT_NE(armory, nullptr);
  EXPECT_FALSE(armory->FindCard("ballcard-standard")->DetailContainer()->gameObject().activeSelf());
  // The info screen shows its own area again for the next card.
  armory->FindCard("ballcard-standard")->OnPressedCardUI();
  auto* info = FindScreen<CardInfoViewModel>();
  ASSERT_TRUE(info && info->gameObject().activeSelf());
  EXPECT_FALSE(info->DetailContainer()->gameObject().activeSelf());
  info->Show(Service<CardService>::Get()->GetDataForCard("armourcard-leather"));
  EXPECT_TRUE(info->DetailContainer()->gameObject().activeSelf());
  // The leather card is below its top level, so no row may keep a MAX! from the card shown before
  // it.
  for (const auto& row : info->Rows()) EXPECT_NE(row.next, "MAX!") << row.title;
}

TEST_F(CardScreens, NewCardsAreMarkedUntilPressedOrTheArmoryIsLeft) {
  Boot();
  quenzo_test::PlayerGeneral().NewCardIDsNotSeenInArmory = {"ballcard-standard", "armourcard-leather"};
  auto* armory = OpenArmory();
  ASSERT_NE(armory, nullptr);
  EXPECT_TRUE(ArmoryViewModel::HasNewCardsSinceLastViewed());
  auto* ball = armory->FindCard("ballcard-standard");
  EXPECT_TRUE(ball->NewBadgeShown());
  EXPECT_TRUE(armory->FindCard("armourcard-leather")->NewBadgeShown());
  // One press does two things: it takes this card's ID off the unseen list, leaving the other card
  // marked, and it opens the info screen for the card.
  ball->Button()->onClick.Invoke();
  EXPECT_FALSE(ball->NewBadgeShown());
  EXPECT_EQ(quenzo_test::PlayerGeneral().NewCardIDsNotSeenInArmory, std::vector<std::string>{"armourcard-leather"});
  auto* info = FindScreen<CardInfoViewModel>();
  ASSERT_TRUE(info && info->gameObject().activeSelf());
  EXPECT_EQ(info->ShownCardData()->CardConfigUniqueID, "ballcard-standard");
  EXPECT_TRUE(info->EquippedBorderShown());
  EXPECT_TRUE(info->EquippedAreaShown());
  EXPECT_FALSE(info->EquipButtonShown());
  // Leaving the armory clears the rest of the list, including cards that were not pressed.
  armory->Hide();
  EXPECT_TRUE(quenzo_test::PlayerGeneral().NewCardIDsNotSeenInArmory.empty());
}

TEST_F(CardScreens, EquippingFromTheCardInfoMovesTheBorder) {
  Boot();
  auto* cards = Service<CardService>::Get();
  // The card is granted before the armory opens, because the equip button is offered only for an
  // owned card.
  cards->GrantCardToPlayer(*cards->GetDataForCard("ballcard-fire")->CardConfig());
  auto* armory = OpenArmory();
  ASSERT_NE(armory, nullptr);
  armory->FindCard("ballcard-fire")->OnPressedCardUI();
  auto* info = FindScreen<CardInfoViewModel>();
  ASSERT_TRUE(info->EquipButtonShown());
  // The button is found by its object name across the scene, so renaming that object makes this
  // line dereference null.
  engine::GameObject::Find("EquipButton")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(cards->EquippedBallCard()->CardConfigUniqueID, "ballcard-fire");
  EXPECT_TRUE(info->EquippedAreaShown());
  EXPECT_TRUE(armory->FindCard("ballcard-fire")->EquippedShown());
  EXPECT_FALSE(armory->FindCard("ballcard-standard")->EquippedShown());
  // An unowned card shows neither button.
  info->Show(cards->GetDataForCard("ballcard-splitter"));
  EXPECT_FALSE(info->EquipButtonShown());
  EXPECT_FALSE(info->EquippedAreaShown());
}

TEST_F(CardScreens, APackOpensIntoItsCardsAlreadyGranted) {
  auto& game = Boot();
  auto* packs = Service<CardPackService>::Get();
  auto* cards = Service<CardService>::Get();
  packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Mid);
  std::vector<CardPackData> opened;
  // The handler copies each pack, so its cards can be compared with the widgets after the event is
  // over.
  packs->OnCardPackOpened.Subscribe(*Service<CardService>::Get(), [&opened](KelvaPackTier, const CardPackData& pack,
                                                                            bool) { opened.push_back(pack); });
  packs->OpenCardPack(KelvaPackTier::Standard, true, nullptr, true);
  ASSERT_EQ(opened.size(), 1u);
  auto* screen = FindScreen<OpenKelvaPackViewModel>();
  ASSERT_TRUE(screen && screen->gameObject().activeSelf());
  EXPECT_FALSE(screen->PackOpened());
  // The pack comes in first; the prompt to tap is expected once 1.6 seconds have passed.
  game.harness.StepSeconds(1.6f);
  EXPECT_TRUE(screen->TapToOpenShown());
  screen->OnPackPressed();
  ASSERT_EQ(screen->CardWidgets().size(), opened[0].Cards.size());
  // The widgets follow the order of the pack's cards, and each must hold the very record that the
  // service owns, not a copy of it.
  for (std::size_t i = 0; i < opened[0].Cards.size(); ++i)
    EXPECT_EQ(screen->CardWidgets()[i]->AssignedCardData(),
              cards->GetDataForCard(opened[0].Cards[i].CardConfig->UniqueID));
  EXPECT_TRUE(screen->TapToCloseShown());
  // Two Standard packs and one Mid were added and one Standard was opened, so one of each remains;
  // a tier with nothing left shows an empty text.
  EXPECT_EQ(screen->RemainingTexts(), (std::vector<std::string>{"", "x1", "x1", ""}));
  game.harness.StepSeconds(0.6f);
  EXPECT_EQ(screen->CardWidgets().front()->EarnedText(), "+" + std::to_string(opened[0].Cards[0].Quantity));
  // More to open: the close is at once.
  screen->OnPackPressed();
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(CardScreens, PacksOpenedTogetherArePresentedOneAfterAnother) {
  auto& game = Boot();
  auto* packs = Service<CardPackService>::Get();
  packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  packs->IncrementCardPacksLeftToOpen(KelvaPackTier::Standard);
  ScreenOpener::Open("armory");  // opens what was bought
  auto* screen = FindScreen<OpenKelvaPackViewModel>();
  ASSERT_TRUE(screen && screen->gameObject().activeSelf());
  EXPECT_EQ(packs->TotalCardPacksLeftToOpen(), 0) << "both opened and saved at once";
  // Two packs were opened: one is on show and the other waits its turn.
  EXPECT_EQ(screen->Waiting(), 1u);
  // Each pack takes two presses, one to open it and one to move on. The second press here brings
  // up the waiting pack instead of closing the screen.
  screen->OnPackPressed();
  screen->OnPackPressed();
  EXPECT_TRUE(screen->gameObject().activeSelf()) << "the second pack";
  EXPECT_EQ(screen->Waiting(), 0u);
  screen->OnPackPressed();
  screen->OnPackPressed();
  // With nothing waiting the screen closes over a short time, so its state is read only after this
  // wait.
  game.harness.StepSeconds(0.5f);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(CardScreens, TheCardUnlockedPopupTakesOneTapPerCard) {
  Boot();
  auto* cards = Service<CardService>::Get();
  auto* popup = PushScreenToTop<CardUnlockedViewModel>();
  ASSERT_NE(popup, nullptr);
  int completed = 0;
  // Three cards need three taps. The first two move through the cards and the third closes the
  // popup and runs the action.
  popup->Show({cards->GetDataForCard("ballcard-standard"), cards->GetDataForCard("armourcard-leather"),
               cards->GetDataForCard("skillcard-arrow")},
              [&completed] { ++completed; });
  EXPECT_EQ(popup->TitleText(), cards->GetDataForCard("ballcard-standard")->CardConfig()->Name);
  popup->OnPressedViewModel();
  popup->OnPressedViewModel();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(completed, 0);
  popup->OnPressedViewModel();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(completed, 1);
  // An empty list leaves the popup closed and a null action is accepted. The action of the earlier
  // showing must be gone by now, or the count would reach 2.
  popup->Show({}, nullptr);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(completed, 1) << "the action belongs to the showing that gave it";
}

}  // namespace
}  // namespace Quenzo
