/*
 * Passes the screens' wallet calls on to the currency service and keeps no balance of its own. The
 * service is looked up at every call, so no pointer to it is stored. While there is none, balances
 * read as zero, and spending or awarding only logs an error.
 */
#include "screens/store/CurrencyWallet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"
#include "progression/economy/CurrencyService.h"

namespace Quenzo {

CurrencyWallet::~CurrencyWallet() { OnDestroy(); }

void CurrencyWallet::Awake() {
  // Added only when none is registered, so an existing service and its balances stay in use.
  if (!Service<CurrencyService>::Exists()) gameObject().AddComponent<CurrencyService>();
  Service<Wallet>::Register(this, true);
}

void CurrencyWallet::OnDestroy() { Service<Wallet>::Unregister(this); }

CurrencyService* CurrencyWallet::Currency() const { return Service<CurrencyService>::Get(); }

int CurrencyWallet::HardCurrency() const {
  auto* currency = Currency();
  return currency ? currency->HardCurrency() : 0;
}

int CurrencyWallet::SoftCurrency() const {
  auto* currency = Currency();
  return currency ? currency->SoftCurrency() : 0;
}

void CurrencyWallet::SpendHardCurrency(int amount) {
  auto* currency = Currency();
  // The wallet's method returns nothing, so a refused spend shows only in the log; callers cannot
  // learn of it from the call.
  if (!currency || !currency->SpendHardCurrency(amount))
    engine::Log::Error("[CurrencyWallet] Could not spend " + std::to_string(amount) + " hard currency");
}

void CurrencyWallet::AwardCurrency(CurrencyType type, int value) {
  auto* currency = Currency();
  if (!currency) {
    engine::Log::Error("[CurrencyWallet] No currency service to award to");
    return;
  }
  switch (type) {
    case CurrencyType::SC:
      currency->AddSoftCurrency(value);
      break;
    case CurrencyType::HC:
      currency->AddHardCurrency(value);
      break;
    default:
      engine::Log::Error("[CurrencyWallet] Cannot award currency of this type");
      break;
  }
}

int CurrencyWallet::GetCoinRewardForLevel(int level) const {
  if (level <= 1) return 500;
  if (level < 4) return 700;
  // The offset is drawn anew at each call, so the same level can give different rewards; keep the
  // result if it is both shown and paid. Level 6 with an offset of -63 gives 937, rounded to 950.
  int coins = 700 + 100 * (level - 3) + engine::Random::Range(-100, 100);
  return static_cast<int>(std::lround(coins / 50.0)) * 50;
}

}  // namespace Quenzo
