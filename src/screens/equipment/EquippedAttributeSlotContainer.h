#pragma once
#include "screens/equipment/EquipmentAttributeStatsContainer.h"

namespace Quenzo {

// A row of the character display and of the stats popup; it fades in and out.
class EquippedAttributeSlotContainer : public EquipmentAttributeStatsContainer {
 public:
  engine::Ref<engine::Text> _attributeTitleText;

  static EquippedAttributeSlotContainer* Build(engine::Transform& parent, const std::string& name,
                                               engine::Vector2 anchor, engine::Vector2 position,
                                               engine::Vector2 size = {900, 90});
  void SetAttributeTitleText(const std::string& text);
};

}  // namespace Quenzo
