/*
 * Carries the fades, the video sip and the close for both soups, leaving states and rewards to the
 * derived screens. OnPressedRVSip checks the offer, shows the ad, runs the trader's sequence,
 * gives the reward and closes. _currentTrader links these steps and is cleared as the encounter
 * ends.
 */
#include "screens/encounters/MsMammetSoupViewModel.h"

#include "analytics/MonetizationService.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/encounters/MsMammetTrader.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

bool MsMammetSoupViewModel::VideoReady() {
  const auto* ads = Service<MonetizationService>::Get();
  return ads && ads->IsRewardedAdReady();
}

void MsMammetSoupViewModel::FadeIn() {
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeInSeconds);
}

void MsMammetSoupViewModel::OnPressedRVSip() {
  if (!OffersRewardedSip() || !_canvasGroup->interactable || !_currentTrader) return;
  auto* ads = Service<MonetizationService>::Get();
  _rewardedVideoButton->SetActive(false);
  Ref<MsMammetSoupViewModel> self(this);
  auto watchedOrNot = [self](bool watched) {
    if (!self) return;
    MsMammetTrader* trader = self->_currentTrader.Get();
    // An unfinished video, or a trader gone meanwhile, puts the button back so the press can be
    // repeated.
    if (!watched || !trader) {
      self->_rewardedVideoButton->SetActive(true);
      return;
    }
    self->_canvasGroup->interactable = false;
    Tween::KillTweensOf(self->_canvasGroup.Get());
    UiKit::Fade(*self->_canvasGroup, 0, cSipFadeSeconds);
    trader->TakeRVSipFromTraderSequence([self] {
      if (!self) return;
      // The reward has to come before Hide, which clears _currentTrader.
      if (MsMammetTrader* t = self->_currentTrader.Get()) self->GiveRVSip(*t);
      self->_canvasGroup->interactable = true;
      self->Hide();
    });
  };
  if (!ads) {
    watchedOrNot(false);
    return;
  }
  ads->ShowRewardedAd("MsMammet", AdPlacement(), watchedOrNot);
}

void MsMammetSoupViewModel::Hide() {
  if (!gameObject().activeSelf()) return;
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<MsMammetSoupViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeInSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
  if (MsMammetTrader* trader = _currentTrader.Get()) {
    // Cleared before EndEncounter so that a second Hide, even one made inside that call, cannot
    // end the encounter twice.
    _currentTrader = nullptr;
    trader->EndEncounter();
  }
  Closed();
}

}  // namespace Quenzo
