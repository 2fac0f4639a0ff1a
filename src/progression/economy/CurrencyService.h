#pragma once
// The player's soft and hard currency while the game runs. Read from the currency save
// part at start-up; the save commit copies the amounts back. Registered while it lives.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quenzo {

namespace ClientServerShared {
class PlayerCurrencyData;
}

class CurrencyService : public engine::Component {
 public:
  ~CurrencyService() override;
  void Awake() override;
  void OnDestroy() override;

  void LoadFrom(const ClientServerShared::PlayerCurrencyData& record);

  int SoftCurrency() const { return _softCurrency; }
  int HardCurrency() const { return _hardCurrency; }
  // Amounts below 0 are refused with an error line.
  void AddSoftCurrency(int amount);
  void AddHardCurrency(int amount);
  // False (nothing spent) when the balance is short.
  bool SpendSoftCurrency(int amount);
  bool SpendHardCurrency(int amount);

  engine::Event<> OnCurrencyChanged;

 private:
  int _softCurrency = 0;
  int _hardCurrency = 0;
};

}  // namespace Quenzo
