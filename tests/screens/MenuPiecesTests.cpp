// Pieces of the home and its pages on the game's own path: the game booted to its home as
// the executable boots it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "HomeGame.h"
#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/menu/LevelSectionButton.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/QuestInfoViewModel.h"
#include "shell/LevelController.h"
#include "shell/ui/UIPlayerRecords.h"
#include "shell/ui/UIService.h"

namespace Quenzo {
namespace {

ClientPlayerData& PlayerData() { return *Service<ProgressionService>::Get()->PlayerData(); }

class MenuPieces : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-menu-pieces"); }
  void TearDown() override {
    _game.reset();
    ABGroups::SetCohortProvider(nullptr);
    std::filesystem::remove(_prefs);
  }
  quenzo_test::HomeGame& Boot() {
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    EXPECT_TRUE(_game->StepUntilHome());
    return *_game;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(MenuPieces, TheUIServiceReadsTheSaveAndTheProgressThroughTheHomesRecords) {
  auto& game = Boot();
  auto* records = Service<UIPlayerRecords>::Get();
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->GeneralData(), &quenzo_test::PlayerGeneral());
  EXPECT_EQ(records->EquipmentData(), PlayerData().PlayerEquipmentData().get());
  // The overall level: the level in the quest plus five a quest past the first, less two.
  struct Case {
    int quest, level, overall;
    bool shop;
  };
  for (const Case& c : {Case{1, 2, 2, false}, Case{1, 3, 3, true}, Case{2, 1, 4, true}, Case{3, 2, 10, true}}) {
    quenzo_test::PlayerGeneral().CurrentQuestNumber = c.quest;
    quenzo_test::PlayerGeneral().CurrentQuestLevelNumber = c.level;
    EXPECT_EQ(records->CurrentOverallLevelNewMetaAB(), c.overall) << c.quest << "-" << c.level;
    EXPECT_EQ(records->CheckIfShouldHaveAccessToShop(), c.shop) << c.quest << "-" << c.level;
  }
  // The shop's first access is marked once and committed to the save.
  quenzo_test::PlayerGeneral().ShopUnlockedViewed = false;
  auto* ui = Service<UIService>::Get();
  ASSERT_NE(ui, nullptr);
  ui->StartRoutine(ui->CheckForShopTabButtonUnlock());
  game.harness.Step(5);
  EXPECT_TRUE(quenzo_test::PlayerGeneral().ShopUnlockedViewed);
  const std::string saved = engine::PlayerPrefs::GetString("playergeneraldata");
  EXPECT_NE(saved.find("\"ShopUnlockedViewed\": true"), std::string::npos) << saved;
}

// The quest information's level list: one button a level, a lock on those not reached yet,
// each coming in after the last; pressing one leaves the screen as it is.
TEST_F(MenuPieces, TheQuestInformationListsItsLevelsAsButtonsLockedUntilReached) {
  auto& game = Boot();
  engine::GameObject* row = engine::GameObject::Find("QuestRow-1");
  ASSERT_NE(row, nullptr);
  row->GetComponent<engine::Button>()->onClick.Invoke();
  auto* info = FindScreen<QuestInfoViewModel>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->gameObject().activeSelf());
  std::vector<LevelSectionButton*> buttons = info->LevelButtons();
  ASSERT_EQ(buttons.size(), 5u);
  std::vector<bool> locked;
  for (const LevelSectionButton* button : buttons) locked.push_back(button->Locked());
  EXPECT_EQ(locked, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(buttons[0]->Index(), 1);
  EXPECT_EQ(buttons[4]->Index(), 5);
  EXPECT_FLOAT_EQ(buttons[4]->Alpha(), 0);
  // 0.3 s, then one every 0.1 s, each faded in over 0.3 s and grown over a second.
  game.harness.Step(40);
  EXPECT_FLOAT_EQ(buttons[0]->Alpha(), 1);
  EXPECT_LT(buttons[4]->Alpha(), 1);
  game.harness.Step(80);
  for (const LevelSectionButton* button : buttons) {
    EXPECT_FLOAT_EQ(button->Alpha(), 1);
    EXPECT_NEAR(button->Container()->transform().localScale().x, 1, 0.02f);
  }
  engine::GameObject::Find("LevelSectionButton 1")->GetComponent<engine::Button>()->onClick.Invoke();
  game.harness.Step(30);
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel(), nullptr);

