#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Quenzo {

// What the two award screens share: the fade in and out, the claim button, the button that
// doubles the award by a watched video, and the claim presentation that ends a showing.
// Either ending calls `onClaimPressed` (never on auto-claim) before the presentation ends,
// and `onSequenceFinished` once at its end, just before the fade.
class AwardScreenBase : public ViewModel {
 public:
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr float cClaimButtonDelay = 1.5f;
  static constexpr float cAutoClaimDelay = 1.0f;
  static constexpr float cClaimPresentationSeconds = 0.75f;
  static constexpr float cClaimStepSeconds = 0.15f;

  void OnClaimPressed();
  void OnRewardedAdClaimPressed();
  void OnClosePressed() { Hide(); }
  void Hide() override;

  engine::Button& ClaimButton() const { return *_claimButton; }
  bool ClaimButtonShowing() const;
  bool DoubleRewardsButtonShowing() const;

 protected:
  // The screen's canvas group and its two buttons under `panel`, named for the bot's taps.
  void BuildAwardControls(engine::Transform& panel, const char* claimName, const char* doubleName);
  // Fades in and keeps the flag and the callbacks; the buttons wait hidden.
  void BeginShowing(bool autoClaim, std::function<void()> onClaimPressed, std::function<void()> onSequenceFinished);
  // Then claims after the auto-claim delay, or reveals the claim (with the video's button
  // first when it is offered).
  void RunEnding(bool offerVideo);

  // How long before the video's button shows, and the gap before the claim's.
  virtual float VideoButtonDelay() const = 0;
  virtual float ClaimAfterVideoButtonDelay() const = 0;
  virtual void RevealClaimButton();
  // The shown quantities after a watched video.
  virtual void ShowDoubled() = 0;
  // Each shown reward plays its claim, one after another.
  virtual engine::Routine PlayClaims() = 0;
  virtual void BeforeSequenceFinished() {}

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _claimButton, _doubleRewardsButton;
  bool _autoClaimRewards = false;
  std::function<void()> _onClaimedButtonPressed, _onSequenceFinished;

 private:
  engine::Routine RevealClaimButtonRoutine(bool offerVideo);
  engine::Routine ClaimRewardsVisualRoutine(float delay);

  engine::RoutineHandle _reveal, _claim;
};

}  // namespace Quenzo
