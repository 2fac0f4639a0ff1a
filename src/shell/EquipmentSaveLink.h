#pragma once
#include "engine/core/Component.h"
#include "progression/ProgressionService.h"

namespace Quenzo {

class CharacterEquipment;

// Hands the player's saved equipment to the character's equipment once both are there,
// and the live lists back to the save commit. A scene component beside the progression
// service; registered while it lives.
class EquipmentSaveLink : public engine::Component, public EquipmentSource {
 public:
  ~EquipmentSaveLink() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool PlayerEquipment(Items& owned, Items& equipped) const override;

 private:
  static CharacterEquipment* HeroEquipment();
};

}  // namespace Quenzo
