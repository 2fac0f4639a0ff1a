#pragma once
#include "config/CurrencyType.h"

namespace Quenzo {

// The player's currencies as the screens and the carried bag spend and award them
// (`Service<Wallet>`), so either can be tested against a wallet of its own.
class Wallet {
 public:
  virtual ~Wallet() = default;
  virtual int HardCurrency() const = 0;
  virtual int SoftCurrency() const = 0;
  virtual int StarCurrency() const { return 0; }
  // False, and nothing spent, when the balance is short.
  virtual bool SpendHardCurrency(int amount) = 0;
  virtual bool SpendSoftCurrency(int amount) {
    (void)amount;
    return false;
  }
  virtual void AwardCurrency(CurrencyType type, int value) = 0;
  virtual int GetCoinRewardForLevel(int level) const = 0;
};

}  // namespace Quenzo
