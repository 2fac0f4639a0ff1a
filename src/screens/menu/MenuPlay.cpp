/*
 * Adds a close button to a menu page, shrinks its Play button away and swaps the page for a level.
 * Callbacks that run after a tween hold `Ref`s and check them first, since the screen or button
 * may be gone by then.
 */
#include "screens/menu/MenuPlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "shell/OverworldLoader.h"
#include "shell/ui/ViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo::MenuPlay {

engine::Button* AddCloseButton(engine::Transform& page, const char* name, std::function<void()> pressed) {
  engine::Button* close =
      UiKit::MakeButton(page, name, "X", {1, 1}, {-70, -500}, {100, 100}, engine::Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*close, std::move(pressed));
  return close;
}

void ShrinkPlayButton(engine::Button& play, float seconds, engine::Vector3 scale) {
  engine::Transform& t = play.transform();
  // Drops a tween still running on Play, which would otherwise work against this one.
  engine::Tween::KillTweensOf(&t);
  engine::Ref<engine::Button> button(&play);
  UiKit::ScaleTo(t, 0, seconds).SetEase(engine::Ease::InBack).OnComplete([button, scale] {
    if (!button) return;
    // Hidden before its scale comes back, so Play does not flash at full size.
    button->gameObject().SetActive(false);
    button->transform().SetLocalScale(scale);
  });
}

void EnterLevel(ViewModel& screen, engine::CanvasGroup* group, const std::function<void()>& onPlay,
                const std::function<bool(std::function<void()> faded)>& begin) {
  engine::Ref<ViewModel> self(&screen);
  engine::Ref<engine::CanvasGroup> fading(group);
  auto faded = [self, fading] {
    if (!self) return;
    engine::CanvasGroup* g = fading.Get();
    if (!g) {
      self->Hide();
      return;
    }
    g->alpha = 1;
    UiKit::Fade(*g, 0, 0.5f).OnComplete([self] {
      if (self) self->Hide();
    });
  };
  if (auto* overworld = Service<OverworldLoader>::Get()) overworld->HideOverworld();
  if (onPlay) {
    onPlay();
    // `onPlay` reports nothing back, so the fade starts at once, while `begin` is handed `faded`
    // to run itself. With neither set, the screen hides without a fade.
    faded();
  } else if (!begin || !begin(faded)) {
    screen.Hide();
  }
}

}  // namespace Quenzo::MenuPlay
