/*
 * Keeps the currency counters in step with the currency service and places them over whichever
 * screen is in front. Update looks for the service and Bind subscribes to it, chooses and stacks
 * the counters and fills in balances; after that, counter events drive them. LateUpdate decides
 * whether the bar is seen and where it stands among its siblings. Two switches hide it
 * independently: the container, set by Show and Hide, and the group's alpha, set from the owner
 * screen.
 */
#include "screens/hud/CurrencyDisplay.h"

#include <algorithm>
#include <vector>

#include "data/TitleData.h"
#include "economy/CurrencyService.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
struct TitleCurrencies {
  bool hard = false, star = false;
};

// Missing title data at any level gives false for both, so just the soft-currency counter shows.
TitleCurrencies CurrenciesOfTheTitle() {
  const auto& title = TitleDataService::QuenzoTitleData();
  if (!title || !title->Features || !title->Features->EconomyFeatures) return {};
  return {title->Features->EconomyFeatures->HasHardCurrency, title->Features->EconomyFeatures->HasStarCurrency};
}
}  // namespace

CurrencyDisplay* CurrencyDisplay::Create(ViewStack& stack) {
  auto* root = GameObject::Create("CurrencyDisplay", &stack.transform());
  root->AddComponent<RectTransform>()->Stretch();
  auto* display = root->AddComponent<CurrencyDisplay>();
  display->_stack = &stack;
  display->_group = UiKit::Group(*root);
  // The display stretches over the whole stack, so it must let touches through to the screens
  // beneath.
  display->_group->blocksRaycasts = false;
  display->_group->interactable = false;
  // Stays invisible until LateUpdate finds a screen to belong to.
  display->_group->alpha = 0;
  // Anchored to the top right corner and placed by its centre: y is -8 - 136 / 2 = -76, which
  // leaves the top edge 8 below the screen's.
  auto* container = UiKit::Rect(root->transform(), "Container", {1, 1},
                                {-cRightMargin - CurrencyUI::cWidth / 2, -cTopMargin - cBarHeight / 2},
                                {CurrencyUI::cWidth, cBarHeight});
  display->_container = &container->gameObject();
  // Drawn last, so the icons fly over the counters.
  display->_flyLayer = UiKit::Fill(root->transform(), "FlyLayer");
  const StoreService* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  // The built-in icon name stands in when there is no store, no config or an empty name.
  const std::string soft = config && !config->SoftCurrencyIcon.empty() ? config->SoftCurrencyIcon : "icon-rune";
  const std::string hard = config && !config->HardCurrencyIcon.empty() ? config->HardCurrencyIcon : "icon-gem";
  display->_currencyUISoft = CurrencyUI::Create(container->transform(), "CurrencyUISoft", CurrencyType::SC, soft,
                                                cRowHeight, *display->_flyLayer);
  display->_currencyUIHard = CurrencyUI::Create(container->transform(), "CurrencyUIHard", CurrencyType::HC, hard,
                                                cRowHeight, *display->_flyLayer);
  display->_currencyUIStar = CurrencyUI::Create(container->transform(), "CurrencyUIStar", CurrencyType::STARC,
                                                "star-complete", cRowHeight, *display->_flyLayer);
  display->_currencyUIHard->gameObject().SetActive(false);
  display->_currencyUIStar->gameObject().SetActive(false);
  // Binds at once if the service already exists, so the counters start with real balances and not
  // with zeros.
  display->Update();
  return display;
}

void CurrencyDisplay::Show() {
  if (GameObject* container = _container.Get()) container->SetActive(true);
}

// Switches off the container and not this object, so Update and LateUpdate go on running and Show
// can bring it back.
void CurrencyDisplay::Hide() {
  if (GameObject* container = _container.Get()) container->SetActive(false);
}

CurrencyUI* CurrencyDisplay::CounterOf(CurrencyType type) const {
  switch (type) {
    case CurrencyType::SC:
      return _currencyUISoft.Get();
    case CurrencyType::HC:
      return _currencyUIHard.Get();
    case CurrencyType::STARC:
      return _currencyUIStar.Get();
    default:
      return nullptr;
  }
}

void CurrencyDisplay::Update() {
  auto* currency = Service<CurrencyService>::Get();
  // Checked on every update because the service can appear later or be replaced by another. If it
  // is absent, the old binding stays.
  if (currency && currency != _bound.Get()) Bind(*currency);
}

