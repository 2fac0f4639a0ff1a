#pragma once
#include "engine/core/Component.h"
#include "screens/ScreenLinks.h"

namespace Quenzo {

// The player's soft and hard currency balances as the level screens pay and spend them.
// Registered as itself and as the screens' `Wallet` while it lives.
class CurrencyService : public engine::Component, public Wallet {
 public:
  ~CurrencyService() override;
  void Awake() override;
  void OnDestroy() override;

  int HardCurrency() const override { return _hardCurrency; }
  int SoftCurrency() const override { return _softCurrency; }
  int StarCurrency() const { return _starCurrency; }
  // Checks nothing: callers test the balance first.
  void SpendHardCurrency(int amount) override;
  void AwardCurrency(CurrencyType type, int value) override;
  // 500 for level 1, 700 below level 4, then 100 more per level with an offset in
  // [-100, 100), rounded to a multiple of 50.
  int GetCoinRewardForLevel(int level) const override;

 private:
  int _softCurrency = 0;
  int _hardCurrency = 0;
  int _starCurrency = 0;
};

}  // namespace Quenzo
