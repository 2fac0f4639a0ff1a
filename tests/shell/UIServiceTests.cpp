/*
 * Checks the UI service against a hand-built canvas: the shared popup, the loading spinner,
 * feedback toasts, the state of each menu tab and the shop's unlock sequence. Player records and
 * the tab menu are fakes whose plain fields a test sets beforehand and reads afterwards, while
 * title data is a fresh object put in place for each test. Because title data, the cohort provider
 * and the content root are global, the fixture sets what it needs in SetUp and puts the first two
 * back in TearDown. Animated results are checked only after stepping the harness long enough for
 * them to finish.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenScene.h"
#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "data/SaveRecords.h"
#include "data/TitleData.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "shell/ui/FeedbackNotification.h"
#include "shell/ui/UIPlayerRecords.h"
#include "shell/ui/UIService.h"
#include "support/ScopedService.h"

namespace ShellUiTest {
namespace {

using Quenzo::MainTabMenuType;
using FS = Quenzo::ClientServerShared::TDFeatureState::FeatureState;

// Hands out pointers to its own members, so whatever the service writes, such as the flag for the
// seen shop, can be read straight from the fake. Saves are only counted.
struct FakeRecords : Quenzo::UIPlayerRecords {
  Quenzo::ClientServerShared::PlayerGeneralData general;
  Quenzo::ClientServerShared::PlayerEquipmentData equipment;
  bool shopDue = false;
  int checkpoints = 0;
  Quenzo::ClientServerShared::PlayerGeneralData* GeneralData() override { return &general; }
  Quenzo::ClientServerShared::PlayerEquipmentData* EquipmentData() override { return &equipment; }
  int CurrentOverallLevelNewMetaAB() const override { return 0; }
  bool CheckIfShouldHaveAccessToShop() const override { return shopDue; }
  void CacheSaveCheckpoint() override { ++checkpoints; }
};

// Stands in for the tab menu with an unlock animation that lasts five updates:
// UnlockTabMenuSequence sets the counter to 5, Update takes one off each frame, and the sequence
// counts as running until it reaches 0.
struct FakeTabMenu : Quenzo::MainTabMenu {
  engine::Component* button = nullptr;
  int unlockFrames = 0;
  std::vector<MainTabMenuType> asked;
  bool paging = true;
  engine::Component* FindVisibleTabButton(MainTabMenuType t) const override {
    // The overridden method is const, yet the fake has to note which tab was asked for, hence the
    // cast.
    const_cast<FakeTabMenu*>(this)->asked.push_back(t);
    return button;
  }
  void UnlockTabMenuSequence(engine::Component*) override { unlockFrames = 5; }
  bool InMenuTabButtonUnlockSequence() const override { return unlockFrames > 0; }
  void SetPagingEnabled(bool enabled) override { paging = enabled; }
  void Update() override {
    if (unlockFrames > 0) --unlockFrames;
  }
};

// The order of the members matters: harness and popup are made from scene, and recordsSlot refers
// to records. Destruction runs the other way, so the slot goes before the records it was given.
struct UIServiceTest : ::testing::Test {
  ScreenScene scene;
  engine::Harness& harness = scene.harness;
  Quenzo::GenericPopup* popup = scene.MakePopup<Quenzo::GenericPopup>("GenericPopup", true);
  Quenzo::UIService* ui = nullptr;
  engine::CanvasGroup* spinner = nullptr;
  FakeRecords records;
  TestSupport::ScopedService<Quenzo::UIPlayerRecords> recordsSlot{records};
  std::shared_ptr<Quenzo::ClientServerShared::QuenzoTitleData> titleData =
      std::make_shared<Quenzo::ClientServerShared::QuenzoTitleData>();

  // Read while the fixture is being constructed, before SetUp installs this test's title data, so
  // TearDown can restore what was there.
  std::shared_ptr<Quenzo::ClientServerShared::QuenzoTitleData> previousTitleData =
      Quenzo::TitleDataService::QuenzoTitleData();

  void SetUp() override {
    // The shipped configuration, whatever content an earlier suite left in place.
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    // Without this, assets already loaded from another content root could still be served from the
    // cache.
    engine::Resources::ClearCache();
    Quenzo::TitleDataService::SetQuenzoTitleData(titleData);
    engine::World::Current().BeginConstruction();
    spinner = ScreenScene::Panel("Spinner", &scene.canvas->transform())->AddComponent<engine::CanvasGroup>();
    ui = scene.canvas->AddComponent<Quenzo::UIService>();
    ui->_viewStack = scene.stack;
    ui->_genericPopup = popup;
    ui->_loadingSpinnerCanvasGroup = spinner;
    engine::World::Current().EndConstruction();
    harness.Step();
  }
  void TearDown() override {
    // Only one test sets a provider, but it is cleared after each of them, so the new-meta cohort
    // cannot leak into later tests even when that test stops at its ASSERT.
    Quenzo::ABGroups::SetCohortProvider(nullptr);
    Quenzo::TitleDataService::SetQuenzoTitleData(previousTitleData);
  }
};

TEST_F(UIServiceTest, RegistersItselfAndHidesTheSpinnerAtCreation) {
  EXPECT_EQ(Quenzo::Service<Quenzo::UIService>::Get(), ui);
  EXPECT_FALSE(spinner->gameObject().activeSelf());
}

// One comparison covers three rules: the closed callback did not run, the confirmed one ran once,
// and the popup was already hidden by then, since otherwise the entry would read "confirmed while
// showing".
TEST_F(UIServiceTest, ConfirmingHidesThePopupThenRunsTheConfirmedCallbackOnly) {
  std::vector<std::string> ran;
  ui->ShowConfirmationPopup(
      "Sure?", "Really", [&] { ran.push_back("closed"); },
      [&] { ran.push_back(popup->Showing() ? "confirmed while showing" : "confirmed"); });
  EXPECT_EQ(popup->_textHeader->text, "Sure?");
  EXPECT_TRUE(popup->_closeButton->gameObject().activeSelf());
  EXPECT_EQ(popup->transform().GetSiblingIndex(), popup->transform().parent()->childCount() - 1);
  // Gives the popup time to animate in before it is tapped.
  harness.StepSeconds(1.0f);
  scene.Tap({700, 600});  // OK
  EXPECT_EQ(ran, std::vector<std::string>{"confirmed"});
  // GenericClose comes before GenericOK, which agrees with the popup hiding before the
  // confirmation is handled.
  EXPECT_EQ(ScreenScene::SoundsPlayed(), (std::vector<std::string>{"GenericSuccess", "GenericClose", "GenericOK"}));
}

// The popup is one shared object, so a new message takes it over and the old callbacks must be
// dropped, not called. Both buttons are tried, the close button on the first error and OK on the
// second, because a leftover callback could hang on either.
TEST_F(UIServiceTest, AnErrorReplacesAnOpenConfirmationWhoseCallbacksNeverRun) {
  int confirmationCallbacks = 0;
  ui->ShowConfirmationPopup(
      "Sure?", "Really", [&] { ++confirmationCallbacks; }, [&] { ++confirmationCallbacks; });
  harness.StepSeconds(1.0f);
  ui->ShowErrorPopup("Oops", "Broken");
  EXPECT_EQ(popup->_textBody->text, "Broken");
  EXPECT_FLOAT_EQ(popup->_holder->transform().localScale().x, 0.965f);  // animates in again
  harness.StepSeconds(1.0f);
  scene.Tap({900, 1500});  // close
  EXPECT_FALSE(popup->Showing());
  harness.StepSeconds(1.0f);
  ui->ShowErrorPopup("Oops", "Again");
  harness.StepSeconds(1.0f);
  scene.Tap({700, 600});  // OK
  EXPECT_FALSE(popup->Showing());
  EXPECT_EQ(confirmationCallbacks, 0);
  EXPECT_EQ(ScreenScene::SoundsPlayed().front(), "GenericSuccess");
  // Index 2, not 1: one other sound is played between the opening of the confirmation and that of
  // the error.
  EXPECT_EQ(ScreenScene::SoundsPlayed()[2], "GenericError");
}

TEST_F(UIServiceTest, WithoutCloseTheOkButtonIsTheOnlyWayOut) {
  int confirmed = 0;
  ui->ShowConfirmationWithoutClosePopup("Update", "Please", [&] { ++confirmed; });
  EXPECT_FALSE(popup->_closeButton->gameObject().activeSelf());
  harness.StepSeconds(1.0f);
  // The same spot closes the popup in the test above; here the close button is inactive, so the
  // tap must change nothing.
  scene.Tap({900, 1500});
  EXPECT_TRUE(popup->Showing());
  scene.Tap({700, 600});
  EXPECT_EQ(confirmed, 1);
}

// Tries both orders in the same frame. After 0.6 seconds only the later call may show, so a fade
// begun by the earlier one must not go on and undo it; hence the check that alpha is exactly 1.
TEST_F(UIServiceTest, TheSpinnerEndsAsTheLastCallSays) {
  ui->ShowSpinner();
  ui->HideSpinner();
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(spinner->gameObject().activeSelf());

  ui->HideSpinner();
  ui->ShowSpinner();
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(spinner->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(spinner->alpha, 1);
}

TEST_F(UIServiceTest, FeedbackToastsStackAndEachRemovesItselfAfterFourSeconds) {
  engine::Templates::Register("FeedbackToastForTests", [](engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::CanvasGroup>();
    auto* toast = go.AddComponent<Quenzo::FeedbackNotification>();
    toast->_text = ScreenScene::Panel("Text", &go.transform())->AddComponent<engine::Text>();
  });
  // The service makes its toasts from the template of this name, so it has to match the one
  // registered above.
  ui->_feedbackNotification.name = "FeedbackToastForTests";
  ui->ShowFeedbackNotification("Saved");
  harness.StepSeconds(1.0f);
  ui->ShowFeedbackNotification("Again");
  auto toasts = scene.canvas->GetComponentsInChildren<Quenzo::FeedbackNotification>();
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0]->_text->text, "Saved");
  EXPECT_FLOAT_EQ(toasts[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y, -35);
  // The first toast is now 4.2 seconds old and gone, the second only 3.2 and still there. One more
  // second brings the second to 4.2 as well.
  harness.StepSeconds(3.2f);
  EXPECT_EQ(scene.canvas->GetComponentsInChildren<Quenzo::FeedbackNotification>().size(), 1u);
  harness.StepSeconds(1.0f);
  EXPECT_TRUE(scene.canvas->GetComponentsInChildren<Quenzo::FeedbackNotification>().empty());
}

// Comparing the pointers tells the title data's own objects from ones made by the service. Armory
// and Shop get a separate NotImplimented state whatever the title data holds for them. Owning
// equipment yields a separate object with Unlocked set, while State and OrderInTabMenu keep the
// title data's values.
TEST_F(UIServiceTest, OutsideNewMetaTabsReadTitleDataAndOwnedEquipmentUnlocks) {
  auto& major = *titleData->Features->MajorFeatures;
  major.Equipment->State = FS::ComingSoon;
  major.Equipment->OrderInTabMenu = 3;
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Play), major.Play);  // the very object
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Store), major.Store);
  for (MainTabMenuType t : {MainTabMenuType::Armory, MainTabMenuType::Shop}) {
    auto state = ui->GetFeatureStateForMenuType(t);
    EXPECT_EQ(state->State, FS::NotImplimented);
    EXPECT_NE(state, t == MainTabMenuType::Armory ? major.Armory : major.Shop);
  }
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Equipment), major.Equipment);

  // A single default entry is enough: the rule asks whether something is owned, not what.
  records.equipment.OwnedEquipment.emplace_back();
  auto owned = ui->GetFeatureStateForMenuType(MainTabMenuType::Equipment);
  EXPECT_NE(owned, major.Equipment);
  EXPECT_TRUE(owned->Unlocked);
  EXPECT_EQ(owned->State, FS::ComingSoon);
  EXPECT_EQ(owned->OrderInTabMenu, 3);

  // A value outside the enum gives null and an error in the log, so callers have to be ready for
  // null.
  EXPECT_EQ(ui->GetFeatureStateForMenuType(static_cast<MainTabMenuType>(42)), nullptr);
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error, "No type set up for MainTabMenu '42', cant see if menu is disabled"));
}

TEST_F(UIServiceTest, InNewMetaStoreAndEquipmentAreNotImplementedAndASeenShopUnlocks) {
  Quenzo::ABGroups::SetCohortProvider([] { return std::string(Quenzo::ABGroups::cNewMetaAB); });
  // Makes sure the cohort really switched the mode; otherwise the checks below would be judging
  // the wrong set of rules.
  ASSERT_TRUE(Quenzo::ConfigFinder::Game() && Quenzo::ConfigFinder::Game()->NewMetaMode());
  auto& major = *titleData->Features->MajorFeatures;
  // Owned equipment unlocks the tab outside new meta; here it must make no difference.
  records.equipment.OwnedEquipment.emplace_back();
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Store)->State, FS::NotImplimented);
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Equipment)->State, FS::NotImplimented);
  EXPECT_EQ(ui->GetFeatureStateForMenuType(MainTabMenuType::Shop), major.Shop);

  // Set in the title data so that the last check proves the value is carried over into the
  // unlocked state.
  major.Shop->ShowInTabMenu = true;
  records.general.ShopUnlockedViewed = true;
  auto shop = ui->GetFeatureStateForMenuType(MainTabMenuType::Shop);
  EXPECT_EQ(shop->State, FS::Unlockable);
  EXPECT_TRUE(shop->Unlocked);
  EXPECT_TRUE(shop->ShowInTabMenu);
}

// The flag and the checkpoint are checked before any step, so the routine must write them before
// it first waits for the animation. A game closed in mid-animation would then not play it again.
// The second run finds the flag set, ends at once and saves nothing.
TEST_F(UIServiceTest, TheShopUnlockPlaysOnceSavesItsFlagAndWaitsForTheAnimation) {
  auto* menu = scene.canvas->AddComponent<FakeTabMenu>();
  // The fake menu doubles as its own button, since all the sequence needs is a component that is
  // not null.
  menu->button = menu;
  ui->_mainTabMenu = menu;
  records.shopDue = true;

  engine::RoutineHandle first = ui->StartRoutine(ui->CheckForShopTabButtonUnlock());
  EXPECT_TRUE(records.general.ShopUnlockedViewed);
  EXPECT_EQ(records.checkpoints, 1);
  EXPECT_EQ(menu->asked, std::vector<MainTabMenuType>{MainTabMenuType::Shop});
  EXPECT_TRUE(first.IsRunning());
  // Five updates finish the fake animation; the other two leave room for the routine to notice.
  harness.Step(7);
  EXPECT_FALSE(first.IsRunning());

  engine::RoutineHandle second = ui->StartRoutine(ui->CheckForShopTabButtonUnlock());
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(records.checkpoints, 1);
}

// No tab menu is assigned, so there is nothing to animate or wait for, and the routine ends within
// StartRoutine. The unlock still counts as seen and is saved.
TEST_F(UIServiceTest, TheFlagIsSavedEvenWithoutATabButton) {
  records.shopDue = true;
  engine::RoutineHandle run = ui->StartRoutine(ui->CheckForShopTabButtonUnlock());
  EXPECT_FALSE(run.IsRunning());
  EXPECT_TRUE(records.general.ShopUnlockedViewed);
  EXPECT_EQ(records.checkpoints, 1);
}

TEST_F(UIServiceTest, TabPagesAreFoundByTheirScreenClassAndUnknownTabsAreLogged) {
  // A class local to this test is unknown to the service, so it can be found only by its name,
  // which must be spelled exactly like this.
  struct SettingsViewModel : Quenzo::ViewModel {};
  auto* settings = scene.Screen<SettingsViewModel>("Settings");
  scene.stack->PushViewModel(settings);
  EXPECT_EQ(ui->GetViewModelFromType(MainTabMenuType::Settings), settings);
  EXPECT_EQ(ui->GetViewModelFromType(MainTabMenuType::Shop), nullptr);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Cant get viewmodel 'ShopViewModel'"));
  EXPECT_EQ(ui->GetViewModelFromType(static_cast<MainTabMenuType>(9)), nullptr);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "No type set up for MainTabMenu '9'"));
}

// Paging is on in the fake from the start, so finding it off after the first call shows that the
// service passed the change on to the menu.
TEST_F(UIServiceTest, MenuControlSwitchesTabPaging) {
  auto* menu = scene.canvas->AddComponent<FakeTabMenu>();
  ui->_mainTabMenu = menu;
  ui->SetIfUserCanUseMenu(false);
  EXPECT_FALSE(ui->AllowMenuControl());
  EXPECT_FALSE(menu->paging);
  ui->SetIfUserCanUseMenu(true);
  EXPECT_TRUE(menu->paging);
}

}  // namespace
}  // namespace ShellUiTest
