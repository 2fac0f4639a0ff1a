// The currency counters of the booted game: over the home and the battle HUD, counting in
// what is earned as it lands and counting down what is spent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "HomeGame.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PickupLabels.h"
#include "level/objects/WorldResource.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardUI.h"
#include "screens/cards/CardUIDetailContainer.h"
#include "screens/hud/CurrencyDisplay.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/hud/CurrencyVFX.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/rewards/FlyingIcon.h"
#include "shell/LevelController.h"

namespace Quenzo {
namespace {

// Pins the split of an award into icons and the share that each icon carries. 150 gives 15 icons
// of 10, while 205 gives 20 icons of 10, which is 200, so the shares alone need not add up to the
// gain. An award of 0 gives no icons and a share of 0, so the share must not come from a plain
// division by the icon count.
TEST(CurrencyFlyIn, IconsAndTheirSharesFollowTheAmountEarned) {
  struct Case {
    int gained, particles, share;
  };
  for (const Case c : {Case{5, 5, 1}, Case{50, 10, 5}, Case{150, 15, 10}, Case{1000, 20, 50}, Case{0, 0, 0},
                       Case{7, 7, 1}, Case{205, 20, 10}}) {
    EXPECT_EQ(CurrencyVFX::ParticleCount(c.gained), c.particles) << c.gained;
    EXPECT_EQ(CurrencyVFX::GainedPerParticle(c.gained), c.share) << c.gained;
  }
}

// Each test gets its own booted game on its own preferences file. The path is kept beside the game
// so that a test can drop the game and boot again from what was saved.
class CurrencyCounters : public ::testing::Test {
 protected:
  void SetUp() override {
    _prefs = quenzo_test::FreshPrefs("quenzo-currency-counters");
    Boot();
  }
  // Kept apart from SetUp so that a test can call it again for a restart. It returns void because
  // ASSERT_TRUE needs that.
  void Boot() {
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
    _game->harness.Step(2);
  }
  void TearDown() override {
    // The game goes first and its file second, so nothing of the game is left running when the
    // file is removed.
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  // The one the game builds over its screens.
  static CurrencyDisplay* Display() {
    // Looked up afresh on every call: after a restart the display is a new object, and a pointer
    // kept from the earlier boot is dead.
    auto* display = engine::GameObject::FindObjectOfType<CurrencyDisplay>();
    return display;
  }
  // Needs a booted game, since the service is dereferenced straight away.
  static CurrencyService& Currency() { return *Service<CurrencyService>::Get(); }
  // Expected texts pass through the formatter too, so the tests compare amounts and do not depend
  // on how a large number is written.
  static std::string Readable(int value) { return Common::FormatNumberIntoReadableString(value); }
  engine::Harness& harness() { return _game->harness; }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(CurrencyCounters, TheHomeShowsRunesAndGemsJustOverItsTabBar) {
  CurrencyDisplay* display = Display();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->Seen());
  // The star counter must exist as well, although it is switched off below: hidden means inactive
  // here, not absent.
  ASSERT_TRUE(display->CurrencyUISoft() && display->CurrencyUIHard() && display->CurrencyUIStar());
  EXPECT_TRUE(display->CurrencyUISoft()->gameObject().activeSelf());
  EXPECT_TRUE(display->CurrencyUIHard()->gameObject().activeSelf()) << "the shipped title has gems";
  EXPECT_FALSE(display->CurrencyUIStar()->gameObject().activeSelf()) << "and no stars";
  EXPECT_EQ(display->CurrencyUISoft()->Text(), Readable(Currency().SoftCurrency()));
  EXPECT_EQ(display->CurrencyUIHard()->Text(), Readable(Currency().HardCurrency()));
  EXPECT_EQ(display->CurrencyUISoft()->IconSprite(), "icon-rune");
  EXPECT_EQ(display->CurrencyUIHard()->IconSprite(), "icon-gem");
  auto* bar = Service<MainTabMenuView>::Get();
  ASSERT_NE(bar, nullptr);
  // Siblings further back in the list are drawn over earlier ones, so one place after the tab bar
  // means directly above it.
  EXPECT_EQ(display->transform().GetSiblingIndex(), bar->transform().GetSiblingIndex() + 1);
  // A popup brought to the front stays over it.
  ASSERT_TRUE(ScreenOpener::Open("settings-name"));
  harness().Step(2);
  auto* stack = display->transform().parent();
  ASSERT_NE(stack, nullptr);
  // The last child has index childCount - 1. A display below that index has something after it,
  // which is the popup just opened.
  EXPECT_LT(display->transform().GetSiblingIndex(), stack->childCount() - 1);
}

TEST_F(CurrencyCounters, EarnedRunesFlyInAndCountUpAsTheyLand) {
  CurrencyUI* runes = Display()->CurrencyUISoft();
  const int before = Currency().SoftCurrency();
  // Fifty runes make ten icons of five. The balance was read before this line because the award
  // changes it.
  Currency().AwardCurrency(CurrencyType::SC, 50, CurrencyFlyPoint::Screen({100, 100}));
  // One award is one flight, however many icons it shows.
  EXPECT_EQ(runes->FlightsInProgress(), 1);
  EXPECT_EQ(runes->Text(), Readable(before)) << "nothing has landed yet";
  harness().StepSeconds(0.5f);
  // The layer holds one child per effect, and the icons are counted on that child.
  ASSERT_EQ(Display()->FlyLayer().transform().childCount(), 1);
  EXPECT_EQ(FlyingIcon::CountOn(*Display()->FlyLayer().transform().GetChild(0)), 10) << "ten icons of five, drifting";
  EXPECT_EQ(runes->Text(), Readable(before));
  harness().StepSeconds(2.5f);
  EXPECT_EQ(runes->FlightsInProgress(), 0);
  EXPECT_EQ(Display()->FlyLayer().transform().childCount(), 0) << "the effect went with its last icon";
  EXPECT_EQ(runes->CurrentValue(), before + 50);
  EXPECT_EQ(runes->Text(), Readable(before + 50));
  // The pitch goes above 1 through the landings, so it tells that the counter ticked and did not
  // merely jump to the total.
  EXPECT_GT(runes->Pitch(), 1) << "each landing ticked";

  // Nothing earned: done on the next frame.
  Currency().AwardCurrency(CurrencyType::SC, 0, {});
  // Even an empty award opens a flight. It must also be closed again, or the counter would go on
  // waiting for icons that do not exist.
  EXPECT_EQ(runes->FlightsInProgress(), 1);
  harness().Step(2);
  EXPECT_EQ(runes->FlightsInProgress(), 0);
  EXPECT_EQ(runes->Text(), Readable(before + 50));
}

// Pickups in one volley land on the counter while earlier ones are still flying: whichever
// lands first, the count never shows more than was earned.
TEST_F(CurrencyCounters, OverlappingFlyInsNeverCountPastTheBalance) {
  CurrencyUI* runes = Display()->CurrencyUISoft();
  const int before = Currency().SoftCurrency();
  Currency().AwardCurrency(CurrencyType::SC, 30, CurrencyFlyPoint::Screen({100, 100}));
  // Short enough for the first flight to be still in the air when the next two awards arrive.
  harness().StepSeconds(0.3f);
  Currency().AwardCurrency(CurrencyType::SC, 20, CurrencyFlyPoint::Screen({900, 1800}));
  Currency().AwardCurrency(CurrencyType::SC, 5, CurrencyFlyPoint::Screen({540, 960}));
  int most = 0;
  // Looked at after every single frame, since an overshoot could last for one frame and be gone in
  // the end result. The limit is 30 + 20 + 5 = 55 over the start.
  for (int frame = 0; frame < 300; ++frame) {
    harness().Step(1);
    most = std::max(most, runes->DisplayedValue());
    ASSERT_LE(std::stoi(runes->Text()), before + 55) << "frame " << frame;
  }
  EXPECT_EQ(runes->FlightsInProgress(), 0);
  EXPECT_LE(most, before + 55);
  EXPECT_EQ(runes->Text(), Readable(before + 55));
}

TEST_F(CurrencyCounters, ACoinBagTakenInTheLevelFliesIntoTheCounterThatHadNotCountedItYet) {
  CurrencyUI* runes = Display()->CurrencyUISoft();
  auto bag = quenzo_test::ShippedResource("soft-currency-bag-small");
  ASSERT_TRUE(bag);
  // Read before the instant award, which raises the balance while the counter keeps its old text.
  const int before = Currency().SoftCurrency();
  // As the level's instant collection pays it: counted at once, shown as it lands.
  Currency().AwardCurrencyInstant(CurrencyType::SC, bag->ItemValue);
  auto* labels = Service<PickupLabels>::Get();
  ASSERT_NE(labels, nullptr);
  // Starts the show for runes that are already paid. The balance check at the end fails if the
  // flight pays them a second time.
  labels->FlyToCounter(*bag, {0, 0, 4});
  EXPECT_EQ(runes->FlightsInProgress(), 1);
  harness().Step(1);
  EXPECT_EQ(runes->Text(), Readable(before));
  harness().StepSeconds(2.5f);
  EXPECT_EQ(runes->FlightsInProgress(), 0);
  EXPECT_EQ(runes->Text(), Readable(before + bag->ItemValue));
  EXPECT_EQ(Currency().SoftCurrency(), before + bag->ItemValue) << "the flight pays nothing more";
}

TEST_F(CurrencyCounters, ASpendCountsDownOverASecondAndARestartShowsTheSavedBalance) {
  CurrencyUI* runes = Display()->CurrencyUISoft();
  // Makes sure that 300 can be spent whatever the starting balance is. The three seconds after it
  // let the fly-in finish, so the count-down starts from a settled number.
  Currency().AwardCurrency(CurrencyType::SC, 400, {});
  harness().StepSeconds(3);
  const int before = Currency().SoftCurrency();
  ASSERT_EQ(runes->Text(), Readable(before));
  ASSERT_TRUE(Currency().SpendSoftCurrency(300));
  // 0.4 s falls inside the one-second count-down, so the value must lie strictly between both
  // balances. The 0.8 s further on make 1.2 s, past its end.
  harness().StepSeconds(0.4f);
  const int midway = runes->DisplayedValue();
  EXPECT_LT(midway, before);
  EXPECT_GT(midway, before - 300);
  harness().StepSeconds(0.8f);
  EXPECT_EQ(runes->Text(), Readable(before - 300));
  // Only before - 300 is left, so asking for the whole earlier balance must fail and leave the
  // counter as it is.
  EXPECT_FALSE(Currency().SpendSoftCurrency(before)) << "short: nothing spent";
  harness().Step(2);
  EXPECT_EQ(runes->Text(), Readable(before - 300));

  // The next boot's counter starts from the balance the boot reads.
  _game.reset();
  Boot();
  EXPECT_EQ(Display()->CurrencyUISoft()->Text(), Readable(Currency().SoftCurrency()));
}

TEST_F(CurrencyCounters, AnArmoryUpgradeSendsItsRunesFromTheCounterToTheUpgradeButton) {
  auto* cards = Service<CardService>::Get();
  auto record = cards->GetDataForCard("ballcard-standard");
  ASSERT_TRUE(record);
  record->BoosterQuantityForLevelOwned = 5;
  // Added without a counter update, as the instant award is; then shown at once.
  Currency().AwardCurrencyInstant(CurrencyType::SC, 1000);
  CurrencyUI* runes = Display()->CurrencyUISoft();
  // Shows that the instant award really left the counter behind. Without this check the update
  // below could do nothing and still pass.
  EXPECT_NE(runes->Text(), Readable(Currency().SoftCurrency()));
  Currency().UpdateCurrenyUIInstant(CurrencyType::SC);
  ASSERT_TRUE(ScreenOpener::Open("armory"));
  harness().Step(2);
  auto* armory = FindScreen<ArmoryViewModel>();
  ASSERT_NE(armory, nullptr);
  const int before = Currency().SoftCurrency();
  ASSERT_EQ(runes->Text(), Readable(before));
  auto* detail = armory->FindCard("ballcard-standard")->DetailContainer();
  // Fires the button's event directly, so this test does not depend on where the button lies or on
  // what covers it.
  detail->UpgradeButton()->onClick.Invoke();
  EXPECT_EQ(Currency().SoftCurrency(), before - 100);
  ASSERT_EQ(Display()->FlyLayer().transform().childCount(), 1) << "the spent runes fly out";
  harness().StepSeconds(0.5f);
  EXPECT_GT(FlyingIcon::CountOn(*Display()->FlyLayer().transform().GetChild(0)), 0);
  harness().StepSeconds(2.5f);
  EXPECT_EQ(Display()->FlyLayer().transform().childCount(), 0);
  EXPECT_EQ(runes->Text(), Readable(before - 100));
}

TEST_F(CurrencyCounters, InTheLevelTheCounterSitsOverTheHudAndCoinsDroppedForTheHeroFlyIntoIt) {
  ASSERT_TRUE(PlayNextQuestFromHome());
  // Several things must hold at once: a level is active, loading is over and the HUD is visible up
  // the whole hierarchy. Waiting for the level alone could stop while the HUD is still hidden.
  ASSERT_TRUE(harness().StepUntil(
      [] {
        auto* levels = Service<LevelController>::Get();
        auto* hud = FindScreen<InGameViewModel>();
        return levels && levels->ActiveLevel() && !levels->IsLoading() && hud && hud->gameObject().activeInHierarchy();
      },
      6000));
  harness().Step(2);
  CurrencyDisplay* display = Display();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->Seen());
  auto* hud = FindScreen<InGameViewModel>();
  EXPECT_EQ(display->transform().GetSiblingIndex(), hud->transform().GetSiblingIndex() + 1);

