#include "screens/encounters/EncounterScreensLink.h"

#include <string>
#include <utility>

#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/encounters/MsMammetAttackViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "screens/encounters/WheelOfFortuneViewModel.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

EncounterScreensLink::~EncounterScreensLink() { Service<EncounterScreens>::Unregister(this); }

void EncounterScreensLink::Awake() { Service<EncounterScreens>::Register(this, true); }

void EncounterScreensLink::OnDestroy() { Service<EncounterScreens>::Unregister(this); }

engine::Routine EncounterScreensLink::AfterRoutine(float seconds, Callback then) {
  co_await engine::WaitForSeconds(seconds);
  if (then) then();
}

void EncounterScreensLink::FadeToBlack(float seconds, float delay, Callback onBlack) {
  if (auto* fade = PushScreenToTop<ScreenTransitionViewModel>())
    fade->Show(ScreenTransitionType::FadeToBlack, seconds, nullptr, delay);
  if (onBlack) StartRoutine(AfterRoutine(seconds + delay, std::move(onBlack)));
}

void EncounterScreensLink::FadeFromBlack(float seconds, float delay) {
  if (auto* fade = FindScreen<ScreenTransitionViewModel>())
    fade->Hide(ScreenTransitionType::FadeToBlack, seconds, delay);
}

void EncounterScreensLink::ShowBanner(const std::string& title, const std::string& text) {
  engine::Log::Info("[EncounterScreens] " + title + ": " + text);
  if (auto* banner = PushScreenToTop<TopBannerNotificationViewModel>()) {
    banner->ShowBanner(title, text);
    return;
  }
  if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification(title + "\n" + text);
}

bool EncounterScreensLink::ShowWheelOfFortune(WheelOfFortuneTraderEncounter& trader) {
  auto* screen = EnsureScreenOnTop<WheelOfFortuneViewModel>("WheelOfFortuneViewModel");
  if (!screen) return false;
  screen->Show(&trader);
  return true;
}

bool EncounterScreensLink::ShowDevilTradeOffer(const ResourceQuantityData& item, float healthForfeitPercentage,
                                               DevilTraderOfferEncounter& offer) {
  auto* screen = EnsureScreenOnTop<DevilTradeOfferViewModel>("DevilTradeOfferViewModel");
  if (!screen) return false;
  screen->Show(item, healthForfeitPercentage, &offer);
  return true;
}

bool EncounterScreensLink::ShowHealthTrader(MsMammetHealthTrader& trader) {
  auto* screen = EnsureScreenOnTop<MsMammetHealthViewModel>("MsMammetHealthViewModel");
  if (!screen) return false;
  screen->Show(&trader);
  return true;
}

bool EncounterScreensLink::ShowAttackTrader(MsMammetAttackTrader& trader) {
  auto* screen = EnsureScreenOnTop<MsMammetAttackViewModel>("MsMammetAttackViewModel");
  if (!screen) return false;
  screen->Show(&trader);
  return true;
}

bool EncounterScreensLink::ShowAbilityAssign(std::shared_ptr<AbilityConfig> ability, Callback onAccepted) {
  auto* screen = EnsureScreenOnTop<AbilityAssignViewModel>("AbilityAssignViewModel");
  if (!screen) return false;
  screen->Show(std::move(ability), std::move(onAccepted));
  return true;
}

void EncounterScreensLink::AwardItem(const ResourceQuantityData& item, Callback onClaim, Callback onFinished) {
  // The award is claimed as it is shown: the toast names what was won.
  if (auto* ui = Service<UIService>::Get(); ui && item.ResourceConfig)
    ui->ShowFeedbackNotification(item.ResourceConfig->ResourceTitle + " x" + std::to_string(item.Quantity));
  if (onClaim) onClaim();
  if (onFinished) onFinished();
}

}  // namespace Quenzo
