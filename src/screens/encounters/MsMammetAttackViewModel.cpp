/*
 * Builds the attack soup panel in code and moves it between three states: free offer, rewarded
 * offer and empty pot. Show stores the trader and picks the first state; SetState then switches
 * the containers and writes the texts. A free sip goes through the trader's sequence, whose
 * callback gives the boost and then turns to the rewarded offer or closes. The video path, the
 * fades and Hide come from the base class, which reaches back here through OffersRewardedSip,
 * GiveRVSip and AdPlacement. Awake has to run first, since Show and SetState use the widgets it
 * makes.
 */
#include "screens/encounters/MsMammetAttackViewModel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/encounters/MsMammetAttackTrader.h"
#include "screens/Screens.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Color cAttackSoupPanel{0.26f, 0.13f, 0.1f, 0.94f};
constexpr Color cAttackSoupAccent{1, 0.6f, 0.35f, 1};

// One offer's share and time, with its button below.
Button* Offer(Transform& parent, const char* header, Ref<Text>& share, Ref<Text>& time, const char* buttonName) {
  UiKit::Label(UiKit::Rect(parent, "Header", {0.5f, 1}, {0, -30}, {800, 60})->transform(), header, 40);
  // Both labels go back through the reference parameters with empty text, which SetState fills
  // when the offer comes up.
  share = UiKit::Label(UiKit::Rect(parent, "Share", {0.5f, 0.5f}, {-120, 35}, {300, 90})->transform(), "", 72,
                       TextAnchor::MiddleCenter, cAttackSoupAccent);
  time = UiKit::Label(UiKit::Rect(parent, "Time", {0.5f, 0.5f}, {160, 35}, {300, 90})->transform(), "", 56);
  return UiKit::MakeButton(parent, buttonName, "", {0.5f, 0}, {0, 50}, {440, 110}, Color{0.2f, 0.65f, 0.3f, 1});
}
}  // namespace

std::string MsMammetAttackViewModel::TimeText(double seconds) {
  // Fractions are cut, not rounded: 65.9 becomes 65, then 65 / 60 gives 1 and 65 % 60 gives 5,
  // shown as "1m 05s".
  const long total = static_cast<long>(std::trunc(seconds));
  return fmt::format("{0:d}m {1:02d}s", total / 60, total % 60);
}

void MsMammetAttackViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  Image* panel = UiKit::Panel(transform(), "SoupPanel", {0.5f, 0}, {0, 420}, {900, 700}, cAttackSoupPanel);
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -60}, {860, 90})->transform(), "ATTACK SOUP", 60,
               TextAnchor::MiddleCenter, cAttackSoupAccent);
  // The click handlers capture this Ref and test it before use, in case the screen is gone when
  // they run.
  Ref<MsMammetAttackViewModel> self(this);
  _freeAttackContainer = UiKit::Rect(p, "FreeAttackContainer", {0.5f, 0.5f}, {0, 40}, {860, 320});
  Button* free = Offer(_freeAttackContainer->transform(), "A free sip adds attack for", _attackFreePercentageText,
                       _attackFreeTimeText, "FreeSipButton");
  UiKit::LabelOf(*free)->text = "TAKE A SIP";
  free->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedFreeSip();
  });
  _rvAttackContainer = UiKit::Rect(p, "RVAttackContainer", {0.5f, 0.5f}, {0, 40}, {860, 320});
  Button* rv = Offer(_rvAttackContainer->transform(), "A bigger sip for a video adds", _attackRVPercentageText,
                     _attackRVTimeText, "SoupRVButton");
  rv->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRVSip();
  });
  _rewardedVideoButton = &rv->gameObject();
  _attackRVPercentageButtonText = UiKit::LabelOf(*rv);
  _takenSipContainer = UiKit::Rect(p, "TakenSipContainer", {0.5f, 0.5f}, {0, 40}, {860, 200});
  UiKit::Label(_takenSipContainer->transform(), "The pot is empty", 48);
  UiKit::MakeButton(p, "SoupCloseButton", "CONTINUE", {0.5f, 0}, {0, 75}, {420, 100}, Color{0.3f, 0.35f, 0.5f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->Hide();
      });
}

void MsMammetAttackViewModel::Show() {
  // The warning does not stop the screen: a null trader goes on to the free offer as a preview.
  if (!_currentTrader) Log::Warning("[MsMammetAttackViewModel] Shown without a trader");
  Show(Trader());
}

