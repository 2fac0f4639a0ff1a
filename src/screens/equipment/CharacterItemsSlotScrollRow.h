#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "loadout/EquipmentGridRules.h"
#include "screens/equipment/CharacterItemsData.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class CharacterItemSlotContainer;

// One row of the item grid: five slots, or the header over the resources.
class CharacterItemsSlotScrollRow : public engine::Component {
 public:
  std::vector<engine::Ref<CharacterItemSlotContainer>> _equipmentRowCellViews;
  engine::Ref<engine::Text> _headerText;

  // A row of `slots` slots of `slotSize`, spread over `width`.
  static CharacterItemsSlotScrollRow* Build(engine::Transform& parent, float width, float slotSize,
                                            int slots = EquipmentGridRules::cNumberOfCellsPerRow);

  // Slot i shows entry start + i (none past the list's end).
  void SetData(const std::vector<CharacterItemsData>& list, int start, CharacterEquipmentMode mode);
  // The header look: the title, no slots.
  void SetHeader(const std::string& title);
  bool IsHeader() const { return _isHeader; }

 private:
  bool _isHeader = false;
};

}  // namespace Quenzo
