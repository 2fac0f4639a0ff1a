/*
 * Plays a short slide and fade that presents a stat change as a signed, coloured value. The three
 * public show methods only choose text, turn, colour and starting offset; ShowResult does the
 * rest. Init runs lazily from ShowResult and Hide, and must record the arrow's rest position
 * before any slide moves it.
 */
#include "screens/equipment/EquipmentResultArrow.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

EquipmentResultArrow* EquipmentResultArrow::Build(Transform& parent, Vector2 anchor, Vector2 position) {
  auto* rt = UiKit::Rect(parent, "EquipmentResultArrow", anchor, position, {220, 60});
  auto* arrow = rt->gameObject().AddComponent<EquipmentResultArrow>();
  // The glyph sits under this rectangle and slides with it; the value has its own rectangle and
  // stays still.
  arrow->_arrowImage = UiKit::Rect(rt->transform(), "Arrow", {0, 0.5f}, {25, 0}, {50, 50});
  arrow->_arrowGlyph = UiKit::Label(arrow->_arrowImage->transform(), "\xE2\x96\xB2", 40);
  auto* value = UiKit::Rect(rt->transform(), "Value", {0, 0.5f}, {135, 0}, {170, 60});
  arrow->_valueText = UiKit::Label(value->transform(), "", 34, TextAnchor::MiddleLeft);
  return arrow;
}

// Runs its body once. It leaves the object switched off, so ShowResult has to switch it on after
// this call.
void EquipmentResultArrow::Init() {
  if (_initialized) return;
  _canvasGroup = UiKit::Group(gameObject());
  if (_arrowImage) _initialPosition = _arrowImage->anchoredPosition;
  gameObject().SetActive(false);
  _initialized = true;
}

// A value of "5" becomes "+ 5", and the arrow starts 20 below its rest position and rises to it. A
// negative result starts 20 above and sinks.
void EquipmentResultArrow::ShowPositiveResult(const std::string& value, bool hide) {
  ShowResult(fmt::format("+ {0}", value), 0, _positiveChangeArrowColor, -20, hide);
}

void EquipmentResultArrow::ShowNegativeResult(const std::string& value, bool hide) {
  ShowResult(fmt::format("- {0}", value), 180, _negativeChangeArrowColor, 20, hide);
}

void EquipmentResultArrow::ShowNoChange(bool hide) {
  ShowResult(fmt::format("+ {0}", 0), 0, _noChangeArrowColor, -20, hide);
}

void EquipmentResultArrow::Hide() {
  Init();
  gameObject().SetActive(false);
}

void EquipmentResultArrow::ShowResult(const std::string& text, float turn, Color colour, float startOffset, bool hide) {
  Init();
  gameObject().SetActive(true);
  _turn = turn;
  if (_valueText) {
    _valueText->text = text;
    _valueText->color = colour;
  }
  if (_arrowGlyph) {
    // The glyph points the way the arrow turns.
    _arrowGlyph->text = turn == 0 ? "\xE2\x96\xB2" : "\xE2\x96\xBC";
    _arrowGlyph->color = colour;
  }
  auto* group = _canvasGroup.Get();
  if (_arrowImage) {
    // A slide still running is stopped and the new one starts from the recorded rest position, so
    // repeated calls do not make the arrow drift.
    Tween::KillTweensOf(_arrowImage.Get());
    _arrowImage->anchoredPosition = {_initialPosition.x, _initialPosition.y + startOffset};
    UiKit::AnchorMoveY(*_arrowImage, _initialPosition.y, 1);
  }
  if (!group) return;
  Tween::KillTweensOf(group);
  group->alpha = 0;
  Ref<CanvasGroup> fading(group);
  // With `hide` set, the group fades in over 1, holds for 1 and fades out over 1, ending at 3. The
  // object stays active at alpha 0; only Hide switches it off.
  UiKit::Fade(*group, 1, 1).OnComplete([fading, hide] {
    if (hide && fading) UiKit::Fade(*fading, 0, 1).SetDelay(1);
  });
}

const std::string& EquipmentResultArrow::ValueText() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string empty;
  return _valueText ? _valueText->text : empty;
}

Color EquipmentResultArrow::ArrowColor() const { return _arrowGlyph ? _arrowGlyph->color : Color::white; }

float EquipmentResultArrow::Alpha() const {
  if (!gameObject().activeSelf()) return 0;
  return _canvasGroup ? _canvasGroup->alpha : 1;
}

}  // namespace Quenzo
