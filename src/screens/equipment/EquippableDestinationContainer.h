#pragma once
#include "screens/equipment/CharacterItemSlotContainer.h"

namespace Quenzo {

// A slot that receives an item: a worn slot of the equipment page, a fuse slot or the fuse
// result. Empty it shows its type's outline.
class EquippableDestinationContainer : public CharacterItemSlotContainer {
 public:
  EquipmentType _equipmentType = EquipmentType::Helmet;
  engine::Ref<engine::Image> _backgroundItemTypeImage;
  // Kept whatever the slot shows.
  std::string _slotName;

  // A slot of `type` (its outline icon shown while empty).
  static EquippableDestinationContainer* BuildFor(engine::Transform& parent, const std::string& name,
                                                  engine::Vector2 anchor, engine::Vector2 position, float size,
                                                  EquipmentType type, bool showTypeOutline);

  void InitCharacterItem(const CharacterItemsData* entry, CharacterEquipmentMode mode) override;
  void SetAsEmpty() override;
  void OnPressEquipmentSlot() override;
  void RefreshIfCanAffordUpgrade();
  void InitAsDefault(const EquipmentConfig&) {}

  EquipmentType GetEquipmentType() const { return _equipmentType; }
  bool IsEmpty() const { return !_characterItemsData; }
};

}  // namespace Quenzo
