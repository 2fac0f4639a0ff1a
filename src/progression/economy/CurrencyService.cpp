/*
 * Holds two balances that stay between 0 and the int maximum, and raises OnCurrencyChanged after a
 * load or an accepted change, while a refused change raises nothing.
 */
#include "progression/economy/CurrencyService.h"

#include <limits>

#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// The room left is compared before adding, so the sum itself cannot overflow: with 2147483600 held
// and 100 added, 100 is more than the 47 left and the balance becomes 2147483647. This needs a
// balance of at least 0.
bool Add(int& balance, int amount, const char* what) {
  if (amount < 0) {
    engine::Log::Error(std::string("[CurrencyService] Refused to add a negative amount of ") + what);
    return false;
  }
  // A balance saturates rather than wrapping into debt.
  balance = amount > std::numeric_limits<int>::max() - balance ? std::numeric_limits<int>::max() : balance + amount;
  return true;
}

// Spending the exact balance is allowed and leaves 0. A negative amount is refused because
// subtracting it would raise the balance.
bool Spend(int& balance, int amount) {
  if (amount < 0 || amount > balance) return false;
  balance -= amount;
  return true;
}
}  // namespace

CurrencyService::~CurrencyService() { OnDestroy(); }

void CurrencyService::Awake() { Service<CurrencyService>::Register(this); }

void CurrencyService::OnDestroy() { Service<CurrencyService>::Unregister(this); }

void CurrencyService::LoadFrom(const ClientServerShared::PlayerCurrencyData& record) {
  // Negative saved amounts become 0, which Add relies on.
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

}  // namespace Quenzo
