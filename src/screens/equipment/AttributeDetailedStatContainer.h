#pragma once
#include "screens/equipment/EquipmentAttributeStatsContainer.h"

namespace Quenzo {

// A row of the item information and fuse result screens: shown and hidden with its screen.
class AttributeDetailedStatContainer : public EquipmentAttributeStatsContainer {
 public:
  static AttributeDetailedStatContainer* Build(engine::Transform& parent, const std::string& name,
                                               engine::Vector2 anchor, engine::Vector2 position);
  void Show() override {}
  void Hide() override {}
};

}  // namespace Quenzo
