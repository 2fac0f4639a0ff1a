#include "economy/CurrencyService.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

int CurrencyService::GetCoinRewardForLevel(int level) const {
  if (level <= 1) return 500;
  if (level < 4) return 700;
  int coins = 700 + 100 * (level - 3) + engine::Random::Range(-100, 100);
  return static_cast<int>(std::lround(coins / 50.0)) * 50;
}

}  // namespace Quenzo
