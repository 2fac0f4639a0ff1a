#pragma once
#include "economy/Wallet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quenzo {

namespace ClientServerShared {
class PlayerCurrencyData;
}

// The player's soft, hard and star currency while the game runs. Read from the currency
// save part at start-up; the save commit copies the amounts back. Registered as itself and
// as the screens' `Wallet` while it lives.
class CurrencyService : public engine::Component, public Wallet {
 public:
  ~CurrencyService() override;
  void Awake() override;
  void OnDestroy() override;

  void LoadFrom(const ClientServerShared::PlayerCurrencyData& record);

  int SoftCurrency() const override { return _softCurrency; }
  int HardCurrency() const override { return _hardCurrency; }
  int StarCurrency() const { return _starCurrency; }
  // Amounts below 0 are refused with an error line; a balance saturates, never wraps.
  void AddSoftCurrency(int amount);
  void AddHardCurrency(int amount);
  // False (nothing spent) when the balance is short.
  bool SpendSoftCurrency(int amount);
  bool SpendHardCurrency(int amount) override;
  void AwardCurrency(CurrencyType type, int value) override;
  // 500 for level 1, 700 below level 4, then 100 more per level with an offset in
  // [-100, 100), rounded to a multiple of 50.
  int GetCoinRewardForLevel(int level) const override;

  engine::Event<> OnCurrencyChanged;

 private:
  int _softCurrency = 0;
  int _hardCurrency = 0;
  int _starCurrency = 0;
};

}  // namespace Quenzo
