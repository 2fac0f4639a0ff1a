/*
 * Lays out the wheel's buttons and offers one of three choices: a free spin, a spin for a video,
 * or none left. Show picks the choice from the trader's spin counts and the ad service, and
 * SetState turns the matching containers on. A press passes its guard and reaches SpinWheel, which
 * hands the spin to the trader and clears the buttons, exit included. The exit comes back with the
 * next Show, and Hide ends the encounter unless the trader is busy.
 */
#include "screens/encounters/WheelOfFortuneViewModel.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/encounters/WheelOfFortuneTraderEncounter.h"
#include "screens/Screens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cWheelPanel{0.13f, 0.15f, 0.26f, 0.92f};
}

void WheelOfFortuneViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "WheelPanel", {0.5f, 0}, {0, 300}, {900, 460}, cWheelPanel);
  Transform& p = panel->transform();
  // Both headers take the same place, as do the three spin containers below, so SetState must
  // leave just one of each visible.
  _normalSpinHeader = UiKit::Rect(p, "NormalSpinHeader", {0.5f, 1}, {0, -60}, {860, 90});
  UiKit::Label(_normalSpinHeader->transform(), "SPIN THE WHEEL!", 56, TextAnchor::MiddleCenter,
               Color{1, 0.85f, 0.3f, 1});
  _bonusSpinHeader = UiKit::Rect(p, "BonusSpinHeader", {0.5f, 1}, {0, -60}, {860, 90});
  UiKit::Label(_bonusSpinHeader->transform(), "BONUS SPIN!", 60, TextAnchor::MiddleCenter, Color{1, 0.6f, 0.2f, 1});
  // The click handlers test this reference before use, so a press does nothing once the view model
  // is gone.
  Ref<WheelOfFortuneViewModel> self(this);
  _freeSpinContainer = UiKit::Rect(p, "FreeSpinContainer", {0.5f, 0.5f}, {0, 0}, {860, 140});
  UiKit::MakeButton(_freeSpinContainer->transform(), "FreeSpinButton", "SPIN FREE", {0.5f, 0.5f}, {0, 0}, {460, 130},
                    Color{0.2f, 0.65f, 0.3f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnFreeSpinPressed();
      });
  _paidSpinContainer = UiKit::Rect(p, "PaidSpinContainer", {0.5f, 0.5f}, {0, 0}, {860, 160});
  UiKit::MakeButton(_paidSpinContainer->transform(), "WheelRVButton", "SPIN  (watch a video)", {0.5f, 0.5f}, {0, 15},
                    {560, 120}, Color{0.85f, 0.45f, 0.15f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnPressedRewardedAd();
      });
  _spinsLeftText = UiKit::Label(
      UiKit::Rect(_paidSpinContainer->transform(), "SpinsLeft", {0.5f, 0}, {0, -10}, {600, 50})->transform(), "", 36);
  _noMoreSpinsContainer = UiKit::Rect(p, "NoMoreSpinsContainer", {0.5f, 0.5f}, {0, 0}, {860, 140});
  UiKit::Label(_noMoreSpinsContainer->transform(), "NO MORE SPINS", 52);
  _exitRect = UiKit::Rect(p, "ExitRect", {0.5f, 0}, {0, 80}, {420, 110});
  UiKit::MakeButton(_exitRect->transform(), "WheelExitButton", "CONTINUE", {0.5f, 0.5f}, {0, 0}, {420, 110},
                    Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->OnExitPressed();
      });
}

void WheelOfFortuneViewModel::Show() {
  if (!_currentTrader) Log::Warning("[WheelOfFortuneViewModel] Shown without a trader");
  Show(_currentTrader.Get());
}

void WheelOfFortuneViewModel::Show(WheelOfFortuneTraderEncounter* trader) {
  ViewModel::Show();
  _currentTrader = trader;
  // A fade-out from Hide may still be running; without this, two tweens would drive the same
  // alpha.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  AnalyticsService::TrackViewedWheelOfFortune();
  const auto* ads = Service<MonetizationService>::Get();
  const bool video = ads && ads->IsRewardedAdReady();
  // Without a trader the free spin is offered. Once it is made, a bonus needs both a ready video
  // and a count below the cap: with a cap of 3, two video spins made still give Bonus, while
  // three, or no video ready, give NoMoreSpins.
  if (!trader || !trader->MadeFreeSpin())
    SetState(State::Free);
  else if (video && trader->CurrentRVSpins() < WheelOfFortuneTraderEncounter::cMaxRVSpinsPerTurn)
    SetState(State::Bonus);
  else
    SetState(State::NoMoreSpins);
}

