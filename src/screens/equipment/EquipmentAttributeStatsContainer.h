#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class EquipmentResultArrow;

// One stat as a row: icon, title, value and a change arrow. It computes nothing.
class EquipmentAttributeStatsContainer : public engine::Component {
 public:
  engine::Ref<Quenzo::EquipmentResultArrow> _equipmentResultArrow;
  engine::Ref<engine::Text> _valueText;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Image> _equipmentUIImage;

  // Lays a row out on `row` (a rectangle): icon on the left, title, value, arrow on the right.
  static void Layout(EquipmentAttributeStatsContainer& row, engine::Transform& rect);

  void Awake() override;
  // Fades the row in over 0.5 s.
  virtual void Show();
  // Fades the row out over 0.5 s.
  virtual void Hide();
  void SetEquipmentStatText(const std::string& text);
  void SetEquipmentTitleText(const std::string& text);
  void SetEquipmentImageSprite(const std::string& sprite);
  // Counts the value as a whole number from 0 to `target` over 1 s.
  void TweenEquipmentIntValueFrom0(int target);
  // Counts from 0 to `target` over 1 s as "+12 %".
  void TweenEquipmentPercentageValueFrom0(int target);

  Quenzo::EquipmentResultArrow* Arrow() const { return _equipmentResultArrow.Get(); }
  engine::Text* ValueText() const { return _valueText.Get(); }
  engine::Text* TitleText() const { return _titleText.Get(); }
  std::string Value() const;

 protected:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Quenzo
