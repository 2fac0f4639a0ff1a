/*
 * Buys items from the store service and checks the callbacks, balances, messages and spinner that
 * result. Purchases in game currency go through PurchaseNonCashItem and have reported back by the
 * time it returns. Cash purchases start with UserSelectedItemToPurchase and are answered by a
 * scripted platform store, whose answers take effect when the store service is updated or time is
 * stepped. The script and the store's availability must therefore be set before the item is
 * selected. Restart() then shows what had reached the disk.
 */
#include <gtest/gtest.h>

#include "economy/EconomyRun.h"
#include "economy/GrantCommit.h"
#include "platform/publisher/InAppPurchases.h"

namespace Quenzo::economy_test {
namespace {

using platform::publisher::InAppPurchases;
using platform::publisher::PurchaseFailureReason;

class Purchases : public EconomyTest {
 protected:
  // The scripted store is reached through static functions, so its state would outlive a test. It
  // is cleared before the base builds the run and again after the base has torn it down.
  void SetUp() override {
    InAppPurchases::Reset();
    EconomyTest::SetUp();
  }
  void TearDown() override {
    EconomyTest::TearDown();
    InAppPurchases::Reset();
  }
  // Works on a copy, so the configured item keeps its own price. The goods are a key and not a
  // currency, so delivering them does not disturb the balance under test.
  StoreItemConfig Priced(CurrencyType type, double cost) {
    StoreItemConfig item = *run->Item("reward-key-silver");
    item.StoreItemUniqueID = "test-key";
    item.CurrencyType = type;
    item.StoreItemCost = cost;
    return item;
  }
  // The two results are kept apart, so a purchase that called both callbacks, or neither, would
  // show. An empty `failed` means no failure was reported, which differs from a failure carrying
  // StoreErrorCode::None.
  struct Outcome {
    bool completed = false;
    std::optional<StoreErrorCode> failed;
  };
  // The callbacks hold references to a local, which works because they run before
  // PurchaseNonCashItem returns. A purchase answered later, such as one for cash, must not go
  // through this helper.
  Outcome Buy(const StoreItemConfig& item) {
    Outcome outcome;
    run->store->PurchaseNonCashItem(
        item, [&] { outcome.completed = true; }, [&](StoreErrorCode code) { outcome.failed = code; });
    return outcome;
  }
};

TEST_F(Purchases, CurrencyPricesAreCheckedAndChargedTable) {
  struct Case {
    CurrencyType type;
    int balance;
    double cost;
    bool bought;
    int left;
    std::optional<StoreErrorCode> failure;
  };
  // The check uses the full price but the charge is whole: a cost of 99.5 is refused at 99, yet at
  // 100 it takes 99 and leaves 1. A shortfall of star currency does call the failure callback, but
  // with None as its code.
  for (const Case& c : {Case{CurrencyType::SC, 50, 50, true, 0, {}},
                        Case{CurrencyType::SC, 99, 99.5, false, 99, StoreErrorCode::InsufficientSC},
                        Case{CurrencyType::SC, 100, 99.5, true, 1, {}},
                        Case{CurrencyType::HC, 9, 10, false, 9, StoreErrorCode::InsufficientHC},
                        Case{CurrencyType::HC, 10, 10, true, 0, {}}, Case{CurrencyType::STARC, 30, 20, true, 10, {}},
                        Case{CurrencyType::STARC, 19, 20, false, 19, StoreErrorCode::None}}) {
    StartOver();
    run->currency->AwardCurrencyInstant(c.type, c.balance);
    const Outcome outcome = Buy(Priced(c.type, c.cost));
    SCOPED_TRACE(EnumName(c.type) + " " + std::to_string(c.balance) + " for " + std::to_string(c.cost));
    EXPECT_EQ(outcome.completed, c.bought);
    EXPECT_EQ(outcome.failed, c.failure);
    EXPECT_EQ(run->currency->Balance(c.type), c.left);
    Restart();
    // The award alone is not written to the disk, so after a refused purchase the restart reads 0,
    // not the 99 still held in memory. A completed purchase commits the award and the charge
    // together.
    EXPECT_EQ(run->currency->Balance(c.type), c.bought ? c.left : 0) << "what reached the disk";
  }
}

TEST_F(Purchases, AFreeItemReportsCompletionBeforeItIsGrantedAndAPaidOneAfter) {
  StoreItemConfig free = *run->Item("rune");
  free.CurrencyType = CurrencyType::None;
  // Starts at -1 so that a callback that never ran cannot pass for a balance of 0.
  int balanceAtCompletion = -1;
  run->store->PurchaseNonCashItem(
      free, [&] { balanceAtCompletion = run->currency->SoftCurrency(); }, nullptr);
  EXPECT_EQ(balanceAtCompletion, 0);
  EXPECT_EQ(run->currency->SoftCurrency(), 100);
  StoreItemConfig paid = *run->Item("rune");  // 100 runes for 10 gems
  run->currency->AwardCurrencyInstant(CurrencyType::HC, 10);
  run->store->PurchaseNonCashItem(
      paid, [&] { balanceAtCompletion = run->currency->SoftCurrency(); }, nullptr);
  // The 100 free runes are still held, so completion after the grant reads 100 + 100 = 200;
  // completion before it would read 100.
  EXPECT_EQ(balanceAtCompletion, 200);
  EXPECT_EQ(run->currency->HardCurrency(), 0);
}

TEST_F(Purchases, ADeliveredCashPurchaseIsOnDiskBeforeTheListenerSaysSo) {
  InAppPurchases::SetStoreAvailable(true);
  InAppPurchases::ScriptPurchase("gem", {InAppPurchases::Outcome::Succeed, {}});
  run->store->UserSelectedItemToPurchase(*run->Item("gem"));
  EXPECT_TRUE(run->store->SpinnerShown());
  // The answer waits for this call, which is why the spinner is still up just before it and gone
  // after it.
  run->store->Update();
  ASSERT_EQ(InAppPurchases::Answers().size(), 1u);
  EXPECT_TRUE(InAppPurchases::Answers()[0].second) << "delivered";
  EXPECT_FALSE(run->store->SpinnerShown());
  // A kill right after the answer: the gems are there.
  Restart();
  EXPECT_EQ(run->currency->HardCurrency(), 50);
}

// Two different refusals: the first completion arrives with no purchase started, the second
// follows a real selection of an item the store configuration lacks. The answers add up in one
// list, so the second is found at index 1.
TEST_F(Purchases, AnIdTheStoreNeverAskedForOrDoesNotSellIsNotDelivered) {
  InAppPurchases::SetStoreAvailable(true);
  InAppPurchases::InjectCompletion("gem-large");
  run->store->Update();
  ASSERT_EQ(InAppPurchases::Answers().size(), 1u);
  EXPECT_FALSE(InAppPurchases::Answers()[0].second);
  EXPECT_TRUE(harness.log().Contains("'gem-large' was reported that this game never asked for"));
  StoreItemConfig foreign;
  foreign.StoreItemUniqueID = "not-in-the-store";
  foreign.CurrencyType = CurrencyType::Cash;
  InAppPurchases::ScriptPurchase("not-in-the-store", {InAppPurchases::Outcome::Succeed, {}});
  run->store->UserSelectedItemToPurchase(foreign);
  run->store->Update();
  ASSERT_EQ(InAppPurchases::Answers().size(), 2u);
  EXPECT_FALSE(InAppPurchases::Answers()[1].second);
  EXPECT_TRUE(harness.log().Contains("[StoreService] User purchased item not found in StoreConfig: not-in-the-store"));
  EXPECT_EQ(run->currency->HardCurrency(), 0);
}

TEST_F(Purchases, WithoutAStoreAccountAPurchaseAnswersNotAvailable) {
  std::vector<std::string> errors;
  auto connection = run->store->OnPurchaseError.Subscribe(
      [&](const std::string& title, const std::string& body) { errors.push_back(title + ": " + body); });
  // The store was never made available here, so it is still in the state SetUp's reset left it in.
  run->store->UserSelectedItemToPurchase(*run->Item("gem"));
  run->store->Update();
  EXPECT_TRUE(run->store->InitStoreFailure());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Payment failed: The In-App Purchasing is not available.");
  EXPECT_FALSE(run->store->SpinnerShown());
  EXPECT_EQ(run->currency->HardCurrency(), 0);
}

TEST_F(Purchases, APurchaseWithNoAnswerTimesOutSaysSoAndTakesTheSpinnerDown) {
  InAppPurchases::SetStoreAvailable(true);
  InAppPurchases::ScriptPurchase("gem", {InAppPurchases::Outcome::NeverAnswer, {}});
  int errors = 0;
  auto connection = run->store->OnPurchaseError.Subscribe([&](const std::string&, const std::string&) { ++errors; });
  run->store->UserSelectedItemToPurchase(*run->Item("gem"));
  // One second short of the limit the spinner must still be up; the next two seconds carry the
  // clock past it, from 29 to 31. The error count of 1 shows that the timeout is reported once.
  harness.StepSeconds(StoreService::cPurchaseTimeoutSeconds - 1);
  EXPECT_TRUE(run->store->SpinnerShown());
  harness.StepSeconds(2);
  EXPECT_FALSE(run->store->SpinnerShown());
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(harness.log().Contains("[StoreService] The purchase of 'gem' had no answer after 30 seconds"));
}

TEST(PurchaseMessages, EveryFailureReasonHasItsMessage) {
  struct Case {
    int reason;
    const char* message;
  };
  // The reasons are plain integers so that the table can hold numbers without a message of their
  // own: 3, 8 and 42 all get the general one.
  for (const Case& c :
       {Case{0, "The In-App Purchasing is not available."},
        Case{1, "This transaction has stopped because the same one is currently pending."},
        Case{2, "You can't buy this product because it's unavailable."}, Case{4, "You have canceled this purchase."},
        Case{5, "This transaction has stopped because the payment failed."},
        Case{6, "This transaction has failed because you already did it."},
        Case{3, "An unknown error has just happened, this transaction has failed."},
        Case{8, "An unknown error has just happened, this transaction has failed."},
        Case{42, "An unknown error has just happened, this transaction has failed."}})
    EXPECT_EQ(StoreService::GetBrazikPurchasingErrorCode(static_cast<PurchaseFailureReason>(c.reason)), c.message)
        << c.reason;
  EXPECT_EQ(StoreService::GetErrorStringsFromErrorCode(StoreErrorCode::InsufficientSC).first, "Insufficient Runes");
  EXPECT_EQ(StoreService::GetErrorStringsFromErrorCode(StoreErrorCode::InsufficientHC).first, "Insufficient Gems");
  EXPECT_EQ(StoreService::GetErrorStringsFromErrorCode(static_cast<StoreErrorCode>(9)).second,
            "An unknown error occured!");
}

TEST_F(Purchases, AResourcePriceTakesItsUnitsFromTheBag) {
  // No character in this run: a resource price cannot be taken, so nothing is granted.
  StoreItemConfig item = Priced(CurrencyType::Resource, 1);
  item.SecondaryPurchaseOptionResourceID = "chestkey-gold";
  const Outcome outcome = Buy(item);
  EXPECT_FALSE(outcome.completed);
  // Whatever the code, None included, what counts is that the failure callback ran.
  EXPECT_TRUE(outcome.failed.has_value());
}

TEST_F(Purchases, RewardedVideoCountsPerDayWithTheLimitAndRollOver) {
  const StoreItemConfig limited = *run->Item("ability-bomb-3");  // 3 a day
  // The loop below uses up exactly this limit, so a changed configuration stops the test here
  // instead of giving a misleading count.
  ASSERT_EQ(limited.RVLimitPerDay, 3);
  for (int i = 0; i < 3; ++i) run->store->IncrementRVsWatchedCountForStoreItem(limited);
  EXPECT_EQ(run->store->GetRemainingRVsAvailableForStoreItem(limited), 0);
  run->data.PlayerGeneralData()->DaysSinceEpochOnLastSave -= 1;  // the save is from yesterday
  // With the saved day one behind, the refresh starts a new day and all 3 views are available
  // again.
  run->store->RefreshRemainingRVsAvailableForDay();
  EXPECT_EQ(run->store->GetRemainingRVsAvailableForStoreItem(limited), 3);
  StoreItemConfig unlimited = limited;
  // A limit of 0 means no limit: the remaining count stays at 1 however many videos were watched,
  // so the item stays on offer.
  unlimited.RVLimitPerDay = 0;
  for (int i = 0; i < 5; ++i) run->store->IncrementRVsWatchedCountForStoreItem(unlimited);
  EXPECT_EQ(run->store->GetRemainingRVsAvailableForStoreItem(unlimited), 1);
}

}  // namespace
}  // namespace Quenzo::economy_test
