/*
 * Runs the health soup panel through four states, with the hero's current health helping to decide
 * what is offered. Show stores the trader, brings up the health bar unless the pot is already
 * empty, and picks the state; SetState switches the containers and fills in the shares. A free sip
 * waits for the trader's sequence, then heals, moves the bar from the old health to the new and
 * lets ShowOfferAfterSip choose what follows. The rewarded sip and the close run in the base
 * class, which calls GiveRVSip for the healing and Closed to put the bar away.
 */
#include "screens/encounters/MsMammetHealthViewModel.h"

#include <fmt/format.h>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/encounters/MsMammetHealthTrader.h"
#include "screens/Screens.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cHealthSoupPanel{0.16f, 0.22f, 0.14f, 0.94f};
constexpr Color cHealthSoupAccent{0.55f, 1, 0.55f, 1};

}  // namespace

// Seven digits hide float noise: 0.3f * 100 comes out near 30.000002 and prints as "30%", while
// 0.125f still gives "12.5%".
std::string MsMammetHealthViewModel::ShareText(float share) { return fmt::format("{:.7g}%", share * 100.0f); }

void MsMammetHealthViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "SoupPanel", {0.5f, 0}, {0, 420}, {900, 700}, cHealthSoupPanel);
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -60}, {860, 90})->transform(), "HEALTH SOUP", 60,
               TextAnchor::MiddleCenter, cHealthSoupAccent);
  Ref<MsMammetHealthViewModel> self(this);

  // Both offers fill this one container, so SetState keeps it on for either of them and switches
  // just the half that applies.
  _offersContainer = UiKit::Rect(p, "OffersContainer", {0.5f, 0.5f}, {0, 40}, {860, 320});
  _freeHealthContainer = UiKit::Fill(_offersContainer->transform(), "FreeHealthContainer");
  UiKit::Label(
      UiKit::Rect(_freeHealthContainer->transform(), "FreeHeader", {0.5f, 1}, {0, -30}, {800, 60})->transform(),
      "A free sip heals", 40);
  _healthFreePercentageText = UiKit::Label(
      UiKit::Rect(_freeHealthContainer->transform(), "FreeShare", {0.5f, 0.5f}, {0, 35}, {400, 90})->transform(), "",
      72, TextAnchor::MiddleCenter, cHealthSoupAccent);
  UiKit::MakeButton(_freeHealthContainer->transform(), "FreeSipButton", "TAKE A SIP", {0.5f, 0}, {0, 50}, {440, 110},
                    Color{0.2f, 0.65f, 0.3f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnPressedFreeSip();
      });

  _rvHealthContainer = UiKit::Fill(_offersContainer->transform(), "RVHealthContainer");
  UiKit::Label(UiKit::Rect(_rvHealthContainer->transform(), "RVHeader", {0.5f, 1}, {0, -30}, {800, 60})->transform(),
               "A bigger sip for a video heals", 40);
  _healthRVPercentageText = UiKit::Label(
      UiKit::Rect(_rvHealthContainer->transform(), "RVShare", {0.5f, 0.5f}, {0, 35}, {400, 90})->transform(), "", 72,
      TextAnchor::MiddleCenter, cHealthSoupAccent);
  Button* rv = UiKit::MakeButton(_rvHealthContainer->transform(), "SoupRVButton", "", {0.5f, 0}, {0, 50}, {440, 110},
                                 Color{0.85f, 0.45f, 0.15f, 1});
  rv->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRVSip();
  });
  _rewardedVideoButton = &rv->gameObject();
  // The button is made without text; its label is kept so that SetState can write the trader's
  // share on it.
  _healthRVPercentageButtonText = UiKit::LabelOf(*rv);

  _fullHealthContainer = UiKit::Rect(p, "FullHealthContainer", {0.5f, 0.5f}, {0, 40}, {860, 200});
  UiKit::Label(_fullHealthContainer->transform(), "You are at full health", 48);
  _takenSipContainer = UiKit::Rect(p, "TakenSipContainer", {0.5f, 0.5f}, {0, 40}, {860, 200});
  UiKit::Label(_takenSipContainer->transform(), "The pot is empty", 48);

  UiKit::MakeButton(p, "SoupCloseButton", "CONTINUE", {0.5f, 0}, {0, 75}, {420, 100}, Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->Hide();
      });
}

void MsMammetHealthViewModel::Show() {
  if (!_currentTrader) Log::Warning("[MsMammetHealthViewModel] Shown without a trader");
  Show(Trader());
}

MsMammetHealthTrader* MsMammetHealthViewModel::Trader() const {
  // Valid as long as _currentTrader is set through Show(MsMammetHealthTrader*), which takes no
  // other kind of trader.
  return static_cast<MsMammetHealthTrader*>(_currentTrader.Get());
}

void MsMammetHealthViewModel::Show(MsMammetHealthTrader* trader) {
  _currentTrader = trader;
  ViewModel::Show();
  FadeIn();
  // Returns ahead of ShowHealthBar(true), so a pot that is already empty opens without the bar.
  if (trader && trader->TraderUnlocked()) {
    SetState(State::Empty);
    return;
  }
  ShowHealthBar(true);
  _takenSipContainer->gameObject().SetActive(false);
  Character* hero = PlayerCharacter();
  // Without a trader it is a preview of the first offer.
  const bool fullHealth = trader && hero && hero->PlayerHealth() >= hero->MaxHealth();
  // Full health is tested ahead of the free sip: a hero at 100 of 100 is offered nothing even if
  // that sip is untaken, while one at 99 gets the free offer or, once it is taken, the video if
  // one is ready. A missing hero does not count as full here.
  if (fullHealth)
    SetState(State::FullHealth);
  else if (!trader || !trader->TakenFreeSip())
    SetState(State::FreeOffer);
  else if (VideoReady())
    SetState(State::RewardedOffer);
  else
    SetState(State::Empty);
}

