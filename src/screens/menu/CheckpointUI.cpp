/*
 * Builds four alternative looks for one marker, stacked at the same centre and all hidden, then
 * lets Init switch on the one that fits the two flags. ShownContainer finds the visible look from
 * the objects themselves rather than from the flags.
 */
#include "screens/menu/CheckpointUI.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void CheckpointUI::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->sizeDelta = {70, 70};
  auto look = [this](const char* name, Vector2 size, Color color, const char* glyph) {
    Image* image = UiKit::Panel(transform(), name, {0.5f, 0.5f}, {0, 0}, size, color);
    // Only the boss looks pass a letter; an empty glyph adds no label.
    if (*glyph) UiKit::Label(image->transform(), glyph, 30, TextAnchor::MiddleCenter, Color::black);
    image->gameObject().SetActive(false);
    return &image->gameObject();
  };
  _notReachedContainer = look("NotReached", {56, 56}, Color{0.35f, 0.35f, 0.4f, 1}, "");
  _reachedContainer = look("Reached", {60, 60}, Color{1, 0.92156863f, 0.015686275f, 1}, "");
  _notReachedBossContainer = look("NotReachedBoss", {80, 80}, Color{0.4f, 0.25f, 0.25f, 1}, "B");
  _reachedBossContainer = look("ReachedBoss", {84, 84}, Color{0.9f, 0.3f, 0.2f, 1}, "B");
}

void CheckpointUI::Init(bool reached, bool isBoss) {
  _reached = reached;
  _isBoss = isBoss;
  // All looks go off first, so Init can be repeated when the state changes without two showing at
  // once. Before Awake the references are empty, and only the flags are recorded.
  for (GameObject* look : {_notReachedContainer.Get(), _reachedContainer.Get(), _notReachedBossContainer.Get(),
                           _reachedBossContainer.Get()})
    if (look) look->SetActive(false);
  // For example, reached with isBoss false picks the "Reached" look, and not reached with isBoss
  // true picks "NotReachedBoss".
  GameObject* shown = isBoss ? (reached ? _reachedBossContainer.Get() : _notReachedBossContainer.Get())
                             : (reached ? _reachedContainer.Get() : _notReachedContainer.Get());
  if (shown) shown->SetActive(true);
}

const GameObject* CheckpointUI::ShownContainer() const {
  for (const GameObject* look : {_notReachedContainer.Get(), _reachedContainer.Get(), _notReachedBossContainer.Get(),
                                 _reachedBossContainer.Get()})
    if (look && look->activeSelf()) return look;
  return nullptr;
}

}  // namespace Quenzo
