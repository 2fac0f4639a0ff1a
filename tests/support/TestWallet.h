#pragma once
#include "combat/Wallet.h"
#include "foundation/Service.h"

namespace TestSupport {

// A wallet of a test's own, registered as `Service<Wallet>` while it lives, so a test of a
// lower library sees what reaches the player's currencies.
class TestWallet : public Quenzo::Wallet {
 public:
  TestWallet() { Quenzo::Service<Quenzo::Wallet>::Register(this, true); }
  ~TestWallet() override { Quenzo::Service<Quenzo::Wallet>::Unregister(this); }
  TestWallet(const TestWallet&) = delete;
  TestWallet& operator=(const TestWallet&) = delete;

  int soft = 0, hard = 0, star = 0;
  int SoftCurrency() const override { return soft; }
  int HardCurrency() const override { return hard; }
  int StarCurrency() const override { return star; }
  bool SpendSoftCurrency(int amount) override { return Spend(soft, amount); }
  bool SpendHardCurrency(int amount) override { return Spend(hard, amount); }
  void AwardCurrency(Quenzo::CurrencyType type, int value) override {
    if (type == Quenzo::CurrencyType::SC) soft += value;
    if (type == Quenzo::CurrencyType::HC) hard += value;
    if (type == Quenzo::CurrencyType::STARC) star += value;
  }
  int GetCoinRewardForLevel(int) const override { return 0; }

 private:
  static bool Spend(int& balance, int amount) {
    if (amount < 0 || amount > balance) return false;
    balance -= amount;
    return true;
  }
};

}  // namespace TestSupport