void MsMammetHealthViewModel::Punch(Text& text) {
  // Repeated punches must not add up, so the running one is stopped and the scale set back to 1
  // first.
  Tween::KillTweensOf(&text.transform());
  UiKit::SetScale(text.transform(), 1);
  Tween::PunchScale(text.transform(), Vector3{0.3f, 0.3f, 0.3f}, 1.0f, 10, 1.0f).SetEase(Ease::InBounce);
}

void MsMammetHealthViewModel::SetState(State state) {
  _state = state;
  // The two halves sit inside the offers container, so it has to be active for either one to be
  // seen.
  const bool offers = state == State::FreeOffer || state == State::RewardedOffer;
  _offersContainer->gameObject().SetActive(offers);
  _freeHealthContainer->gameObject().SetActive(state == State::FreeOffer);
  _rvHealthContainer->gameObject().SetActive(state == State::RewardedOffer);
  _fullHealthContainer->gameObject().SetActive(state == State::FullHealth);
  _takenSipContainer->gameObject().SetActive(state == State::Empty);
  const MsMammetHealthTrader* trader = Trader();
  if (state == State::FreeOffer) {
    _healthFreePercentageText->text = ShareText(trader ? trader->MsMammetBasicHealthBoostPerentage() : 0.1f);
    Punch(*_healthFreePercentageText);
  } else if (state == State::RewardedOffer) {
    // The share is read once so that the panel and the button agree: the fallback 0.3f gives "30%"
    // above and "+30%" on the button.
    const float share = trader ? trader->MsMammetRVHealthBostPercentage() : 0.3f;
    _healthRVPercentageText->text = ShareText(share);
    _healthRVPercentageButtonText->text = fmt::format("{0}{1}", "+", ShareText(share));
    _rewardedVideoButton->SetActive(true);
    Punch(*_healthRVPercentageText);
  }
}

void MsMammetHealthViewModel::ShowHealthBar(bool show) {
  auto* bar = Service<AdvancedHealthBarUI>::Get();
  Character* hero = PlayerCharacter();
  // Either one missing makes this a no-op, so Show and Closed can call it without checks of their
  // own.
  if (!bar || !hero) return;
  if (show)
    bar->ShowHealthBar(true, hero->PlayerHealth());
  else
    bar->HideHealthBar(cHealthBarHideDelay);
}

void MsMammetHealthViewModel::OnPressedFreeSip() {
  MsMammetHealthTrader* trader = Trader();
  // A preview has no trader, so its button does nothing. The interactable test drops presses made
  // while an earlier sip is still being poured.
  if (_state != State::FreeOffer || !_canvasGroup->interactable || !trader) return;
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 0, cSipFadeSeconds);
  Ref<MsMammetHealthViewModel> self(this);
  trader->TakeFreeSipFromTraderSequence([self] {
    if (!self) return;
    Character* hero = PlayerCharacter();
    // Read before the healing, because the bar needs both ends: a hero healed from 40 to 50 gives
    // UpdateHealthBar(40, 50, false).
    const float before = hero ? hero->PlayerHealth() : 0;
    if (MsMammetHealthTrader* t = self->Trader()) t->GiveFreeSipHealth();
    Tween::KillTweensOf(self->_canvasGroup.Get());
    // The panel fades back in whatever comes next, since the rewarded offer, the empty pot and
    // full health each have something to show.
    UiKit::Fade(*self->_canvasGroup, 1, cSipFadeSeconds);
    self->_canvasGroup->interactable = true;
    if (auto* bar = Service<AdvancedHealthBarUI>::Get(); bar && hero)
      bar->UpdateHealthBar(before, hero->PlayerHealth(), false);
    self->ShowOfferAfterSip();
  });
}

void MsMammetHealthViewModel::ShowOfferAfterSip() {
  Character* hero = PlayerCharacter();
  // Health is compared again after the sip. A hero now at the maximum sees the full health text
  // even if a video is ready; one still short of it gets the video offer or the empty pot. Unlike
  // in Show, a missing hero ends up at full health.
  if (hero && hero->PlayerHealth() < hero->MaxHealth())
    SetState(VideoReady() ? State::RewardedOffer : State::Empty);
  else
    SetState(State::FullHealth);
}

void MsMammetHealthViewModel::GiveRVSip(MsMammetTrader& trader) {
  // The base class passes its _currentTrader, which Show stored as a MsMammetHealthTrader, so the
  // cast fits.
  static_cast<MsMammetHealthTrader&>(trader).GiveRVSipHealth();
}

bool MsMammetHealthViewModel::OpenForShowing() {
  auto* screen = EnsureScreenOnTop<MsMammetHealthViewModel>("MsMammetHealthViewModel");
  if (!screen) return false;
  // The null trader makes this a preview, and closing it ends no encounter.
  screen->Show(nullptr);
  return true;
}

}  // namespace Quenzo
