/*
 * Runs the screen shown on the hero's death, from building its widgets in code to carrying out the
 * player's choice. Show reads how often the hero was revived in this quest, and that count sets
 * both the super revive's price and the offers that PlayFailedAnimations puts up. A successful
 * revive or giving up hides the screen, while an unwatched video or a lack of gems leaves it open
 * and has the offers picked again. Services are looked up at each use and checked for null.
 */
#include "screens/level/FailedViewModel.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "config/ConfigFinder.h"
#include "config/MonetizationConfig.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/store/MiniHCStorePopup.h"
#include "shell/GameScenes.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void FailedViewModel::Awake() {
  // Reuses a RectTransform already on the object and adds one only when there is none, then
  // stretches it.
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  gameObject().AddComponent<Image>()->color = Color{0.1f, 0.02f, 0.04f, 0.9f};
  auto* title = UiKit::Rect(transform(), "Title", {0.5f, 1}, {0, -300}, {900, 140});
  UiKit::Label(title->transform(), "YOU DIED", 96, TextAnchor::MiddleCenter, Color{1, 0.35f, 0.3f, 1});
  Ref<FailedViewModel> self(this);
  // Subscribes a button to a member function and hands the button back, so that creating, wiring
  // and storing it fit in one statement. The Ref is tested at click time, so a click that outlives
  // the screen does nothing.
  auto wire = [this, self](Button* button, void (FailedViewModel::*handler)()) {
    button->onClick.Subscribe(*this, [self, handler] {
      if (self) (self.Get()->*handler)();
    });
    return button;
  };
  _reviveButton = wire(UiKit::MakeButton(transform(), "ReviveButton", "REVIVE (AD)", {0.5f, 0.5f}, {0, 160}, {560, 140},
                                         Color{0.2f, 0.6f, 0.3f, 1}),
                       &FailedViewModel::OnRevivePressed);
  _superReviveButton = wire(UiKit::MakeButton(transform(), "SuperReviveButton", "SUPER REVIVE", {0.5f, 0.5f}, {0, -20},
                                              {620, 140}, Color{0.55f, 0.3f, 0.8f, 1}),
                            &FailedViewModel::OnSuperRevivePressed);
  // The label keeps clear of the price at the button's right end.
  UiKit::LabelOf(*_superReviveButton)->GetComponent<RectTransform>()->SetOffsetMax({-180, 0});
  // The price is paid in gems: their mark stands before the count.
  auto* cost = UiKit::Rect(_superReviveButton->transform(), "Cost", {1, 0.5f}, {-95, 0}, {170, 80});
  _superReviveCostIcon = UiKit::Icon(cost->transform(), "CostIcon", "icon-gem", {0, 0.5f}, {30, 0}, {60, 60});
  // The icon lies over the button, so it must not take the tap meant for it.
  _superReviveCostIcon->raycastTarget = false;
  auto* count = UiKit::Rect(cost->transform(), "Count", {1, 0.5f}, {-52, 0}, {104, 80});
  _superReviveTextCost = UiKit::Label(count->transform(), "x0", 36, TextAnchor::MiddleCenter, Color{0.5f, 0.9f, 1, 1});
  _giveUpButton = wire(UiKit::MakeButton(transform(), "GiveUpButton", "GIVE UP", {0.5f, 0.5f}, {0, -220}, {440, 120},
                                         Color{0.4f, 0.4f, 0.45f, 1}),
                       &FailedViewModel::OnContinuePressed);

  // Built after the offers, as a full-size dimmed layer with the message box inside. It stays
  // inactive until a super revive is pressed without enough gems.
  _notEnoughCurrency = UiKit::Fill(transform(), "NotEnoughCurrencyPopup");
  _notEnoughCurrency->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  auto* box = UiKit::Panel(_notEnoughCurrency->transform(), "Box", {0.5f, 0.5f}, {0, 120}, {820, 480},
                           Color{0.2f, 0.16f, 0.3f, 1});
  auto* header = UiKit::Rect(box->transform(), "Header", {0.5f, 1}, {0, -80}, {760, 100});
  UiKit::Label(header->transform(), "NOT ENOUGH GEMS", 60, TextAnchor::MiddleCenter, Color{0.5f, 0.9f, 1, 1});
  auto* body = UiKit::Rect(box->transform(), "Body", {0.5f, 0.5f}, {0, 10}, {740, 160});
  _notEnoughCurrencyText = UiKit::Label(body->transform(), "", 38);
  _notEnoughCurrencyClose = wire(UiKit::MakeButton(box->transform(), "NotEnoughCurrencyOKButton", "OK", {0.5f, 0},
                                                   {0, 80}, {320, 110}, Color{0.2f, 0.6f, 0.3f, 1}),
                                 &FailedViewModel::OnMiniHCStoreClosed);
  _notEnoughCurrency->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

// Looks the price up by the count stored in Show, so the label and the charge agree while the
// screen is open. Without a config the price is 0.
int FailedViewModel::SuperReviveCost() const {
  auto* config = ConfigFinder::Instance() ? ConfigFinder::Instance()->MonetizationConfig() : nullptr;
  return config ? config->GetSuperReviveCost(_numberOfTimesRevived) : 0;
}