  auto* controller = Service<PlayerController>::Get();
  Character* hero = controller ? controller->Character() : nullptr;
  auto* dropper = Service<Dropper>::Get();
  ASSERT_TRUE(hero && dropper);
  CurrencyUI* runes = display->CurrencyUISoft();
  const int before = Currency().SoftCurrency();
  ASSERT_EQ(runes->Text(), Readable(before));
  auto bag = quenzo_test::ShippedResource("soft-currency-bag-small");
  // Dropped three units from the hero, so the bag has to travel before it is taken. The balance
  // rises at the drop, but the flight starts later, which is why the test waits for it below.
  dropper->SpawnAndDropWorldResourceIntendedForPlayer(bag, hero->transform().position() + engine::Vector3{0, 0, 3},
                                                      false, true, 0.2f);
  EXPECT_EQ(Currency().SoftCurrency(), before + bag->ItemValue) << "paid as it is dropped for the hero";
  // Waits for the flight to begin before waiting for it to end. The second wait alone would
  // succeed at once, as no flight is in progress right after the drop.
  EXPECT_TRUE(harness().StepUntil([&] { return runes->FlightsInProgress() == 1; }, 180))
      << "its coins fly from where the hero took them";
  EXPECT_EQ(runes->Text(), Readable(before));
  EXPECT_TRUE(harness().StepUntil([&] { return runes->FlightsInProgress() == 0; }, 240));
  harness().StepSeconds(0.2f);  // the last count-up
  EXPECT_EQ(runes->Text(), Readable(before + bag->ItemValue));
}

}  // namespace
}  // namespace Quenzo
