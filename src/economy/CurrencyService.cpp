/*
 * Holds the player's three balances in memory and tells the rest of the game when they change.
 * Earnings pass through Add and spending through Take, which check the amount before the balance
 * moves; OnCurrencyChanged follows, and then the counter events in the paths that animate. The
 * balance is final before the events go out, so the counters on screen merely catch up with it.
 * Awake makes the service reachable through Service, and LoadFrom replaces all three balances at
 * once.
 */
#include "economy/CurrencyService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "config/ConfigRecord.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
bool Add(int& balance, int amount, CurrencyType type) {
  if (amount < 0) {
    engine::Log::Error("[CurrencyService] Refused to add a negative amount of " + EnumName(type));
    return false;
  }
  // The room left is compared instead of the sum, because signed overflow is undefined. With a
  // balance of 2147483600 and an amount of 100 there is room for 47, so the balance becomes
  // 2147483647. The subtraction relies on a balance of 0 or more, which Loaded and Take keep.
  balance = amount > std::numeric_limits<int>::max() - balance ? std::numeric_limits<int>::max() : balance + amount;
  return true;
}

bool Take(int& balance, int amount) {
  // Spending 0 or the whole balance succeeds; a refusal leaves the balance untouched.
  if (amount < 0 || amount > balance) return false;
  balance -= amount;
  return true;
}

int Loaded(int saved, const char* what) {
  if (saved >= 0) return saved;
  engine::Log::Error(std::string("[CurrencyService] The saved ") + what + " balance " + std::to_string(saved) +
                     " is below 0; it is read as 0");
  return 0;
}
}  // namespace

CurrencyFlyPoint CurrencyFlyPoint::Of(const engine::RectTransform* widget) {
  if (!widget) return {};
  const engine::Rect r = widget->screenRect();
  // The pivot is a fraction of the widget's size: x 100, width 200 and pivot.x 0.5 give 200.
  return Screen({r.x + r.width * widget->pivot.x, r.y + r.height * widget->pivot.y});
}

// Takes the registrations back for an object that dies without OnDestroy having been called.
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
  _softCurrency = Loaded(record.SoftCurrency, "soft currency");
  _hardCurrency = Loaded(record.HardCurrency, "hard currency");
  _starCurrency = Loaded(record.StarCurrency, "star currency");
  _initialized = true;
  // Raised after all three balances and the flag are set, so a listener never sees a half-loaded
  // wallet.
  OnCurrencyChanged.Invoke();
  for (CurrencyType type : {CurrencyType::SC, CurrencyType::HC, CurrencyType::STARC})
    TellCounters(CurrencyCounterEvent::Kind::Set, type);
}

void CurrencyService::TellCounters(CurrencyCounterEvent::Kind kind, CurrencyType type, int amount,
                                   CurrencyFlyPoint point) {
  if (!BalanceOf(type)) return;
  // Sent after the change, so `value` is the new balance: spending 30 of 100 sends value 70 and
  // amount 30.
  OnCounterEvent.Invoke(CurrencyCounterEvent{kind, type, Balance(type), amount, point});
}

// Points at the member itself, so callers change the balance through it. Null marks a type this
// service does not keep, and callers must test for it.
int* CurrencyService::BalanceOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::SC:
      return &_softCurrency;
    case CurrencyType::HC:
      return &_hardCurrency;
    case CurrencyType::STARC:
      return &_starCurrency;
    default:
      return nullptr;
  }
}

int CurrencyService::Balance(CurrencyType type) const {
  switch (type) {
    case CurrencyType::SC:
      return _softCurrency;
    case CurrencyType::HC:
      return _hardCurrency;
    case CurrencyType::STARC:
      return _starCurrency;
    default:
      return 0;
  }
}

void CurrencyService::AddSoftCurrency(int amount) { AwardCurrencyInstant(CurrencyType::SC, amount); }

void CurrencyService::AddHardCurrency(int amount) { AwardCurrencyInstant(CurrencyType::HC, amount); }

