/*
 * Runs the full-screen covers: colour fades, a cloud, and a view that closes two halves or fades
 * to black. UIScreenTransitions remembers the cover started last, so EndTransition needs no type
 * and uncovers whatever StartTransition covered. The colour fades are routines to be awaited,
 * while the cloud and the view start tweens and return at once.
 */
#include "shell/ui/ScreenTransitions.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo {

engine::Routine ScreenTransitionFadeColor::StartTransition(float time) {
  if (!_imageRect) co_return;
  _imageRect->gameObject().SetActive(true);
  _imageRect->color.a = 0.0f;
  engine::Tween fade = UiTweens::Fade(*_imageRect, 1.0f, time);
  co_await fade.WaitForCompletion();
}

engine::Routine ScreenTransitionFadeColor::EndTransition(float time) {
  if (!_imageRect) co_return;
  engine::Tween fade = UiTweens::Fade(*_imageRect, 0.0f, time);
  co_await fade.WaitForCompletion();
}

void CloudTransition::Show() {
  gameObject().SetActive(true);
  if (_canvasGroup) {
    // Hide leaves a fade waiting behind a 2 s delay; unless it is killed here it would still fade
    // the clouds that were just shown.
    UiTweens::Kill(*_canvasGroup);
    UiTweens::Fade(*_canvasGroup, 1.0f, 0.1f);
  }
  if (_animator) _animator->Play("Enter");
}

void CloudTransition::Hide() {
  if (_animator) _animator->Play("Exit");
  if (!_canvasGroup) return;
  UiTweens::Kill(*_canvasGroup);
  engine::Ref<engine::GameObject> self(&gameObject());
  UiTweens::Fade(*_canvasGroup, 0.0f, 0.1f).SetDelay(2.0f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void ScreenTransitionViewModel::Show(ScreenTransitionType transitionType, float transitionTime, Callback onComplete,
                                     float delay) {
  // Both parents go off first, so a change of type does not leave the other type's graphics on
  // screen.
  if (_closeToCentreParent) _closeToCentreParent->SetActive(false);
  if (_fadeToBlackParent) _fadeToBlackParent->SetActive(false);
  ViewModel::Show();
  if (transitionType == ScreenTransitionType::FadeToBlack) {
    // CloseToCentre may have left this group partway through its own fade, so it is set back to
    // full.
    if (_canvasGroup) _canvasGroup->alpha = 1.0f;
    if (_fadeToBlackParent) _fadeToBlackParent->SetActive(true);
    if (!_fadeToBlackCanvasGroup) return;
    _fadeToBlackCanvasGroup->alpha = 0.0f;
    UiTweens::Fade(*_fadeToBlackCanvasGroup, 1.0f, transitionTime)
        .SetDelay(delay)
        .OnComplete([onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
        });
  } else if (transitionType == ScreenTransitionType::CloseToCentre) {
    if (_closeToCentreParent) _closeToCentreParent->SetActive(true);
    if (_canvasGroup) {
      UiTweens::Kill(*_canvasGroup);
      _canvasGroup->alpha = 0.0f;
      UiTweens::Fade(*_canvasGroup, 1.0f, 0.5f);
    }
    if (!_topHalfTransitionRect || !_bottomHalfTransitionRect) return;
    // The halves start at opposite offsets, by default -1000 and 1000, and both travel to 0, where
    // they meet.
    _bottomHalfTransitionRect->anchoredPosition.y = -_offScreenYPos;
    _topHalfTransitionRect->anchoredPosition.y = _offScreenYPos;
    UiTweens::AnchorPosY(*_bottomHalfTransitionRect, 0.0f, transitionTime).SetDelay(delay);
    // Both halves share one duration and delay, so a callback on the top half alone reports for
    // the pair.
    UiTweens::AnchorPosY(*_topHalfTransitionRect, 0.0f, transitionTime)
        .SetDelay(delay)
        .OnComplete([onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
        });
  }
}

void ScreenTransitionViewModel::Hide(ScreenTransitionType fromTransitionType, float transitionTime, float delay) {
  engine::Ref<ScreenTransitionViewModel> self(this);
  // Deactivation waits for the tween to finish, since hiding the view earlier would cut the
  // opening short.
  auto hide = [self] {
    if (self) self->ViewModel::Hide();
  };
  if (fromTransitionType == ScreenTransitionType::FadeToBlack) {
    if (_fadeToBlackCanvasGroup)
      UiTweens::Fade(*_fadeToBlackCanvasGroup, 0.0f, transitionTime).SetDelay(delay).OnComplete(hide);
  } else if (fromTransitionType == ScreenTransitionType::CloseToCentre) {
    if (!_topHalfTransitionRect || !_bottomHalfTransitionRect) return;
    UiTweens::AnchorPosY(*_bottomHalfTransitionRect, -_offScreenYPos, transitionTime).SetDelay(delay);
    UiTweens::AnchorPosY(*_topHalfTransitionRect, _offScreenYPos, transitionTime).SetDelay(delay).OnComplete(hide);
  }
}

void UIScreenTransitions::Awake() {
  if (_blackScreenTransition) _blackScreenTransition->gameObject().SetActive(false);
  if (_whiteScreenTransition) _whiteScreenTransition->gameObject().SetActive(false);
  if (_loadingInfoContainer) _loadingInfoContainer->SetActive(false);
  if (_cloudTransition) _cloudTransition->gameObject().SetActive(false);
}

engine::Routine UIScreenTransitions::StartTransition(TransitionType type, float time, Callback onComplete) {
  if (type == TransitionType::WhiteFade) _activeTransition = _whiteScreenTransition;
  if (type == TransitionType::BlackFade) _activeTransition = _blackScreenTransition;
  // With no cover set nothing is awaited and onComplete runs straight away.
  if (_activeTransition) {
    // The local Ref keeps this call on its own cover even if another transition replaces
    // `_activeTransition` during the wait.
    engine::Ref<ScreenTransition> active = _activeTransition;
    active->gameObject().SetActive(true);
    co_await active->StartTransition(time);
  }
  if (onComplete) onComplete();
}

engine::Routine UIScreenTransitions::EndTransition(float time) {
  // The tip box goes before the fade begins, and also when no cover is active.
  SetLoadingScreenTextAndSpinnerActiveState(false);
  if (!_activeTransition) co_return;
  engine::Ref<ScreenTransition> active = _activeTransition;
  co_await active->EndTransition(time);
  // Tested again because the cover may have been destroyed during the wait.
  if (active) active->gameObject().SetActive(false);
}

void UIScreenTransitions::ShowCloudTransition() {
  if (_cloudTransition) _cloudTransition->Show();
  // The sound does not depend on the cloud object and plays even when none is assigned.
  if (auto* sounds = Service<SoundController>::Get()) sounds->PlayBeginQuest();
}

void UIScreenTransitions::HideCloudTransition() {
  if (_cloudTransition) _cloudTransition->Hide();
}

void UIScreenTransitions::SetLoadingScreenTextAndSpinnerActiveState(bool active) {
  if (_loadingInfoContainer) _loadingInfoContainer->SetActive(active);
}

}  // namespace Quenzo