void FailedViewModel::Show(const QuestConfig* questConfig) {
  ViewModel::Show();
  auto* flow = Service<QuestFlow>::Get();
  // Must come before the cost text and PlayFailedAnimations, which both depend on this count.
  _numberOfTimesRevived = flow ? flow->NumberOfTimesRevivedDuringCurrentQuest() : 0;
  _superReviveTextCost->text = "x" + std::to_string(SuperReviveCost());
  // An empty or absent icon name leaves the sprite as it was, at first the gem set in Awake.
  if (auto* economy = Service<EconomyService>::Get();
      economy && economy->Config() && !economy->Config()->HCIcon.empty())
    _superReviveCostIcon->spriteName = economy->Config()->HCIcon;
  // A null config never clears the stored one. It is logged as an error unless the main scene
  // plays a single section, where no quest is expected.
  if (questConfig)
    _currentQuestConfig = questConfig;
  else if (MainScenePlaysASection())
    Log::Info("[FailedViewModel] The hero fell in a section played on its own: no quest is failed with it");
  else
    Log::Error("QuestConfig is null!");
  _animatorSpeed = 1;
  _notEnoughCurrency->gameObject().SetActive(false);
  PlayFailedAnimations(0);
}

// Picks the state from the revive count and the video's readiness, then switches the buttons to
// match. With 0 revives and a video ready both revives show; with 0 and no video, or with 1 or 2,
// only the super revive does; from 3 on the player can only give up.
void FailedViewModel::PlayFailedAnimations(float /*normalizedTime*/) {
  auto* ads = Service<MonetizationService>::Get();
  bool videoReady = ads && ads->IsRewardedAdReady();
  if (_numberOfTimesRevived <= 0 && videoReady)
    _activeAnimationString = cLevelFailedRewardAdsAndSuperReviveAnimation;
  else if (_numberOfTimesRevived < 3)
    _activeAnimationString = cLevelFailedShowWithSuperReviveAnimation;
  else
    _activeAnimationString = cLevelFailedShowAnimation;
  // Each state shows the offers its name says.
  bool withVideo = _activeAnimationString == cLevelFailedRewardAdsAndSuperReviveAnimation ||
                   _activeAnimationString == cLevelFailedShowIfRewardAdsAnimation;
  bool withSuper = _activeAnimationString == cLevelFailedRewardAdsAndSuperReviveAnimation ||
                   _activeAnimationString == cLevelFailedShowWithSuperReviveAnimation;
  _reviveButton->gameObject().SetActive(withVideo);
  _superReviveButton->gameObject().SetActive(withSuper);
  _giveUpButton->gameObject().SetActive(true);
}

// The failure is reported before the hero is sent to the overworld. Without a quest flow the
// screen just closes.
void FailedViewModel::OnContinuePressed() {
  auto* flow = Service<QuestFlow>::Get();
  if (flow) {
    flow->QuestFailed();
    flow->TeleportToOverworldFromQuest(true, false);
  }
  Hide();
}

void FailedViewModel::OnRevivePressed() {
  auto* ads = Service<MonetizationService>::Get();
  Ref<FailedViewModel> self(this);
  // The one ending for both a finished request and a missing ad service. If the video wasn't
  // watched, the offers are chosen afresh, since a video may no longer be ready.
  auto done = [self](bool watched) {
    if (!self) return;
    if (!watched) {
      self->PlayFailedAnimations(0.5f);
      return;
    }
    if (auto* flow = Service<QuestFlow>::Get()) flow->RevivePlayer(0.5f, false);
    self->Hide();
  };
  if (!ads) {
    done(false);
    return;
  }
  ads->ShowRewardedAd("Failed Screen", "Normal Revive", done);
}

// One cost is read up front and used for the check, the message, the charge and the tracking. At a
// cost of 5, holding 4 gems opens the store or the message, while holding 5 pays.
void FailedViewModel::OnSuperRevivePressed() {
  int cost = SuperReviveCost();
  auto* wallet = Service<Wallet>::Get();
  if (!wallet || wallet->HardCurrency() < cost) {
    // Stays at 0 while the store or message is open; OnMiniHCStoreClosed sets it back to 1.
    _animatorSpeed = 0;
    if (FindScreen<MiniHCStorePopup>()) {
      // The gem bundles; the offer waits behind until the little store closes.
      Ref<FailedViewModel> self(this);
      PushScreenToTop<MiniHCStorePopup>()->Show([self] {
        if (self) self->OnMiniHCStoreClosed();
      });
      return;
    }
    // Without the gem store the player is told why, and the offer waits behind.
    const int held = wallet ? wallet->HardCurrency() : 0;
    Log::Warning(fmt::format("[FailedViewModel] Not enough hard currency for the super revive: {} of {}", held, cost));
    _notEnoughCurrencyText->text =
        fmt::format("The super revive costs {} {}.\nYou have {}.", cost, cost == 1 ? "gem" : "gems", held);
    // Moved to the end of its siblings so that it draws over the offers.
    _notEnoughCurrency->transform().SetAsLastSibling();
    _notEnoughCurrency->gameObject().SetActive(true);
    return;
  }
  // Reached only when the wallet exists and covers the cost, so the gems are taken before the hero
  // is revived.
  wallet->SpendHardCurrency(cost);
  if (auto* flow = Service<QuestFlow>::Get()) flow->RevivePlayer(1, true);
  AnalyticsService::TrackHardCurrencySpent("Failed Screen", "Super Revive", cost);
  Hide();
}

// Both the gem store's close callback and the message's OK button end here. It doesn't retry the
// purchase: the player presses super revive again, and the balance is checked anew.
void FailedViewModel::OnMiniHCStoreClosed() {
  _notEnoughCurrency->gameObject().SetActive(false);
  _animatorSpeed = 1;
  PlayFailedAnimations(0.5f);
}

}  // namespace Quenzo
