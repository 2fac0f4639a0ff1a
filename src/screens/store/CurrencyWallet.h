#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/ScreenLinks.h"

namespace Quenzo {

class CurrencyService;

// The screens' purse over the game's currency service (made beside it when the scene has
// none). Registered as `Service<Wallet>` while it lives.
class CurrencyWallet : public engine::Component, public Wallet {
 public:
  ~CurrencyWallet() override;
  void Awake() override;
  void OnDestroy() override;

  int HardCurrency() const override;
  int SoftCurrency() const override;
  void SpendHardCurrency(int amount) override;
  void AwardCurrency(CurrencyType type, int value) override;
  // 500 for level 1, 700 below level 4, then 100 more per level with an offset in
  // [-100, 100), rounded to a multiple of 50.
  int GetCoinRewardForLevel(int level) const override;

 private:
  CurrencyService* Currency() const;
};

}  // namespace Quenzo
