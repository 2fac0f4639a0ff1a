#pragma once
// The skill trader's offer for the carried bag: each resource's worth in coins, the trader's
// bonus on top, and one press that sells the whole bag for the total.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ResourceConfig;
class SkillUpgradeTraderEncounter;

class MarketTraderExchangeResourceViewModel : public ViewModel {
 public:
  using Action = std::function<void()>;
  using Bag = std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>>;
  static constexpr float cFadeSeconds = 0.25f;

  void Awake() override;
  void Show(SkillUpgradeTraderEncounter* trader, Action onExchange);
  void Show() override;
  void OnPressedExchangeResource();
  void OnPressedCancel();
  void Hide() override;
  // Opens for the trader when the bag holds something to sell; the sale or the cancel
  // ends the trader's encounter. False (nothing opened) otherwise.
  static bool OpenFor(SkillUpgradeTraderEncounter& trader);
  // Opens over the battle without a trader (`--show-screen`).
  static bool OpenForShowing();
  // The bag's worth: each count times its item value, each with the bonus share cut to a
  // whole number.
  static int ExchangeValue(const Bag& bag, float bonusShare);
  // "+50%" for 0.5.
  static std::string BonusText(float bonusShare);

  int CurrentSoftCurrencyExchangeValue() const { return _currentSoftCurrencyExchangeValue; }
  int CounterCount() const { return static_cast<int>(_counters.size()); }
  bool NoResourceShowing() const { return _noResourceHolder->gameObject().activeSelf(); }
  bool SellAllShowing() const { return _sellAllButton->activeSelf(); }
  const std::string& BonusShown() const { return _exchangeRateText->text; }

 private:
  void PropagateAndOrganiseResourceUIForExhange();
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _lootExchangeContentHolder, _lootExchangeHolder, _noResourceHolder,
      _exchangeRateHolder, _finalExchangeHolder;
  engine::Ref<engine::Text> _exchangeRateText, _finalExchangeText;
  engine::Ref<engine::GameObject> _sellAllButton;
  std::vector<engine::Ref<engine::GameObject>> _counters;
  engine::Ref<SkillUpgradeTraderEncounter> _currentSkillUpgradeTrader;
  Action _currentOnExchangeAction;
  int _currentSoftCurrencyExchangeValue = 0;
  bool _closing = false;
};

}  // namespace Quenzo
