#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Quenzo {

// The arrow beside a stat that tells a gain, a loss or no change; the screens give it the
// text and the direction.
class EquipmentResultArrow : public engine::Component {
 public:
  engine::Color _positiveChangeArrowColor{0.3f, 0.9f, 0.35f, 1};
  engine::Color _negativeChangeArrowColor{0.95f, 0.3f, 0.25f, 1};
  engine::Color _noChangeArrowColor{0.8f, 0.8f, 0.8f, 1};
  engine::Ref<engine::RectTransform> _arrowImage;
  engine::Ref<engine::Text> _arrowGlyph;
  engine::Ref<engine::Text> _valueText;

  // Lays the arrow out on its own object (a rectangle under the row).
  static EquipmentResultArrow* Build(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position);

  void ShowPositiveResult(const std::string& value, bool hideAfterCompletion);
  void ShowNegativeResult(const std::string& value, bool hideAfterCompletion);
  void ShowNoChange(bool hideAfterCompletion);
  void Hide();

  const std::string& ValueText() const;
  // 0 pointing up, 180 pointing down.
  float ArrowTurn() const { return _turn; }
  engine::Color ArrowColor() const;
  float Alpha() const;

 private:
  void Init();
  void ShowResult(const std::string& text, float turn, engine::Color colour, float startOffset, bool hide);
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Vector2 _initialPosition;
  float _turn = 0;
  bool _initialized = false;
};

}  // namespace Quenzo
