/*
 * Runs one showing of an award from fade-in to fade-out. BeginShowing clears the last showing,
 * then RunEnding starts either a timed claim or the reveal of the buttons. A press, a watched
 * video and the timer all end in ClaimRewardsVisualRoutine, which plays the derived screen's
 * claims, reports the end and hides. `_claim` marks a claim in progress and blocks a second one.
 * BuildAwardControls must come first, as the rest uses its canvas group and buttons.
 */
#include "screens/rewards/AwardScreenBase.h"

#include <utility>

#include "analytics/MonetizationService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void AwardScreenBase::BuildAwardControls(Transform& panel, const char* claimName, const char* doubleName) {
  _canvasGroup = UiKit::Group(gameObject());
  Ref<AwardScreenBase> self(this);
  _claimButton =
      UiKit::MakeButton(panel, claimName, "CLAIM", {0.5f, 0}, {0, 120}, {480, 130}, Color{0.2f, 0.65f, 0.3f, 1});
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimPressed();
  });
  _doubleRewardsButton =
      UiKit::MakeButton(panel, doubleName, "DOUBLE x2", {0.5f, 0}, {0, 270}, {480, 110}, Color{0.85f, 0.5f, 0.1f, 1});
  _doubleRewardsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnRewardedAdClaimPressed();
  });
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
}

bool AwardScreenBase::ClaimButtonShowing() const { return _claimButton->gameObject().activeSelf(); }

bool AwardScreenBase::DoubleRewardsButtonShowing() const { return _doubleRewardsButton->gameObject().activeSelf(); }

void AwardScreenBase::BeginShowing(bool autoClaim, std::function<void()> onClaimPressed,
                                   std::function<void()> onSequenceFinished) {
  // A fade-out left from the last showing would pull the alpha back to 0 and then hide the screen,
  // so it is killed before the new fade starts.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  _autoClaimRewards = autoClaim;
  _onClaimedButtonPressed = std::move(onClaimPressed);
  _onSequenceFinished = std::move(onSequenceFinished);
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
  // A reveal still waiting from the last showing would bring its buttons up in this one.
  StopRoutine(_reveal);
  StopRoutine(_claim);
}

void AwardScreenBase::RunEnding(bool offerVideo) {
  if (_autoClaimRewards) {
    _claim = StartRoutine(ClaimRewardsVisualRoutine(cAutoClaimDelay));
    return;
  }
  auto* ads = Service<MonetizationService>::Get();
  // Readiness is read once, here: a video that becomes ready later does not bring the button into
  // this showing.
  _reveal = StartRoutine(RevealClaimButtonRoutine(offerVideo && ads && ads->IsRewardedAdReady()));
}

// With a video, the claim button follows after the derived screen's two delays; when both are 0,
// the video button shows on the next frame and the claim button straight after. Without one, the
// claim button shows after 1.5 seconds.
Routine AwardScreenBase::RevealClaimButtonRoutine(bool offerVideo) {
  if (offerVideo) {
    if (VideoButtonDelay() > 0)
      co_await WaitForSecondsRealtime(VideoButtonDelay());
    else
      co_await NextFrame();
    _doubleRewardsButton->gameObject().SetActive(true);
    if (ClaimAfterVideoButtonDelay() > 0) co_await WaitForSecondsRealtime(ClaimAfterVideoButtonDelay());
  } else {
    co_await WaitForSecondsRealtime(cClaimButtonDelay);
  }
  RevealClaimButton();
  _reveal.Reset();
}

void AwardScreenBase::RevealClaimButton() { _claimButton->gameObject().SetActive(true); }

void AwardScreenBase::OnClaimPressed() {
  // The button hides as soon as a press is accepted, so a quick second press stops here.
  if (!ClaimButtonShowing() || _claim.IsRunning()) return;
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
  _claim = StartRoutine(ClaimRewardsVisualRoutine(0));
  // Moved to a local first, so the function being run is not overwritten if the callback begins
  // another showing.
  if (auto claimed = std::move(_onClaimedButtonPressed)) claimed();
}

void AwardScreenBase::OnRewardedAdClaimPressed() {
  if (!DoubleRewardsButtonShowing() || _claim.IsRunning()) return;
  _doubleRewardsButton->gameObject().SetActive(false);
  auto* ads = Service<MonetizationService>::Get();
  if (!ads) return;
  Ref<AwardScreenBase> self(this);
  ads->ShowRewardedAd("GiftBox", "Double rewards", [self](bool watched) {
    // A video closed early doubles nothing: the claim button is still the way on.
    if (!watched || !self || self->_claim.IsRunning()) return;
    self->_claimButton->gameObject().SetActive(false);
    self->ShowDoubled();
    if (auto claimed = std::move(self->_onClaimedButtonPressed)) claimed();
    self->_claim = self->StartRoutine(self->ClaimRewardsVisualRoutine(0));
  });
}

// A press passes 0, the timer 1 second. An auto-claimed single item therefore reports its end
// after about 1 + 0.75 seconds, and the 0.5 second fade follows.
Routine AwardScreenBase::ClaimRewardsVisualRoutine(float delay) {
  if (delay > 0) co_await WaitForSecondsRealtime(delay);
  Routine claims = PlayClaims();
  co_await claims;
  co_await WaitForSecondsRealtime(cClaimPresentationSeconds);
  BeforeSequenceFinished();
  if (auto finished = std::move(_onSequenceFinished)) finished();
  _claim.Reset();
  Hide();
}

void AwardScreenBase::Hide() {
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  // Starts the fade from full alpha even when the screen is closed halfway through its fade-in.
  _canvasGroup->alpha = 1;
  Ref<AwardScreenBase> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    // The qualified call reaches the base class's hide; a plain Hide() would start this fade
    // again.
    if (self) self->ViewModel::Hide();
  });
}

}  // namespace Quenzo
