#include "economy/CurrencyService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
bool Add(int& balance, int amount, const char* what) {
  if (amount < 0) {
    engine::Log::Error(std::string("[CurrencyService] Refused to add a negative amount of ") + what);
    return false;
  }
  balance = amount > std::numeric_limits<int>::max() - balance ? std::numeric_limits<int>::max() : balance + amount;
  return true;
}

bool Spend(int& balance, int amount) {
  if (amount < 0 || amount > balance) return false;
  balance -= amount;
  return true;
}
}  // namespace

CurrencyService::~CurrencyService() { OnDestroy(); }

void CurrencyService::Awake() {
  Service<CurrencyService>::Register(this);
  Service<Wallet>::Register(this, true);
}

void CurrencyService::OnDestroy() {
  Service<CurrencyService>::Unregister(this);
  Service<Wallet>::Unregister(this);
}

void CurrencyService::LoadFrom(const ClientServerShared::PlayerCurrencyData& record) {
  _softCurrency = std::max(0, record.SoftCurrency);
  _hardCurrency = std::max(0, record.HardCurrency);
  OnCurrencyChanged.Invoke();
}

void CurrencyService::AddSoftCurrency(int amount) {
  if (Add(_softCurrency, amount, "soft currency")) OnCurrencyChanged.Invoke();
}

void CurrencyService::AddHardCurrency(int amount) {
  if (Add(_hardCurrency, amount, "hard currency")) OnCurrencyChanged.Invoke();
}

bool CurrencyService::SpendSoftCurrency(int amount) {
  if (!Spend(_softCurrency, amount)) return false;
  OnCurrencyChanged.Invoke();
  return true;
}

bool CurrencyService::SpendHardCurrency(int amount) {
  if (!Spend(_hardCurrency, amount)) return false;
  OnCurrencyChanged.Invoke();
  return true;
}

void CurrencyService::AwardCurrency(CurrencyType type, int value) {
  switch (type) {
    case CurrencyType::SC:
      AddSoftCurrency(value);
      break;
    case CurrencyType::HC:
      AddHardCurrency(value);
      break;
    case CurrencyType::STARC:
      if (Add(_starCurrency, value, "star currency")) OnCurrencyChanged.Invoke();
      break;
    default:
      engine::Log::Error("[CurrencyService] Cannot award currency of this type");
      break;
  }
}

int CurrencyService::CoinRewardBase(int level) {
  // Upper bounds inclusive; the 300 to 499 band is lower than the one before it, as tuned.
  static constexpr std::pair<int, int> cBands[] = {{14, 700},   {29, 850},    {49, 950},   {89, 1100},
                                                   {119, 1400}, {179, 1800},  {299, 2400}, {499, 2100},
                                                   {799, 4300}, {1199, 5500}, {1599, 8300}};
  for (const auto& [upTo, base] : cBands)
    if (level <= upTo) return base;
  return 8600;
}

int CurrencyService::RoundCoinReward(int coins) {
  return static_cast<int>(std::nearbyint(static_cast<float>(coins) / 50.0f)) * 50;
}

int CurrencyService::GetCoinRewardForLevel(int level) const {
  if (level == 1) return 500;
  if (level < 4) return 700;
  return RoundCoinReward(CoinRewardBase(level) + engine::Random::Range(-100, 100));
}

}  // namespace Quenzo
