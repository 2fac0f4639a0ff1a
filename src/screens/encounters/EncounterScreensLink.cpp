/*
 * Gives encounters their way to the screens by registering itself as the EncounterScreens service.
 * Most Show methods fetch a screen, put it on top and hand it the encounter, returning false if
 * the screen is not to be had. Banners and awards fall back to a feedback notification instead.
 * Each frame it also hides the joystick lesson while one of the encounter screens is up and brings
 * it back afterwards.
 */
#include "screens/encounters/EncounterScreensLink.h"

#include <string>
#include <utility>

#include "config/ResourceConfig.h"
#include "config/ResourceQuantityData.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/abilities/AbilityAssignViewModel.h"
#include "screens/encounters/DevilTradeOfferViewModel.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"
#include "screens/encounters/MsMammetAttackViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "screens/encounters/OrbTraderViewModel.h"
#include "screens/encounters/WheelOfFortuneViewModel.h"
#include "screens/rewards/AwardItemViewModel.h"
#include "screens/rewards/AwardStoreItemViewModel.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

// Both the destructor and OnDestroy unregister, so the service does not keep a pointer to this
// object whichever way it goes.
EncounterScreensLink::~EncounterScreensLink() { Service<EncounterScreens>::Unregister(this); }

void EncounterScreensLink::Awake() { Service<EncounterScreens>::Register(this, true); }

void EncounterScreensLink::OnDestroy() { Service<EncounterScreens>::Unregister(this); }

namespace {

// A screen counts as up only if it exists and it and its parents are active; one that was created
// but hidden does not count.
template <class Screen>
bool Up() {
  const Screen* screen = FindScreen<Screen>();
  return screen && screen->gameObject().activeInHierarchy();
}

}  // namespace

// The joystick lesson gives way only to the screens named here, so a new encounter screen has to
// be added to this list.
bool EncounterScreensLink::AnEncounterScreenIsUp() {
  return Up<MsMammetHealthViewModel>() || Up<MsMammetAttackViewModel>() || Up<MarketTraderSkillUpgradeViewModel>() ||
         Up<MarketTraderExchangeResourceViewModel>() || Up<WheelOfFortuneViewModel>() ||
         Up<DevilTradeOfferViewModel>() || Up<AbilityAssignViewModel>() || Up<OrbTraderViewModel>() ||
         Up<AwardItemViewModel>() || Up<AwardStoreItemViewModel>();
}

void EncounterScreensLink::LateUpdate() {
  const TutorialViewModel* tutorials = FindScreen<TutorialViewModel>();
  JoystickTutorialUI* lesson = tutorials ? tutorials->JoystickTutorialUI() : nullptr;
  if (!lesson) return;
  // Set aside, not closed: the lesson is still owed a first touch of the stick.
  if (AnEncounterScreenIsUp()) {
    // Only a lesson that is showing and active is hidden and remembered. One already inactive for
    // another reason is left alone and will not be switched on later by this code.
    if (lesson->Showing() && lesson->gameObject().activeSelf()) {
      lesson->gameObject().SetActive(false);
      _lessonSetAside = &lesson->gameObject();
    }
  } else if (engine::GameObject* aside = _lessonSetAside.Get()) {
    // The reference is dropped first, so the lesson is restored once. If it stopped showing while
    // set aside, it stays hidden.
    _lessonSetAside = nullptr;
    if (lesson->Showing()) aside->SetActive(true);
  }
}

// The callback is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference could outlast the caller's object.
engine::Routine EncounterScreensLink::AfterRoutine(float seconds, Callback then) {
  co_await engine::WaitForSeconds(seconds);
  if (then) then();
}

void EncounterScreensLink::FadeToBlack(float seconds, float delay, Callback onBlack) {
  if (auto* fade = PushScreenToTop<ScreenTransitionViewModel>())
    fade->Show(ScreenTransitionType::FadeToBlack, seconds, nullptr, delay);
  // The callback waits for the delay and the fade together: 0.5 s after a delay of 0.2 s runs it
  // at about 0.7 s. It is timed apart from the transition screen, so the encounter goes on even
  // when there is no such screen.
  if (onBlack) StartRoutine(AfterRoutine(seconds + delay, std::move(onBlack)));
}

// Looks only for an existing transition screen; without one there is no black to lift and the call
// does nothing.
void EncounterScreensLink::FadeFromBlack(float seconds, float delay) {
  if (auto* fade = FindScreen<ScreenTransitionViewModel>())
    fade->Hide(ScreenTransitionType::FadeToBlack, seconds, delay);
}

