/*
 * Lets the player call the balls back through either of two buttons, both of which end in
 * RecallProjectiles. Each view builds its button and switches itself off in Awake, then animates
 * in on Show and out on Hide. A press recalls the balls, disables the button and hides the view;
 * the next Show enables it again. Hiding switches the object off only when its animation
 * completes, so Show first kills a hide still running.
 */
#include "screens/hud/BallRecall.h"

#include "analytics/AnalyticsService.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void RecallProjectiles() {
  // Without a registered character no ball moves, but the recall is still counted.
  if (auto* character = Service<HudCharacter>::Get()) character->ReturnProjectilesToPlayer();
  AnalyticsService::TrackRecallBalls();
}

void ReturnBallsViewModel::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  // Stretched along the parent's bottom edge with the pivot at its own bottom: y = 0 shows the
  // whole 175-high strip, and y = -175 puts it just below the edge.
  _rectTransform->anchorMin = {0, 0};
  _rectTransform->anchorMax = {1, 0};
  _rectTransform->pivot = {0.5f, 0};
  _rectTransform->sizeDelta = {0, 175};
  _returnBallsButton = UiKit::MakeButton(transform(), "ReturnBallsButton", "RECALL", {0.5f, 0.5f}, {0, 0}, {360, 120},
                                         Color{0.9f, 0.55f, 0.15f, 1});
  Ref<ReturnBallsViewModel> self(this);
  _returnBallsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnReturnBallsPressed();
  });
  _rectTransform->anchoredPosition.y = cParkedY;
  gameObject().SetActive(false);
}

void ReturnBallsViewModel::Show() {
  ViewModel::Show();
  // A hide still sliding out would otherwise switch the view off after it has been shown again.
  Tween::KillTweensOf(_rectTransform.Get());
  UiKit::AnchorMoveY(*_rectTransform, cShownY, 0.3f).SetEase(Ease::OutSine);
  _returnBallsButton->interactable = true;
}

void ReturnBallsViewModel::Hide() {
  Tween::KillTweensOf(_rectTransform.Get());
  Ref<ReturnBallsViewModel> self(this);
  // The base Hide waits for the end of the slide, or the view would be gone before it could be
  // seen moving.
  UiKit::AnchorMoveY(*_rectTransform, cParkedY, 0.5f).SetEase(Ease::InSine).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

void ReturnBallsViewModel::OnReturnBallsPressed() {
  // The view stays up for the 0.5 s of its slide out; a second press in that time must not recall
  // and count again.
  if (!_returnBallsButton->interactable) return;
  RecallProjectiles();
  _returnBallsButton->interactable = false;
  Hide();
}

void BringProjectilesBackUI::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->sizeDelta = {200, 120};
  _canvasGroup = UiKit::Group(gameObject());
  _bringProjectilesBackButton = UiKit::MakeButton(transform(), "BringBack", "BACK", {0.5f, 0.5f}, {0, 0}, {200, 120});
  Ref<BringProjectilesBackUI> self(this);
  _bringProjectilesBackButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnBringProjectilesBackButtonPressed();
  });
  gameObject().SetActive(false);
}

void BringProjectilesBackUI::Show() {
  _bringProjectilesBackButton->gameObject().SetActive(true);
  _bringProjectilesBackButton->interactable = true;
  gameObject().SetActive(true);
  Tween::KillTweensOf(&transform());
  UiKit::SetScale(_bringProjectilesBackButton->transform(), 1.2f);
  UiKit::ScaleTo(_bringProjectilesBackButton->transform(), 1, 0.5f).SetEase(Ease::OutBounce);
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
}

void BringProjectilesBackUI::Hide() {
  // An inactive object has nothing to fade, so a repeated Hide ends here.
  if (!gameObject().activeSelf()) return;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<BringProjectilesBackUI> self(this);
  UiKit::Fade(*_canvasGroup, 0, 0.5f).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void BringProjectilesBackUI::OnBringProjectilesBackButtonPressed() {
  RecallProjectiles();
  Tween::KillTweensOf(&transform());
  _bringProjectilesBackButton->interactable = false;
  // Stops a bounce left over from Show, so that it and the punch don't both drive the button's
  // scale.
  Tween::KillTweensOf(&_bringProjectilesBackButton->transform());
  Tween::PunchScale(_bringProjectilesBackButton->transform(), Vector3(1.05f, 1.05f, 1.05f), 0.2f, 10, 1)
      .SetEase(Ease::InOutElastic);
  Hide();
}

}  // namespace Quenzo
