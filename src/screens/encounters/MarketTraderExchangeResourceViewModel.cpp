/*
 * Sells everything the hero carries for coins in one press, as the step after the skill trader's
 * own screen. OpenFor checks the bag, shows the screen and hands it an action that ends the
 * trader's encounter. Showing builds the rows and stores one total; the sale pays that stored
 * total, empties the bag, runs the action and then hides. Cancelling ends the encounter directly
 * instead. Hiding clears the trader, the action and the total at once, so both button handlers
 * copy what they need before it.
 */
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "analytics/AnalyticsService.h"
#include "combat/RewardGrants.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "progression/encounters/SkillUpgradeTraderEncounter.h"
#include "screens/Screens.h"
#include "screens/rewards/ExchangeResourceCountUI.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cPanel{0.2f, 0.16f, 0.1f, 0.95f};
constexpr Color cGold{1, 0.85f, 0.3f, 1};
constexpr float cRowHeight = 90;
// Limits the rows drawn, not the sale: the total still counts everything in the bag, so with 9
// kinds the last 2 are paid for without a row.
constexpr int cMaxRows = 7;

int RowValue(const ResourceConfig* resource, int count) { return resource ? count * resource->ItemValue : 0; }
}  // namespace

int MarketTraderExchangeResourceViewModel::ExchangeValue(const Bag& bag, float bonusShare) {
  int total = 0;
  for (const auto& [resource, count] : bag) {
    const int value = RowValue(resource.get(), count);
    // The bonus is cut for each row before adding, not once on the sum. At 0.5, two rows worth 5
    // each give 5 + 2 twice, so 14, where cutting once on the sum of 10 would give 15.
    total += value + static_cast<int>(std::trunc(static_cast<float>(value) * bonusShare));
  }
  return total;
}

std::string MarketTraderExchangeResourceViewModel::BonusText(float bonusShare) {
  return fmt::format("+{0}%", bonusShare * 100.0f);
}

void MarketTraderExchangeResourceViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "ExchangePanel", {0.5f, 0.5f}, {0, -80}, {900, 1150}, cPanel);
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -60}, {860, 90})->transform(), "SELL YOUR LOOT", 58,
               TextAnchor::MiddleCenter, cGold);
  Ref<MarketTraderExchangeResourceViewModel> self(this);
  _lootExchangeHolder = UiKit::Rect(p, "LootExchangeHolder", {0.5f, 1}, {0, -560}, {860, 800});
  _lootExchangeContentHolder = UiKit::Fill(_lootExchangeHolder->transform(), "Content");
  _exchangeRateHolder =
      UiKit::Rect(_lootExchangeContentHolder->transform(), "ExchangeRate", {0.5f, 1}, {0, -45}, {820, cRowHeight - 10});
  UiKit::Label(UiKit::Rect(_exchangeRateHolder->transform(), "Label", {0, 0.5f}, {220, 0}, {420, 80})->transform(),
               "Trader's bonus", 40, TextAnchor::MiddleLeft);
  _exchangeRateText =
      UiKit::Label(UiKit::Rect(_exchangeRateHolder->transform(), "Rate", {1, 0.5f}, {-150, 0}, {260, 80})->transform(),
                   "", 44, TextAnchor::MiddleRight, cGold);
  _finalExchangeHolder = UiKit::Rect(_lootExchangeContentHolder->transform(), "FinalExchange", {0.5f, 1}, {0, -135},
                                     {820, cRowHeight - 10});
  UiKit::Label(UiKit::Rect(_finalExchangeHolder->transform(), "Label", {0, 0.5f}, {220, 0}, {420, 80})->transform(),
               "Total (coins)", 44, TextAnchor::MiddleLeft);
  _finalExchangeText = UiKit::Label(
      UiKit::Rect(_finalExchangeHolder->transform(), "Total", {1, 0.5f}, {-150, 0}, {260, 80})->transform(), "", 52,
      TextAnchor::MiddleRight, cGold);
  _noResourceHolder = UiKit::Rect(p, "NoResourceHolder", {0.5f, 0.5f}, {0, 60}, {860, 300});
  UiKit::Label(_noResourceHolder->transform(), "You carry nothing to sell", 44);
  Button* sell = UiKit::MakeButton(p, "ExchangeSellAllButton", "SELL ALL", {0.5f, 0}, {210, 90}, {380, 110},
                                   Color{0.2f, 0.65f, 0.3f, 1});
  sell->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedExchangeResource();
  });
  _sellAllButton = &sell->gameObject();
  UiKit::MakeButton(p, "ExchangeCancelButton", "NO THANKS", {0.5f, 0}, {-210, 90}, {380, 110},
                    Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnPressedCancel();
      });
}