void CurrencyDisplay::Bind(CurrencyService& currency) {
  _bound = &currency;
  // The old subscription goes before the new one is made, so that one service at a time feeds the
  // counters.
  _counterEvents.Disconnect();
  Ref<CurrencyDisplay> self(this);
  _counterEvents = currency.OnCounterEvent.Subscribe([self](const CurrencyCounterEvent& event) {
    if (self) self->OnCounterEvent(event);
  });
  // The hard-currency counter only when the title has gems; stars likewise.
  const TitleCurrencies title = CurrenciesOfTheTitle();
  _currencyUIHard->gameObject().SetActive(title.hard);
  _currencyUIStar->gameObject().SetActive(title.star);
  std::vector<CurrencyUI*> shown;
  for (CurrencyUI* counter : {_currencyUISoft.Get(), _currencyUIHard.Get(), _currencyUIStar.Get()})
    if (counter && counter->gameObject().activeSelf()) shown.push_back(counter);
  // Three counters share the bar at 136 / 3, about 45.3 each; two would get 68 and are capped at
  // 66. The max keeps the division valid when no counter is shown.
  const float row = std::min(cRowHeight, cBarHeight / static_cast<float>(std::max<std::size_t>(1, shown.size())));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto* rt = shown[i]->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // Rows are placed by their centres, downwards from the top: two rows of 66 sit at -33 and -99.
    rt->anchoredPosition = {0, -row * (static_cast<float>(i) + 0.5f)};
  }
  for (CurrencyUI* counter : shown) counter->InstantUpdateValue(currency.Balance(counter->Type()));
  // A new binding also makes the bar visible again after an earlier Hide.
  Show();
}

void CurrencyDisplay::OnCounterEvent(const CurrencyCounterEvent& event) {
  CurrencyUI* counter = CounterOf(event.type);
  if (!counter) return;
  using Kind = CurrencyCounterEvent::Kind;
  // Unseen, a counter just keeps the balance: no flight nobody watches.
  const bool animate = Seen() && counter->gameObject().activeInHierarchy();
  switch (event.kind) {
    case Kind::Set:
      counter->InstantUpdateValue(event.value);
      break;
    case Kind::CountTo:
      counter->UpdateValue(event.value);
      break;
    case Kind::Earn:
      // Out of sight, the value is set at once unless icons are still flying, as those go on
      // counting by themselves. LateUpdate catches up with the balance when the bar comes back
      // into sight with nothing in flight.
      if (animate)
        counter->EarnCurrency(event.value, event.amount, event.point);
      else if (counter->FlightsInProgress() == 0)
        counter->InstantUpdateValue(event.value);
      break;
    case Kind::Spend:
      if (animate)
        counter->SpendCurrency(event.value, event.amount, event.point);
      else
        counter->InstantUpdateValue(event.value);
      break;
  }
}

Transform* CurrencyDisplay::Owner() const {
  // The home first: the HUD may still be fading out under it.
  auto* home = Service<HomeScreen>::Get();
  auto* bar = Service<MainTabMenuView>::Get();
  // The home counts as owner only with its tab bar active, since the bar's transform is the one to
  // stand over.
  if (home && home->HomeShown() && bar && bar->gameObject().activeInHierarchy()) return &bar->transform();
  if (auto* hud = FindScreen<InGameViewModel>(); hud && hud->gameObject().activeInHierarchy()) return &hud->transform();
  return nullptr;
}

// Uses the alpha from the last LateUpdate, so a change of screen shows here only after the next
// one.
bool CurrencyDisplay::Seen() const { return _group && _group->alpha > 0 && _container && _container->activeSelf(); }

void CurrencyDisplay::LateUpdate() {
  Transform* owner = Owner();
  const bool seen = owner && _container && _container->activeSelf();
  _group->alpha = seen ? 1.0f : 0.0f;
  // Coming into sight, a counter with nothing in flight shows the balance as it is now.
  if (seen && !_seen)
    if (CurrencyService* currency = _bound.Get())
      for (CurrencyUI* counter : {_currencyUISoft.Get(), _currencyUIHard.Get(), _currencyUIStar.Get()})
        if (counter && counter->FlightsInProgress() == 0)
          counter->InstantUpdateValue(currency->Balance(counter->Type()));
  // Remembered so that the balances above are read again when the bar comes into sight, not on
  // every frame.
  _seen = seen;
  // Sibling indexes can be compared only under the same parent.
  if (!owner || owner->parent() != transform().parent()) return;
  // Just over its page or HUD: a popup brought to the front later stays over it.
  const int at = owner->GetSiblingIndex();
  const int mine = transform().GetSiblingIndex();
  // Leaving a lower place moves the owner down by one, so the target differs by side: from 2 with
  // the owner at 5, the owner drops to 4 and 5 is right after it; from 7, the place is 6.
  if (mine != at + 1) transform().SetSiblingIndex(mine < at ? at : at + 1);
}

}  // namespace Quenzo
