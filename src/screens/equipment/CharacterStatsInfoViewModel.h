#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class EquippedAttributeSlotContainer;

// The hero's stats, one row each: health, attack, and each further attribute the worn
// items give, counting up from 0.
class CharacterStatsInfoViewModel : public Popup {
 public:
  struct RowValue {
    std::string sprite, title;
    int value = 0;
    bool percentage = false;
  };

  void Awake() override;
  void Show(PopupLevel level = {}) override;
  // The rows the hero's stats give now, in order.
  static std::vector<RowValue> Rows();
  const std::vector<engine::Ref<EquippedAttributeSlotContainer>>& ShownRows() const { return _rows; }

 private:
  void BuildRows();
  engine::Ref<engine::Transform> _equipmentAttributesScrollContainerRect;
  std::vector<engine::Ref<EquippedAttributeSlotContainer>> _rows;
};

}  // namespace Quenzo
