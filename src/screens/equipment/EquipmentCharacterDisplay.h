#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class EquippedAttributeSlotContainer;
class EquipmentRTEnviroment;
struct CatalogCharacterConfig;

// The hero on the equipment page: name, level, and health and attack rows that count to
// new values with a change arrow.
class EquipmentCharacterDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> _characterNameText;
  engine::Ref<engine::Text> _characterLevelText;
  engine::Ref<EquippedAttributeSlotContainer> _healthAttributeStatsContainer;
  engine::Ref<EquippedAttributeSlotContainer> _attackAttributeStatsContainer;

  static EquipmentCharacterDisplay* Build(engine::Transform& parent);

  // The character the player plays, by name and on the stage.
  void ShowCharacter();
  void ShowCharacter(const CatalogCharacterConfig* characterConfig);
  const CatalogCharacterConfig* ActiveCharacterConfig() const { return _activeCharacterConfig; }
  void UpdateCharacterHealthUI(int health);
  void UpdateCharacterAttackUI(int attack);
  void UpdateCharacterLevelText(int level);
  void RenderEquipmentMenu(bool active);

  EquipmentRTEnviroment* RTEnvironment() const;
  int CurrentShowedHealth() const { return _currentShowedHealth; }
  int CurrentShowedAttack() const { return _currentShowedAttack; }

 private:
  void UpdateRow(EquippedAttributeSlotContainer* row, int& shown, int value);
  const CatalogCharacterConfig* _activeCharacterConfig = nullptr;
  int _currentShowedHealth = 0;
  int _currentShowedAttack = 0;
};

}  // namespace Quenzo