void MarketTraderExchangeResourceViewModel::Show() {
  if (!_currentSkillUpgradeTrader) Log::Warning("[MarketTraderExchangeResourceViewModel] Shown without a trader");
  Show(_currentSkillUpgradeTrader.Get(), _currentOnExchangeAction);
}

void MarketTraderExchangeResourceViewModel::Show(SkillUpgradeTraderEncounter* trader, Action onExchange) {
  ViewModel::Show();
  // Hide returns early while this is set, so a reopened screen could not be closed without the
  // reset.
  _closing = false;
  _currentSkillUpgradeTrader = trader;
  _currentOnExchangeAction = std::move(onExchange);
  PropagateAndOrganiseResourceUIForExhange();
  // A fade-out from the last Hide may still be running, and its end would hide the screen that has
  // just opened.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
}

void MarketTraderExchangeResourceViewModel::PropagateAndOrganiseResourceUIForExhange() {
  for (auto& counter : _counters)
    if (GameObject* go = counter.Get()) engine::Destroy(go);
  _counters.clear();
  const auto* resources = Service<PlayerResources>::Get();
  const Bag empty;
  // A missing service is treated as an empty bag, so both cases end at the "nothing to sell" view.
  const Bag& bag = resources ? resources->GetOwnedResourcesFromDictionary() : empty;
  _currentSoftCurrencyExchangeValue = 0;
  if (bag.empty()) {
    _noResourceHolder->gameObject().SetActive(true);
    _sellAllButton->SetActive(false);
    _lootExchangeHolder->gameObject().SetActive(false);
    return;
  }
  _noResourceHolder->gameObject().SetActive(false);
  _sellAllButton->SetActive(true);
  _lootExchangeHolder->gameObject().SetActive(true);
  const float bonus =
      _currentSkillUpgradeTrader ? _currentSkillUpgradeTrader->MarketTraderResourceTradeValuePercentage() : 0.5f;
  Transform& parent = _lootExchangeContentHolder->transform();
  int row = 0;
  const auto* spawnables = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllSpawnablesConfig() : nullptr;
  const auto coins = spawnables ? spawnables->RuneResourceConfig : nullptr;
  for (const auto& [resource, count] : bag) {
    if (row >= cMaxRows) break;
    auto* counter = ExchangeResourceCountUI::Create(parent, "ExchangeResourceCount" + std::to_string(row));
    auto* rt = counter->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // Rows hang from the top edge, each centred in its 90 high slot: row 0 at -45, row 1 at -135,
    // row 2 at -225.
    rt->anchoredPosition = {0, -cRowHeight * (static_cast<float>(row) + 0.5f)};
    counter->Init(coins, resource);
    counter->SetValueString(fmt::format("x{0}", count));
    counter->SetExchangeValue(RowValue(resource.get(), count));
    _counters.emplace_back(&counter->gameObject());
    ++row;
  }
  // Worked out over the whole bag rather than the drawn rows, and kept so the sale pays the same
  // figure the player was shown.
  _currentSoftCurrencyExchangeValue = ExchangeValue(bag, bonus);
  _exchangeRateText->text = BonusText(bonus);
  // The bonus and the total close the list.
  _exchangeRateHolder->anchoredPosition = {0, -cRowHeight * (static_cast<float>(row) + 0.5f)};
  _finalExchangeHolder->anchoredPosition = {0, -cRowHeight * (static_cast<float>(row) + 1.5f)};
  _exchangeRateHolder->transform().SetAsLastSibling();
  _finalExchangeHolder->transform().SetAsLastSibling();
  _finalExchangeText->text = std::to_string(_currentSoftCurrencyExchangeValue);
}

