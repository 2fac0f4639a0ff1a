#pragma once
#include "combat/Wallet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Quenzo {

namespace ClientServerShared {
class PlayerCurrencyData;
}

// Where a counter's fly-in starts or a spend's flight ends: a point of the level, a point of
// the screen in pixels, or neither (the middle of the screen).
struct CurrencyFlyPoint {
  enum class Space { None, World, Screen };
  Space space = Space::None;
  engine::Vector3 point;
  static CurrencyFlyPoint World(engine::Vector3 p) { return {Space::World, p}; }
  static CurrencyFlyPoint Screen(engine::Vector2 p) { return {Space::Screen, {p.x, p.y, 0}}; }
  // A widget's pivot on the screen; none without a widget.
  static CurrencyFlyPoint Of(const engine::RectTransform* widget);
};

// What the currency counters on screen are told to do.
struct CurrencyCounterEvent {
  enum class Kind {
    Set,      // show `value` at once
    CountTo,  // count to `value`
    Earn,     // `amount` flies in from `point` and counts up to `value`
    Spend,    // `amount` leaves: the counter counts down from `value` + `amount` to `value`
  };
  Kind kind = Kind::Set;
  CurrencyType type = CurrencyType::None;
  int value = 0;
  int amount = 0;
  CurrencyFlyPoint point;
};

// The player's soft, hard and star currency while the game runs. Read from the currency
// save part at start-up; the save commit copies the three amounts back. Registered as
// itself and as the screens' `Wallet` while it lives.
class CurrencyService : public engine::Component, public Wallet {
 public:
  ~CurrencyService() override;
  void Awake() override;
  void OnDestroy() override;

  // A saved balance below 0 (a hand-edited or damaged save) is refused with an error line
  // and read as 0.
  void LoadFrom(const ClientServerShared::PlayerCurrencyData& record);
  bool Initialized() const { return _initialized; }

  int SoftCurrency() const override { return _softCurrency; }
  int HardCurrency() const override { return _hardCurrency; }
  int StarCurrency() const override { return _starCurrency; }
  int Balance(CurrencyType type) const;
  // Amounts below 0 are refused with an error line; a balance saturates, never wraps.
  void AddSoftCurrency(int amount);
  void AddHardCurrency(int amount);
  // Adds to the balance of SC, HC or STARC; other types change nothing.
  void AwardCurrencyInstant(CurrencyType type, int amount);
  // False (nothing spent) when the balance is short.
  bool SpendSoftCurrency(int amount) override;
  bool SpendHardCurrency(int amount) override;
  bool SpendStarCurrency(int amount);
  bool Spend(CurrencyType type, int amount);
  // As `AwardCurrencyInstant`, then the counter's fly-in (`OnCurrencyEarned`) from the
  // middle of the screen, or from `from`.
  void AwardCurrency(CurrencyType type, int value) override;
  void AwardCurrency(CurrencyType type, int value, CurrencyFlyPoint from);
  // Only the fly-in of an amount already counted: the counter counts up by it.
  void AwardCurrencyVisualDoober(CurrencyType type, int amount, CurrencyFlyPoint from);
  // The counter counts to the balance, or shows it at once.
  void UpdateCurrencyValueToOwnedAmount(CurrencyType type);
  void UpdateCurrenyUIInstant(CurrencyType type);
  // Spends, and the spent amount flies from the counter to `to`.
  bool SpendSoftCurrency(int amount, CurrencyFlyPoint to);
  // 500 for level 1, 700 for the others below level 4; from level 4 the level's band
  // base with an offset in [-100, 100), rounded to a multiple of 50 (halves to even).
  int GetCoinRewardForLevel(int level) const override;
  // The band base of a level from 4 on.
  static int CoinRewardBase(int level);
  // To the nearest multiple of 50, halves to even.
  static int RoundCoinReward(int coins);

  engine::Event<> OnCurrencyChanged;
  // A counter's earn animation: the type, the amount gained and the new balance.
  engine::Event<CurrencyType, int, int> OnCurrencyEarned;
  engine::Event<const CurrencyCounterEvent&> OnCounterEvent;

 private:
  int* BalanceOf(CurrencyType type);
  void TellCounters(CurrencyCounterEvent::Kind kind, CurrencyType type, int amount = 0, CurrencyFlyPoint point = {});

  int _softCurrency = 0;
  int _hardCurrency = 0;
  int _starCurrency = 0;
  bool _initialized = false;
};

}  // namespace Quenzo