void CurrencyService::AwardCurrencyInstant(CurrencyType type, int amount) {
  int* balance = BalanceOf(type);
  // Unlike AwardCurrency, this ignores an unknown type without a log line and sends no earn or
  // counter event.
  if (balance && Add(*balance, amount, type)) OnCurrencyChanged.Invoke();
}

bool CurrencyService::Spend(CurrencyType type, int amount) {
  int* balance = BalanceOf(type);
  if (!balance || !Take(*balance, amount)) return false;
  OnCurrencyChanged.Invoke();
  TellCounters(CurrencyCounterEvent::Kind::Spend, type, amount);
  return true;
}

bool CurrencyService::SpendSoftCurrency(int amount) { return Spend(CurrencyType::SC, amount); }

bool CurrencyService::SpendSoftCurrency(int amount, CurrencyFlyPoint to) {
  int* balance = BalanceOf(CurrencyType::SC);
  if (!balance || !Take(*balance, amount)) return false;
  OnCurrencyChanged.Invoke();
  TellCounters(CurrencyCounterEvent::Kind::Spend, CurrencyType::SC, amount, to);
  return true;
}

bool CurrencyService::SpendHardCurrency(int amount) { return Spend(CurrencyType::HC, amount); }

bool CurrencyService::SpendStarCurrency(int amount) { return Spend(CurrencyType::STARC, amount); }

void CurrencyService::AwardCurrency(CurrencyType type, int value) { AwardCurrency(type, value, {}); }

void CurrencyService::AwardCurrency(CurrencyType type, int value, CurrencyFlyPoint from) {
  int* balance = BalanceOf(type);
  if (!balance) {
    engine::Log::Error("[CurrencyService] Cannot award currency of type " + EnumName(type));
    return;
  }
  if (!Add(*balance, value, type)) return;
  OnCurrencyChanged.Invoke();
  // The balance is read again after the OnCurrencyChanged listeners have run, so a spend made by
  // one of them is already in the number sent.
  OnCurrencyEarned.Invoke(type, value, *balance);
  TellCounters(CurrencyCounterEvent::Kind::Earn, type, value, from);
}

void CurrencyService::AwardCurrencyVisualDoober(CurrencyType type, int amount, CurrencyFlyPoint from) {
  if (amount <= 0) return;
  OnCurrencyEarned.Invoke(type, amount, Balance(type));
  TellCounters(CurrencyCounterEvent::Kind::Earn, type, amount, from);
}

void CurrencyService::UpdateCurrencyValueToOwnedAmount(CurrencyType type) {
  TellCounters(CurrencyCounterEvent::Kind::CountTo, type);
}

void CurrencyService::UpdateCurrenyUIInstant(CurrencyType type) { TellCounters(CurrencyCounterEvent::Kind::Set, type); }

int CurrencyService::CoinRewardBase(int level) {
  // Upper bounds inclusive; the 300 to 499 band is lower than the one before it, as tuned.
  static constexpr std::pair<int, int> cBands[] = {{14, 700},   {29, 850},    {49, 950},   {89, 1100},
                                                   {119, 1400}, {179, 1800},  {299, 2400}, {499, 2100},
                                                   {799, 4300}, {1199, 5500}, {1599, 8300}};
  // The first band whose upper bound reaches the level wins, so the table must stay in ascending
  // order. Level 30 misses 29 and gives 950; level 1600 passes the last band and gives 8600.
  for (const auto& [upTo, base] : cBands)
    if (level <= upTo) return base;
  return 8600;
}

int CurrencyService::RoundCoinReward(int coins) {
  // With the default rounding mode 1125 is 22.5 steps and becomes 1100, while 1175 is 23.5 steps
  // and becomes 1200.
  return static_cast<int>(std::nearbyint(static_cast<float>(coins) / 50.0f)) * 50;
}

int CurrencyService::GetCoinRewardForLevel(int level) const {
  if (level == 1) return 500;
  if (level < 4) return 700;
  // For level 20 the base is 850; an offset of 37 gives 887, which rounds to 900. Each call draws
  // a new offset, so a caller that shows a reward and then pays it must keep the first result.
  return RoundCoinReward(CoinRewardBase(level) + engine::Random::Range(-100, 100));
}

}  // namespace Quenzo
