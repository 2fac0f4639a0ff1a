/*
 * Drives a won pinata through the booted home game: the store service grants it, the store row
 * opens it, and its upgrade offer is declined or accepted. Along the way the tests compare the
 * inventory and the currency balances with what the screens show. The fixture keeps one game on
 * one prefs file, and Boot has to run before the other helpers, which step that game or look up
 * its services. The last test needs no game and calls the reward builder directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "HomeGame.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "economy/CatalogConfigs.h"
#include "economy/CurrencyService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/rewards/PinataEnvironment.h"
#include "screens/rewards/PinataObject.h"
#include "screens/rewards/PinataUpgradeOptionViewModel.h"
#include "screens/rewards/PinataUpgradeViewModel.h"
#include "screens/rewards/PinataViewModel.h"
#include "screens/rewards/RewardBox.h"
#include "screens/store/ContainerInventoryUI.h"
#include "screens/store/OpenContainerButton.h"
#include "screens/store/StoreViewModel.h"
#include "shell/ui/UIService.h"

namespace Quenzo {
namespace {

ClientInventory& Inventory() { return *Service<ProfileService>::Get()->ClientPlayerInfo()->ClientInventory(); }

// A missing item, a missing instance and an unset use count all read as 0. A test that must know
// the item itself is gone asks Owns instead.
int Uses(const std::string& id) {
  const InventoryItem* item = Inventory().ContainersInventory().Get(id);
  return item && item->Instance && item->Instance->RemainingUses ? *item->Instance->RemainingUses : 0;
}

class PinataScreens : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-pinata"); }
  void TearDown() override {
    // The game is destroyed before its prefs file is removed. The shuffle seed is static, so it is
    // cleared here lest it carry over into the next test.
    _game.reset();
    PinataViewModel::SetShuffleSeed(std::nullopt);
    std::filesystem::remove(_prefs);
  }
  void Boot() {
    // The old game must go first: assigning over it would build the second one while the first
    // still lived. The prefs file stays, so a second Boot in a test acts as a restart on the same
    // data.
    _game.reset();
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
  }
  // The level reward's grant: the store processes its pinata item.
  void WinAPinata() {
    auto* store = Service<StoreService>::Get();
    auto item = store->Config()->FindStoreItemConfig("reward-pinata");
    ASSERT_TRUE(item);
    store->ProcessItem(*item, false);
  }
  // Gives null when the store tab has no visible button, or when the screen is not active one
  // frame after the press, so callers can assert on the result.
  StoreViewModel* PressStoreTab() {
    auto* home = Service<MainTabMenuView>::Get();
    auto* tab = home ? dynamic_cast<engine::Button*>(home->FindVisibleTabButton(MainTabMenuType::Store)) : nullptr;
    if (!tab) return nullptr;
    tab->onClick.Invoke();
    _game->harness.Step();
    auto* store = FindScreen<StoreViewModel>();
    return store && store->gameObject().activeSelf() ? store : nullptr;
  }
  // Looked up afresh on each call, since the active pinata may change or go away between frames.
  PinataObject* Pinata() {
    auto* stage = PinataEnvironment::Current();
    return stage ? stage->ActivePinata() : nullptr;
  }
  // Taps the pinata where it hangs until it bursts; the taps it took.
  int SmashIt(PinataViewModel& screen) {
    // Only a touch that lowers the health counts. The touch point is asked for again each round
    // because the pinata moves, and the pinata is checked again after the touch in case that touch
    // removed it. At health 10 and one point a hit, the result is 10.
    int taps = 0;
    while (Pinata() && !Pinata()->Exploded() && taps < 40) {
      const float before = Pinata()->Health();
      screen.OnRenderTextureTouch(screen.PinataScreenPoint());
      if (Pinata() && Pinata()->Health() < before) ++taps;
      _game->harness.Step(5);
    }
    return taps;
  }
  // A missing UI service or spinner group counts as no spinner.
  bool SpinnerUp() {
    auto* ui = Service<UIService>::Get();
    return ui && ui->_loadingSpinnerCanvasGroup && ui->_loadingSpinnerCanvasGroup->gameObject().activeSelf();
  }

  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(PinataScreens, AWonPinataShowsInTheStoreAndDeclinedItsUpgradeBurstsIntoItsCurrencyKeptAfterARestart) {
  Boot();
  WinAPinata();
  auto* store = PressStoreTab();
  ASSERT_NE(store, nullptr);
  auto* row = store->ContainerInventory();
  ASSERT_EQ(row->ShownButtons(), 1);
  auto& button = *row->ContainerButtons()[0];
  EXPECT_TRUE(button.CountShown());
  EXPECT_EQ(button.CountText(), "x1");
  EXPECT_EQ(button.IconSprite(), "icon-pinata-tier1");

  auto* currency = Service<CurrencyService>::Get();
  // Read before the pinata is opened, because opening already pays. Later checks are relative to
  // these, so the starting balances do not matter.
  const int runes = currency->SoftCurrency(), gems = currency->HardCurrency();
  button.Button()->onClick.Invoke();
  _game->harness.Step();
  auto* offer = FindScreen<PinataUpgradeOptionViewModel>();
  ASSERT_TRUE(offer && offer->gameObject().activeSelf()) << "an upgradable pinata offers its upgrade first";
  offer->DeclineButton()->onClick.Invoke();
  _game->harness.Step();

  auto* screen = FindScreen<PinataViewModel>();
  ASSERT_TRUE(screen && screen->gameObject().activeSelf());
  // Opened, the pinata is used up and its currency is the player's, in the same write.
  EXPECT_EQ(Uses("pinata-tier1"), 0);
  EXPECT_EQ(currency->SoftCurrency(), runes + 200);
  EXPECT_EQ(currency->HardCurrency(), gems + 5);
  // One reward for each currency: the 200 runes and the 5 gems.
  ASSERT_EQ(screen->Rewards().size(), 2u);
  // Inactive boxes are skipped, so the active ones must match the two rewards.
  int shownBoxes = 0;
  for (const auto& box : screen->RewardBoxes())
    if (box->gameObject().activeSelf()) {
      ++shownBoxes;
      EXPECT_FALSE(box->IconShown()) << "hidden until the burst";
    }
  EXPECT_EQ(shownBoxes, 2);
  EXPECT_FALSE(screen->ClaimButton()->interactable);
  EXPECT_TRUE(screen->HandHintShown());

  _game->harness.Step(40);  // the drop
  EXPECT_EQ(SmashIt(*screen), 10) << "health 10 takes ten hits";
  EXPECT_FALSE(screen->HandHintShown());
  // Taps after the burst are ignored; the claim button waits 1.5 s.
  screen->OnRenderTextureTouch(screen->PinataScreenPoint());
  // 1.2 s stays short of the 1.5 s wait, even with the five frames SmashIt steps after its last
  // tap; the next 0.5 s brings it to at least 1.7 s.
  _game->harness.StepSeconds(1.2f);
  EXPECT_FALSE(screen->ClaimButton()->interactable);
  _game->harness.StepSeconds(0.5f);
  EXPECT_TRUE(screen->ClaimButton()->interactable);
  for (const auto& box : screen->RewardBoxes())
    if (box->gameObject().activeSelf()) {
      EXPECT_TRUE(box->IconShown());
      EXPECT_EQ(box->CurrentMode(), RewardBox::Mode::Detailed);
    }
  screen->ClaimButton()->onClick.Invoke();
  _game->harness.StepSeconds(0.5f);
  // Each claimed reward raises the pitch by one increment, so two rewards give two.
  EXPECT_NEAR(screen->ClaimPitch(), 1 + 2 * PinataViewModel::cPitchSemitoneIncrease, 1e-4);
  for (const auto& box : screen->RewardBoxes())
    if (box->gameObject().activeSelf()) {
      EXPECT_TRUE(box->Claimed());
    }
  EXPECT_TRUE(screen->CloseButton()->gameObject().activeSelf());
  screen->CloseButton()->onClick.Invoke();
  _game->harness.Step(40);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_EQ(row->ShownButtons(), 0) << "the row follows the inventory";
  // Nothing is paid twice by the claim.
  EXPECT_EQ(currency->SoftCurrency(), runes + 200);

  // The balances must now come from what was saved. The currency service is looked up again
  // instead of using the pointer taken before the restart.
  Boot();
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), runes + 200);
  EXPECT_EQ(Service<CurrencyService>::Get()->HardCurrency(), gems + 5);
  EXPECT_FALSE(Inventory().ContainersInventory().Owns("pinata-tier1"));
}

TEST_F(PinataScreens, ATapThatMissesThePinataDoesNotCount) {
  Boot();
  WinAPinata();
  auto* economy = Inventory().ContainersInventory().Get("pinata-tier1");
  ASSERT_NE(economy, nullptr);
  ASSERT_NE(PressStoreTab(), nullptr);
  FindScreen<StoreViewModel>()->ContainerInventory()->ContainerButtons()[0]->Button()->onClick.Invoke();
  FindScreen<PinataUpgradeOptionViewModel>()->DeclineButton()->onClick.Invoke();
  // Lets the drop finish, so the pinata hangs in place before it is touched.
  _game->harness.Step(40);
  auto* screen = FindScreen<PinataViewModel>();
  ASSERT_TRUE(screen && Pinata());
  const float health = Pinata()->Health();
  auto* image = engine::GameObject::Find("PinataRenderTexture")->GetComponent<engine::RectTransform>();
  const engine::Rect r = image->screenRect();
  // The corner of the picture farthest from where the pinata swings.
  const engine::Vector2 at = screen->PinataScreenPoint();
  // Each axis takes the side opposite the pinata. With the picture at x 0 and 100 wide, a pinata
  // at 60 gives 2 and one at 30 gives 98. The inset of 2 keeps the point inside the picture, so
  // the touch misses the pinata and not the picture.
  const float x = at.x > r.x + r.width / 2 ? r.x + 2 : r.x + r.width - 2;
  const float y = at.y > r.y + r.height / 2 ? r.y + 2 : r.y + r.height - 2;
  screen->OnRenderTextureTouch({x, y});
  EXPECT_EQ(Pinata()->Health(), health);
  // The control: a touch on target costs one point, so the unchanged health above came from the
  // miss and not from a pinata that ignores touches.
  screen->OnRenderTextureTouch(screen->PinataScreenPoint());
  EXPECT_EQ(Pinata()->Health(), health - 1);
}

TEST_F(PinataScreens, AnAcceptedUpgradeTakesDownItsSpinnerPlaysThirtyRaysAndOpensTheUpgradedPinata) {
  Boot();
  WinAPinata();
  auto* currency = Service<CurrencyService>::Get();
  const int runes = currency->SoftCurrency(), gems = currency->HardCurrency();
  ASSERT_NE(PressStoreTab(), nullptr);
  FindScreen<StoreViewModel>()->ContainerInventory()->ContainerButtons()[0]->Button()->onClick.Invoke();
  auto* offer = FindScreen<PinataUpgradeOptionViewModel>();
  ASSERT_TRUE(offer && offer->gameObject().activeSelf());
  offer->UpgradeButton()->onClick.Invoke();
  // The device's inventory answers the upgrade and the refresh: nothing waits behind a spinner.
  _game->harness.StepSeconds(1);
  EXPECT_FALSE(SpinnerUp());
  EXPECT_FALSE(Inventory().ContainersInventory().Owns("pinata-tier1"));
  EXPECT_EQ(Uses("pinata-tier2"), 1) << "the pinata became the golden one, not nothing";
  auto* upgrade = FindScreen<PinataUpgradeViewModel>();
  ASSERT_TRUE(upgrade && upgrade->gameObject().activeSelf());
  // Steps count from 0: the first five emit no rays, and step 29, the thirtieth, emits five.
  for (int step = 0; step < 5; ++step) EXPECT_EQ(upgrade->RaysEmittedInStep(step), 0);
  EXPECT_EQ(upgrade->RaysEmittedInStep(29), 5);
  // Long enough for the rays to play out. The upgrade screen then gives way to the pinata screen
  // without another press.
  _game->harness.StepSeconds(7.5f);
  EXPECT_EQ(upgrade->RaySoundsPlayed(), 30);
  EXPECT_NEAR(upgrade->RayPitch(), 1 + 30 * PinataUpgradeViewModel::cPitchIncrease, 1e-3);
  EXPECT_FALSE(upgrade->gameObject().activeSelf());
  auto* screen = FindScreen<PinataViewModel>();
  ASSERT_TRUE(screen && screen->gameObject().activeSelf());
  // The upgraded pinata is used up on opening as the first one is, and pays three times as much:
  // 600 runes for 200, 15 gems for 5.
  EXPECT_FALSE(Inventory().ContainersInventory().Owns("pinata-tier2"));
  EXPECT_EQ(currency->SoftCurrency(), runes + 600);
  EXPECT_EQ(currency->HardCurrency(), gems + 15);
  EXPECT_FALSE(SpinnerUp());
}

// Calls BuildRewards with two currencies and one item, so three rewards must come back whatever
// the seed.
TEST(PinataRewards, CurrenciesThenItemsShuffledBySeedWithEveryRewardKept) {
  CatalogContainerConfig container;
  container.Container.VirtualCurrencyContents = {{"SC", 200}, {"HC", 5}};
  auto instance = std::make_shared<platform::backend::ItemInstance>();
  instance->ItemId = "emote-wave";
  const std::vector<InventoryItem> items{{"emote-wave", instance, nullptr}};
  std::multiset<std::string> seen;
  bool orderChanged = false;
  std::string first;
  for (uint32_t seed = 1; seed < 20; ++seed) {
    const auto rewards = PinataViewModel::BuildRewards(container, items, seed);
    ASSERT_EQ(rewards.size(), 3u);
    // A multiset ignores the order but keeps duplicates, so a lost or doubled reward fails while a
    // shuffled one passes. A currency is written as its name and amount, such as SC200.
    std::multiset<std::string> kinds;
    for (const auto& r : rewards)
      kinds.insert(r.IsCurrency ? EnumName(r.CurrencyType) + std::to_string(r.Amount) : *r.CatalogItemID);
    EXPECT_EQ(kinds, (std::multiset<std::string>{"HC5", "SC200", "emote-wave"}));
    // Only the kind of the first reward is compared with that of seed 1; one different lead among
    // the other 18 seeds is enough to show a shuffle.
    const std::string lead = rewards[0].IsCurrency ? EnumName(rewards[0].CurrencyType) : "item";
    if (seed == 1) first = lead;
    if (lead != first) orderChanged = true;
    // Building again with the same seed must put the same amount first.
    EXPECT_EQ(PinataViewModel::BuildRewards(container, items, seed)[0].Amount, rewards[0].Amount) << "seeded: same";
  }
  EXPECT_TRUE(orderChanged) << "the order is shuffled";
}

}  // namespace
}  // namespace Quenzo