void MarketTraderExchangeResourceViewModel::OnPressedExchangeResource() {
  // Hide switches this off for the fade-out, which keeps a second press from selling again.
  if (!_canvasGroup->interactable) return;
  // Copied because Hide sets the field to 0 before the sale is reported.
  const int total = _currentSoftCurrencyExchangeValue;
  const auto* spawnables = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllSpawnablesConfig() : nullptr;
  auto* grants = Service<RewardGrants>::Get();
  if (grants && spawnables && spawnables->RuneResourceConfig && total > 0)
    grants->ProcessItem({spawnables->RuneResourceConfig, total}, true);
  else if (total > 0)
    Log::Error("[MarketTraderExchangeResourceViewModel] No way to pay the coins; the bag is kept");
  // The bag is emptied after this check, so when the coins cannot be paid the resources and the
  // open screen both stay.
  if (!grants || !spawnables || !spawnables->RuneResourceConfig) return;
  if (auto* resources = Service<PlayerResources>::Get()) resources->ClearPlayerResources();
  // A copy keeps the function alive while it runs, even if the call leads back into Hide, which
  // resets the field.
  Action onExchange = _currentOnExchangeAction;
  if (onExchange) onExchange();
  Hide();
  AnalyticsService::TrackSoldResourcesToUpgradeTrader(total);
}

void MarketTraderExchangeResourceViewModel::OnPressedCancel() {
  if (!_canvasGroup->interactable) return;
  const int total = _currentSoftCurrencyExchangeValue;
  // Taken before Hide, which drops the reference. The encounter is ended here because the exchange
  // action is not run on a cancel.
  SkillUpgradeTraderEncounter* trader = _currentSkillUpgradeTrader.Get();
  Hide();
  if (trader) {
    trader->SetCameraConfigVolumeActiveState(false);
    // Ending the visit walks the hero back out of the trader's spot.
    trader->EndEncounter();
  }
  AnalyticsService::TrackClosedSellResourcesToUpgradeTraderPopup(total);
}

void MarketTraderExchangeResourceViewModel::Hide() {
  if (!gameObject().activeSelf() || _closing) return;
  _closing = true;
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 1;
  Ref<MarketTraderExchangeResourceViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    // Names the base method: a plain Hide() would come back to this override and return at the
    // _closing check.
    if (self) self->ViewModel::Hide();
  });
  // Cleared now, not when the fade ends, so the fading screen no longer points at the trader.
  // Ending the encounter is left to the callers.
  _currentOnExchangeAction = nullptr;
  _currentSkillUpgradeTrader = nullptr;
  _currentSoftCurrencyExchangeValue = 0;
}

bool MarketTraderExchangeResourceViewModel::OpenFor(SkillUpgradeTraderEncounter& trader) {
  const auto* resources = Service<PlayerResources>::Get();
  // Checked before the screen is raised, so with nothing to sell no screen opens and the caller
  // still has to end the encounter.
  if (!resources || resources->GetOwnedResourcesFromDictionary().empty()) return false;
  auto* screen = EnsureScreenOnTop<MarketTraderExchangeResourceViewModel>("MarketTraderExchangeResourceViewModel");
  if (!screen) return false;
  Ref<SkillUpgradeTraderEncounter> ref(&trader);
  screen->Show(&trader, [ref] {
    if (ref) ref->EndEncounter();
  });
  return true;
}

bool MarketTraderExchangeResourceViewModel::OpenForShowing() {
  auto* screen = EnsureScreenOnTop<MarketTraderExchangeResourceViewModel>("MarketTraderExchangeResourceViewModel");
  if (!screen) return false;
  // A null trader gives the default bonus of 0.5, and a null action means a sale ends no
  // encounter, though it still pays and empties the bag.
  screen->Show(nullptr, nullptr);
  return true;
}

}  // namespace Quenzo