namespace {

// The banner that drops in from the top edge; it never takes a touch from the game.
TopBannerNotificationViewModel* TopBanner() {
  auto* banner = EnsureScreenOnTop<TopBannerNotificationViewModel>("TopBannerNotificationViewModel");
  // The banner rectangle doubles as the mark that the parts are built, so later calls return here
  // and do not stack a second set of panels.
  if (!banner || banner->_noficationBannerRect) return banner;
  UiKit::Group(banner->gameObject());
  engine::Image* band = UiKit::Panel(banner->transform(), "NotificationBanner", {0.5f, 1}, {0, -170}, {1000, 220},
                                     engine::Color{0.12f, 0.1f, 0.08f, 0.92f});
  band->raycastTarget = false;
  engine::Transform& t = band->transform();
  banner->_noficationBannerRect = band->GetComponent<engine::RectTransform>();
  banner->_notificationBannerTitle =
      UiKit::Label(UiKit::Rect(t, "Title", {0.5f, 1}, {0, -60}, {960, 80})->transform(), "", 56,
                   engine::TextAnchor::MiddleCenter, engine::Color{1, 0.8f, 0.35f, 1});
  banner->_notificationBannerBody =
      UiKit::Label(UiKit::Rect(t, "Body", {0.5f, 0}, {0, 60}, {960, 80})->transform(), "", 40);
  return banner;
}

}  // namespace

// The message is logged in every case. If the banner screen cannot be had, title and text go out
// as one notification on two lines.
void EncounterScreensLink::ShowBanner(const std::string& title, const std::string& text) {
  engine::Log::Info("[EncounterScreens] " + title + ": " + text);
  if (auto* banner = TopBanner()) {
    banner->ShowBanner(title, text);
    return;
  }
  if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification(title + "\n" + text);
}

// The result tells the caller whether the screen opened; on false the trader was not handed to
// anything, so no answer will come from a screen.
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
  // The screen keeps the encounter until it hides, and calls it back with the same health share
  // when the player accepts.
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

bool EncounterScreensLink::ShowSkillUpgradeTrader(SkillUpgradeTraderEncounter& trader) {
  auto* screen = EnsureScreenOnTop<MarketTraderSkillUpgradeViewModel>("MarketTraderSkillUpgradeViewModel");
  if (!screen) return false;
  screen->Show(&trader);
  return true;
}

// The closing callback is moved on to the screen's own Open, whose result is returned as it is.
bool EncounterScreensLink::ShowOrbTrader(Callback onClosed) { return OrbTraderViewModel::Open(std::move(onClosed)); }

void EncounterScreensLink::HideOrbTrader() {
  // The active check keeps Hide from running on an orb screen that is already closed.
  if (auto* screen = FindScreen<OrbTraderViewModel>(); screen && screen->gameObject().activeSelf()) screen->Hide();
}

// Ability and callback are moved only after the screen is known to exist, so on false the callback
// has not been run.
bool EncounterScreensLink::ShowAbilityAssign(std::shared_ptr<AbilityConfig> ability, Callback onAccepted) {
  auto* screen = EnsureScreenOnTop<AbilityAssignViewModel>("AbilityAssignViewModel");
  if (!screen) return false;
  screen->Show(std::move(ability), std::move(onAccepted));
  return true;
}

void EncounterScreensLink::AwardItem(const ResourceQuantityData& item, Callback onClaim, Callback onFinished) {
  // Uses the award screen only if it already exists and the item has a config. The screen then
  // takes over both callbacks, and the early return keeps them from also being run below.
  if (auto* screen = FindScreen<AwardItemViewModel>(); screen && item.ResourceConfig) {
    PushScreenToTop<AwardItemViewModel>();
    screen->ShowAwardedItems({item}, false, false, std::move(onClaim), std::move(onFinished));
    return;
  }
  // Without the award screen the award is claimed as it is shown: the toast names what was won.
  if (auto* ui = Service<UIService>::Get(); ui && item.ResourceConfig)
    ui->ShowFeedbackNotification(item.ResourceConfig->ResourceTitle + " x" + std::to_string(item.Quantity));
  // Claiming comes before finishing, so whatever onFinished continues with finds the award already
  // claimed. Both run even when no notification could be shown, so the encounter is not left
  // waiting.
  if (onClaim) onClaim();
  if (onFinished) onFinished();
}

}  // namespace Quenzo