  // Once the quest is complete every level is open.
  auto done = std::make_shared<ClientServerShared::CompletedQuestData>();
  done->QuestID = "quest-1";
  PlayerData().PlayerQuestHistoryData()->QuestHistory["quest-1"] = done;
  Service<ProgressionService>::Get()->QuestProgression()->CalculateFurthestQuestIndex();
  info->Show(ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromID("quest-1"), nullptr);
  game.harness.Step(2);
  buttons = info->LevelButtons();
  ASSERT_EQ(buttons.size(), 5u);
  for (const LevelSectionButton* button : buttons) EXPECT_FALSE(button->Locked()) << button->Index();
}

// In the new meta the armory's tab lights its alert for cards the armory has not shown yet,
// once the armory was opened to the player.
TEST_F(MenuPieces, TheArmoryTabShowsItsAlertForUnseenCardsOnceTheArmoryIsOpen) {
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  Boot();
  auto* home = Service<MainTabMenuView>::Get();
  ASSERT_NE(home, nullptr);
  quenzo_test::PlayerGeneral().ArmoryUnlockedViewed = true;
  quenzo_test::PlayerGeneral().NewCardIDsNotSeenInArmory.clear();
  home->Relabel();
  ASSERT_NE(std::find(home->LiveTabButtons().begin(), home->LiveTabButtons().end(), MainTabMenuType::Armory),
            home->LiveTabButtons().end());
  home->GoToTab(MainTabMenuType::Play);
  home->RefreshMenuTabButtonsState();
  EXPECT_FALSE(home->AlertShown(MainTabMenuType::Armory));
  quenzo_test::PlayerGeneral().NewCardIDsNotSeenInArmory.push_back("ballcard-fire");
  home->RefreshMenuTabButtonsState();
  EXPECT_TRUE(home->AlertShown(MainTabMenuType::Armory));
}

// Each badge refresh marks the armory's and the shop's buttons unlocked, and locks them again
// while the player has neither seen them open nor reached their level.
TEST_F(MenuPieces, TheArmoryAndShopTabsAreLockedAgainUntilSeenOrReachedOnEveryRefresh) {
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  auto& game = Boot();
  auto* home = Service<MainTabMenuView>::Get();
  ASSERT_NE(home, nullptr);
  auto& general = quenzo_test::PlayerGeneral();
  general.ArmoryUnlockedViewed = true;
  general.ShopUnlockedViewed = true;
  home->Relabel();
  const auto& live = home->LiveTabButtons();
  ASSERT_NE(std::find(live.begin(), live.end(), MainTabMenuType::Armory), live.end());
  ASSERT_NE(std::find(live.begin(), live.end(), MainTabMenuType::Shop), live.end());
  home->GoToTab(MainTabMenuType::Play);
  const std::string armory = home->TabLabel(MainTabMenuType::Armory);
  const std::string shop = home->TabLabel(MainTabMenuType::Shop);
  EXPECT_TRUE(home->TabPressable(MainTabMenuType::Armory));

  // Back at the first level with neither seen: both show what opens them, and take no press.
  general.ArmoryUnlockedViewed = false;
  general.ShopUnlockedViewed = false;
  general.CurrentQuestNumber = 1;
  general.CurrentQuestLevelNumber = 1;
  home->RefreshMenuTabButtonsState();
  const int armoryLevel = ConfigFinder::Instance()->AllCardsConfig()->ArmoryUnlockAtLevel();
  EXPECT_EQ(home->TabLabel(MainTabMenuType::Armory), "Level " + std::to_string(armoryLevel));
  EXPECT_FALSE(home->TabPressable(MainTabMenuType::Armory));
  EXPECT_EQ(home->TabLabel(MainTabMenuType::Shop), "Level 3");
  EXPECT_FALSE(home->TabPressable(MainTabMenuType::Shop));
  EXPECT_TRUE(
      game.harness.log().Has(engine::LogLevel::Info, "[MainTabMenu] The Armory tab is locked again until it opens"));
  home->GoToTab(MainTabMenuType::Armory);
  EXPECT_EQ(home->ActiveTab(), MainTabMenuType::Play) << "a locked tab is not gone to";
  EXPECT_FALSE(home->AlertShown(MainTabMenuType::Armory));

  // The armory's level reached: its button is unlocked again; the shop waits for its own.
  general.CurrentQuestLevelNumber = armoryLevel;
  home->RefreshMenuTabButtonsState();
  EXPECT_EQ(home->TabLabel(MainTabMenuType::Armory), armory);
  EXPECT_TRUE(home->TabPressable(MainTabMenuType::Armory));
  EXPECT_EQ(home->TabLabel(MainTabMenuType::Shop), "Level 3");
  home->GoToTab(MainTabMenuType::Armory);
  EXPECT_EQ(home->ActiveTab(), MainTabMenuType::Armory);

  // Seen once is enough for the shop, whatever the level.
  general.ShopUnlockedViewed = true;
  home->RefreshMenuTabButtonsState();
  EXPECT_EQ(home->TabLabel(MainTabMenuType::Shop), shop);
}

}  // namespace
}  // namespace Quenzo
