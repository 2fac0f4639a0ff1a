/*
 * Lays out and drives one stat row, leaving all decisions about the numbers to its callers. Fades
 * run on the row's canvas group and counts run on the value label, so stopping one kind of tween
 * leaves the other running. The canvas group comes from Awake, and until then showing and hiding
 * do nothing. Setters skip any part that was not laid out.
 */
#include "screens/equipment/EquipmentAttributeStatsContainer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void EquipmentAttributeStatsContainer::Layout(EquipmentAttributeStatsContainer& row, Transform& rect) {
  auto* own = rect.gameObject().GetComponent<RectTransform>();
  // Every part is sized from the row. At 900 by 90 the icon is 72 wide, the title spans 90 to 450,
  // the value 450 to 648, and the arrow is placed 144 in from the right edge. The title width is
  // half the row less one height, so a row must be wider than twice its height.
  const float w = own ? own->sizeDelta.x : 900, h = own ? own->sizeDelta.y : 90;
  row._equipmentUIImage = UiKit::Icon(rect, "Icon", "", {0, 0.5f}, {h * 0.5f, 0}, {h * 0.8f, h * 0.8f});
  const float titleW = w * 0.5f - h, valueW = w * 0.22f;
  row._titleText = UiKit::Label(UiKit::Rect(rect, "Title", {0, 0.5f}, {h + titleW * 0.5f, 0}, {titleW, h})->transform(),
                                "", h * 0.38f, TextAnchor::MiddleLeft);
  row._valueText =
      UiKit::Label(UiKit::Rect(rect, "Value", {0, 0.5f}, {w * 0.5f + valueW * 0.5f, 0}, {valueW, h})->transform(), "",
                   h * 0.44f, TextAnchor::MiddleLeft);
  row._equipmentResultArrow = EquipmentResultArrow::Build(rect, {1, 0.5f}, {-w * 0.16f, 0});
}

void EquipmentAttributeStatsContainer::Awake() { _canvasGroup = UiKit::Group(gameObject()); }

void EquipmentAttributeStatsContainer::Show() {
  if (!_canvasGroup) return;
  // A fade still running the other way would keep writing the same alpha, so it is stopped first.
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
}

void EquipmentAttributeStatsContainer::Hide() {
  if (!_canvasGroup) return;
  Tween::KillTweensOf(_canvasGroup.Get());
  UiKit::Fade(*_canvasGroup, 0, 0.5f);
}

void EquipmentAttributeStatsContainer::SetEquipmentStatText(const std::string& text) {
  if (_valueText) _valueText->text = text;
}

void EquipmentAttributeStatsContainer::SetEquipmentTitleText(const std::string& text) {
  if (_titleText) _titleText->text = text;
}

void EquipmentAttributeStatsContainer::SetEquipmentImageSprite(const std::string& sprite) {
  if (_equipmentUIImage) _equipmentUIImage->spriteName = sprite;
}

void EquipmentAttributeStatsContainer::TweenEquipmentIntValueFrom0(int target) {
  Ref<Text> text = _valueText;
  if (!text) return;
  text->text = "0";
  // The label is captured as a Ref and tested on each step, because the row can be destroyed
  // during the second the count lasts.
  Tween::Float(0, static_cast<float>(target), 1, [text](float v) {
    if (text) text->text = std::to_string(static_cast<int>(std::lround(v)));
  }).SetTarget(text.Get());
}

void EquipmentAttributeStatsContainer::TweenEquipmentPercentageValueFrom0(int target) {
  Ref<Text> text = _valueText;
  if (!text) return;
  // The sign is fixed once from the target and the digits come from the absolute value, so a
  // target of -7 passes through "-4 %" and ends at "-7 %" without a doubled minus.
  const char* sign = target > 0 ? "+" : "-";
  auto write = [text, sign](float v) {
    if (text) text->text = fmt::format("{0}{1} %", sign, static_cast<int>(std::lround(std::fabs(v))));
  };
  // Replaces the old text at once instead of leaving it up until the tween's first step.
  write(0);
  Tween::Float(0, static_cast<float>(target), 1, write).SetTarget(text.Get());
}

std::string EquipmentAttributeStatsContainer::Value() const { return _valueText ? _valueText->text : std::string(); }

}  // namespace Quenzo
