#pragma once
#include <optional>
#include <string>

#include "config/ResourceQuantityData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class AbilityAssignCard;
class CharacterItemSlotContainer;
class SkillSelectionOptionCellView;

// One reward's picture, drawn as what it is: an equipment slot, a skill's option cell, an
// ability's card, or the resource's own icon.
class ItemIconDisplay : public engine::Component {
 public:
  enum class Shown { None, Icon, Equipment, Skill, Ability };

  // A square display of `size` under `parent`; the larger views are shrunk into it.
  static ItemIconDisplay* Create(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 position, float size);

  void Init(const ResourceQuantityData& resourceQuantityData);
  // Draws an entry handed in while hidden, once its views are awake.
  void Update() override;

  Shown Showing() const;
  const std::string& IconSprite() const { return _iconDisplay->spriteName; }
  CharacterItemSlotContainer& EquipmentDisplay() const { return *_equipmentDisplay; }
  SkillSelectionOptionCellView& SkillDisplay() const { return *_skillSelectionOptionCellView; }
  AbilityAssignCard& AbilityDisplay() const { return *_abilityAssignCard; }

 private:
  void Build(float size);

  engine::Ref<engine::Image> _iconDisplay;
  engine::Ref<CharacterItemSlotContainer> _equipmentDisplay;
  engine::Ref<SkillSelectionOptionCellView> _skillSelectionOptionCellView;
  engine::Ref<AbilityAssignCard> _abilityAssignCard;
  std::optional<ResourceQuantityData> _pending;
};

}  // namespace Quenzo
