/*
 * Declares the row of slots and the controller that feeds it to a recycled list. The controller
 * owns the ability list and keeps references to the rows it has filled; a row keeps only its
 * slots, which are set again on each SetData.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RecycledList;
class Transform;
}  // namespace engine

namespace Quenzo {

class AbilityConfig;
class AbilitySlotContainer;

// A row of the abilities tab: five ability slots.
class AbilitySlotScrollRow : public engine::Component {
 public:
  std::vector<engine::Ref<AbilitySlotContainer>> _abilitySlotRowCellViews;
  static AbilitySlotScrollRow* Build(engine::Transform& parent, float width, float slotSize);
  void SetData(const std::vector<std::shared_ptr<AbilityConfig>>& list, int start);
};

// The abilities tab's data source: every owned ability in catalogue order, five a row.
class AbilitiesScrollAreaController : public engine::Component {
 public:
  // Must match the five slots that AbilitySlotScrollRow::Build makes: a larger number would skip
  // abilities between rows, a smaller one would repeat them.
  int _numberOfCellsPerRow = 5;

  static AbilitiesScrollAreaController* Build(engine::Transform& parent, const std::string& name,
                                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

  void GenerateData();
  void PopulateAbilitiesData();
  int GetNumberOfCells() const;
  // Unscaled; Build's callback multiplies it by the display scale.
  float GetCellViewSize(int) const { return 100; }
  void GetCellView(AbilitySlotScrollRow& row, int index);
  // Null until GenerateData has run, which tells "not loaded" from "owns none".
  const std::vector<std::shared_ptr<AbilityConfig>>* AbilityData() const {
    return _abilityData ? &*_abilityData : nullptr;
  }
  const std::vector<engine::Ref<AbilitySlotScrollRow>>& ActiveEquipmentSlotRows() const {
    return _activeAbilitySlotRows;
  }

 private:
  engine::Ref<engine::RecycledList> _list;
  std::vector<engine::Ref<AbilitySlotScrollRow>> _activeAbilitySlotRows;
  std::optional<std::vector<std::shared_ptr<AbilityConfig>>> _abilityData;
  float _width = 1000;
};

}  // namespace Quenzo