void WheelOfFortuneViewModel::SetState(State state) {
  _state = state;
  _freeSpinContainer->gameObject().SetActive(state == State::Free);
  _paidSpinContainer->gameObject().SetActive(state == State::Bonus);
  _noMoreSpinsContainer->gameObject().SetActive(state == State::NoMoreSpins);
  _normalSpinHeader->gameObject().SetActive(state != State::Bonus);
  _bonusSpinHeader->gameObject().SetActive(state == State::Bonus);
  _exitRect->gameObject().SetActive(true);
  if (state == State::Bonus) {
    // With a cap of 3 and one video spin made, left is 2 and the text reads "2 Spins Left"; at 1
    // it reads "1 Spin Left".
    const int left =
        WheelOfFortuneTraderEncounter::cMaxRVSpinsPerTurn - (_currentTrader ? _currentTrader->CurrentRVSpins() : 0);
    _spinsLeftText->text = fmt::format("{0}{1}", left, left > 1 ? " Spins Left" : " Spin Left");
    UiKit::SetScale(_bonusSpinHeader->transform(), 0.8f);
    UiKit::ScaleTo(_bonusSpinHeader->transform(), 1, 1);
  }
}

void WheelOfFortuneViewModel::OnFreeSpinPressed() {
  if (_state != State::Free || !_canvasGroup->interactable) return;
  SpinWheel(false);
}

void WheelOfFortuneViewModel::OnPressedRewardedAd() {
  if (_state != State::Bonus || !_canvasGroup->interactable) return;
  auto* ads = Service<MonetizationService>::Get();
  // A video that was ready at Show may be gone by the time of the press, so readiness is asked
  // again.
  if (!ads || !ads->IsRewardedAdReady()) return;
  Ref<WheelOfFortuneViewModel> self(this);
  ads->ShowRewardedAd("Va Dezo", "Wheel of Fortune", [self](bool watched) {
    // The answer can come after the view model is gone. Without a watched video nothing changes
    // and the bonus button stays.
    if (!self || !watched) return;
    self->_paidSpinContainer->gameObject().SetActive(false);
    self->SpinWheel(true);
  });
}

void WheelOfFortuneViewModel::SpinWheel(bool isRV) {
  if (WheelOfFortuneTraderEncounter* trader = _currentTrader.Get()) trader->SpinWheel(isRV);
  _freeSpinContainer->gameObject().SetActive(false);
  _paidSpinContainer->gameObject().SetActive(false);
  _noMoreSpinsContainer->gameObject().SetActive(false);
  // The way on waits for the prize: the spin is the trader's until it has been awarded.
  _exitRect->gameObject().SetActive(false);
  if (isRV)
    AnalyticsService::TrackBonuSpinWheelOfFortune();
  else
    AnalyticsService::TrackFreeSpinWheelOfFortune();
}

void WheelOfFortuneViewModel::Hide() {
  if (!gameObject().activeSelf()) return;
  if (WheelOfFortuneTraderEncounter* trader = _currentTrader.Get(); trader && !trader->Busy()) {
    // Cleared before EndEncounter, so a Hide reached from inside that call finds no trader and
    // can't end the encounter twice.
    _currentTrader = nullptr;
    trader->EndEncounter();
  }
  // Turned off before the fade, as the press guards read it and refuse a spin while the screen is
  // going away.
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<WheelOfFortuneViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    // Names the base version, since the override would only start another fade.
    if (self) self->ViewModel::Hide();
  });
}

bool WheelOfFortuneViewModel::OpenForShowing() {
  auto* screen = EnsureScreenOnTop<WheelOfFortuneViewModel>("WheelOfFortuneViewModel");
  if (!screen) return false;
  // With no trader the screen opens on the free spin, and a press there changes the buttons
  // without turning a wheel.
  screen->Show(nullptr);
  return true;
}

}  // namespace Quenzo
