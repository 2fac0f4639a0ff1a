/*
 * Shows and hides a popup's content and scrim, with `_showing` as the guard that lets the entrance
 * and the exit each run once per showing. Show activates the view, brings it forward and hands
 * over to AnimatePopup; Hide drops the content at once and leaves the last deactivation to the
 * scrim's fade.
 */
#include "shell/ui/Popup.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/UiTweens.h"

namespace Quenzo {

namespace {
constexpr float cShownDepth = -350.0f;
constexpr float cEntranceScale = 0.965f;

void SetLocalZ(engine::Transform& t, float z) {
  engine::Vector3 p = t.localPosition();
  p.z = z;
  t.SetLocalPosition(p);
}

engine::Tween FadeScrim(engine::CanvasGroup& group, float from, float to, float duration) {
  group.alpha = from;
  UiTweens::Kill(group);
  return UiTweens::Fade(group, to, duration).SetUpdate(true);
}
}  // namespace

void Popup::Start() {
  // Show may run before Start; `_showing` then keeps the new content from being hidden.
  if (_showing || !_holder || !_holder->activeInHierarchy()) return;
  _holder->SetActive(false);
  if (_scrimCanvasGroup) _scrimCanvasGroup->gameObject().SetActive(false);
}

void Popup::Show(PopupLevel) {
  ViewModel::Show();
  SetLocalZ(transform(), cShownDepth);
  if (_showing) return;
  _showing = true;
  AnimatePopup();
}

void Popup::AnimatePopup() {
  if (_holder) {
    _holder->SetActive(true);
    engine::Transform& holder = _holder->transform();
    engine::Tween::KillTweensOf(&holder);
    holder.SetLocalScale(engine::Vector3(cEntranceScale, cEntranceScale, cEntranceScale));
    engine::Tween::Scale(holder, 1.0f, 1.0f).SetEase(engine::Ease::OutElastic).SetUpdate(true);
  }
  if (_scrimCanvasGroup) {
    _scrimCanvasGroup->gameObject().SetActive(true);
    FadeScrim(*_scrimCanvasGroup, 0.0f, 1.0f, 0.2f);
  }
}

void Popup::Hide(PopupLevel) {
  if (!_showing) return;
  _showing = false;
  if (_holder) _holder->SetActive(false);
  if (_scrimCanvasGroup) {
    engine::SoundManager::PlaySound("GenericClose", 1.0f);
    engine::Ref<Popup> self(this);
    engine::Ref<engine::CanvasGroup> scrim = _scrimCanvasGroup;
    FadeScrim(*_scrimCanvasGroup, 1.0f, 0.0f, 0.1f).OnComplete([self, scrim] {
      // The cast selects the base Hide. A plain `self->Hide()` would pick the popup's own, which
      // returns at once because `_showing` is already false.
      if (self) static_cast<ViewModel*>(self.Get())->Hide();
      if (scrim) scrim->gameObject().SetActive(false);
    });
  }
  SetLocalZ(transform(), 0.0f);
}

}  // namespace Quenzo