MsMammetAttackTrader* MsMammetAttackViewModel::Trader() const {
  // The downcast relies on Show(MsMammetAttackTrader*) being what fills _currentTrader; null stays
  // null.
  return static_cast<MsMammetAttackTrader*>(_currentTrader.Get());
}

void MsMammetAttackViewModel::Show(MsMammetAttackTrader* trader) {
  _currentTrader = trader;
  ViewModel::Show();
  FadeIn();
  // TraderUnlocked is asked first, so it leads to the empty pot whether or not the free sip was
  // taken. After the free sip, a ready video decides between the rewarded offer and the empty pot.
  if (trader && trader->TraderUnlocked())
    SetState(State::Empty);
  else if (!trader || !trader->TakenFreeSip())
    SetState(State::FreeOffer);
  else
    SetState(VideoReady() ? State::RewardedOffer : State::Empty);
}

void MsMammetAttackViewModel::Punch(Text& text, float delay) {
  // A punch stopped midway leaves the text off its normal size, so the scale returns to 1 before
  // the next one starts.
  Tween::KillTweensOf(&text.transform());
  UiKit::SetScale(text.transform(), 1);
  Tween::PunchScale(text.transform(), Vector3{0.3f, 0.3f, 0.3f}, 1.0f, 10, 1.0f)
      .SetEase(Ease::InBounce)
      .SetDelay(delay);
}

void MsMammetAttackViewModel::SetState(State state) {
  _state = state;
  _freeAttackContainer->gameObject().SetActive(state == State::FreeOffer);
  _rvAttackContainer->gameObject().SetActive(state == State::RewardedOffer);
  _takenSipContainer->gameObject().SetActive(state == State::Empty);
  const MsMammetAttackTrader* t = Trader();
  if (state == State::FreeOffer) {
    // Without a trader the fallbacks 0.1f and 60 seconds read "10%" and "1m 00s".
    _attackFreePercentageText->text =
        MsMammetHealthViewModel::ShareText(t ? t->MsMammetBasicAttackBoostPerentage() : 0.1f);
    _attackFreeTimeText->text = TimeText(t ? t->MsMammetBasicAttackBoostTimeSpan() : 60.0);
    Punch(*_attackFreePercentageText, 0);
    Punch(*_attackFreeTimeText, cTimePunchDelay);
  } else if (state == State::RewardedOffer) {
    const float share = t ? t->MsMammetRVAttackBostPercentage() : 0.3f;
    _attackRVPercentageText->text = MsMammetHealthViewModel::ShareText(share);
    _attackRVPercentageButtonText->text = fmt::format("{0}{1}", "+", MsMammetHealthViewModel::ShareText(share));
    _attackRVTimeText->text = TimeText(t ? t->MsMammetRVAttackBoostTimeSpan() : 90.0);
    // Pressing for the video hides this button, so a new rewarded offer has to bring it back.
    _rewardedVideoButton->SetActive(true);
    Punch(*_attackRVPercentageText, 0);
    Punch(*_attackRVTimeText, cTimePunchDelay);
  }
}

void MsMammetAttackViewModel::OnPressedFreeSip() {
  MsMammetAttackTrader* trader = Trader();
  if (_state != State::FreeOffer || !_canvasGroup->interactable || !trader) return;
  // Closes the guard above, so a second press during the fade cannot start another sip.
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 0, cSipFadeSeconds);
  Ref<MsMammetAttackViewModel> self(this);
  trader->TakeFreeSipFromTraderSequence([self] {
    if (!self) return;
    // The trader is fetched again here, since it may have gone while the sequence ran.
    if (MsMammetAttackTrader* t = self->Trader()) t->GiveFreeBoost();
    self->_canvasGroup->interactable = true;
    // With no video to offer, the panel stays faded out and Hide ends the encounter; it fades back
    // in just for the rewarded offer.
    if (!VideoReady()) {
      self->Hide();
      return;
    }
    self->SetState(State::RewardedOffer);
    Tween::KillTweensOf(self->_canvasGroup.Get());
    UiKit::Fade(*self->_canvasGroup, 1, cSipFadeSeconds);
  });
}

void MsMammetAttackViewModel::GiveRVSip(MsMammetTrader& trader) {
  static_cast<MsMammetAttackTrader&>(trader).GiveRVBoost();
}

bool MsMammetAttackViewModel::OpenForShowing() {
  auto* screen = EnsureScreenOnTop<MsMammetAttackViewModel>("MsMammetAttackViewModel");
  if (!screen) return false;
  screen->Show(nullptr);
  return true;
}

}  // namespace Quenzo
