/*
 * Holds the currency balances in memory and offers them under two service types. Both
 * registrations point to this one object, so code that asks for either sees the same balances.
 */
#include "screens/store/CurrencyService.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

CurrencyService::~CurrencyService() { OnDestroy(); }

void CurrencyService::Awake() {
  Service<CurrencyService>::Register(this);
  Service<Wallet>::Register(this);
}

void CurrencyService::OnDestroy() {
  Service<CurrencyService>::Unregister(this);
  Service<Wallet>::Unregister(this);
}

void CurrencyService::SpendHardCurrency(int amount) { _hardCurrency -= amount; }

void CurrencyService::AwardCurrency(CurrencyType type, int value) {
  switch (type) {
    case CurrencyType::SC:
      _softCurrency += value;
      break;
    case CurrencyType::HC:
      _hardCurrency += value;
      break;
    case CurrencyType::STARC:
      _starCurrency += value;
      break;
    default:
      engine::Log::Error("[CurrencyService] Cannot award currency of this type");
      break;
  }
}

int CurrencyService::GetCoinRewardForLevel(int level) const {
  if (level <= 1) return 500;
  if (level < 4) return 700;
  // At level 10 the base is 1400; an offset of 37 gives 1437, which is 28.74 fifties, rounded to
  // 29, so 1450. Dividing by 50.0 keeps the fraction that the rounding needs.
  int coins = 700 + 100 * (level - 3) + engine::Random::Range(-100, 100);
  return static_cast<int>(std::lround(coins / 50.0)) * 50;
}

}  // namespace Quenzo
