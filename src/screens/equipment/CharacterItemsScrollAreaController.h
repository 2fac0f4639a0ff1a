#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "loadout/EquipmentGridRules.h"
#include "screens/equipment/CharacterItemsData.h"

namespace engine {
class RecycledList;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class CharacterItemsSlotScrollRow;

// The item grid's data source: which owned items and carried resources are listed, in which
// order, and how the rows and the resources header are laid out. Rows are shown larger
// than their data-source height by `cDisplayScale`, so a slot reads on a phone.
class CharacterItemsScrollAreaController : public engine::Component {
 public:
  static constexpr float cDisplayScale = 1.8f;
  static constexpr const char* cHeaderTitle = "RESOURCES";

  CharacterEquipmentMode _characterEquipmentMode = CharacterEquipmentMode::EquipmentScreen;
  engine::Ref<engine::Text> _organizationButtonText;
  // Told of a new order from the sort button (the pages store it).
  std::function<void(CharacterEquipmentOrganizationType)> OnOrganizationChanged;

  // A scrolling grid of `size` under `parent`, with this controller as its data source.
  static CharacterItemsScrollAreaController* Build(engine::Transform& parent, const std::string& name,
                                                   engine::Vector2 anchor, engine::Vector2 position,
                                                   engine::Vector2 size, CharacterEquipmentMode mode);

  void GenerateData();
  void PopulateEquipmentData(CharacterEquipmentDisplayType display, CharacterEquipmentOrganizationType order);
  void OnPressedOrganizationButton();

  int GetNumberOfCells() const;
  float GetCellViewSize(int row) const;
  int RowsForEquipment() const;
  int RowsForResources() const;
  // Fills a row view for row `row` (an item row, the header, or a resource row).
  void GetCellView(CharacterItemsSlotScrollRow& cell, int row);

  const std::vector<engine::Ref<CharacterItemsSlotScrollRow>>& ActiveEquipmentSlotRows() const {
    return _activeEquipmentSlotRows;
  }
  bool HasActiveRows() const;
  const std::vector<CharacterItemsData>* ItemEntries() const {
    return _characterItemsEquipmentData ? &*_characterItemsEquipmentData : nullptr;
  }
  const std::vector<CharacterItemsData>* ResourceEntries() const {
    return _characterItemsResourceData ? &*_characterItemsResourceData : nullptr;
  }
  CharacterEquipmentOrganizationType OrganizationType() const { return _organizationType; }
  engine::RecycledList* List() const { return _itemsScroller.Get(); }
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  void RefreshActiveCellViews();

 private:
  engine::Ref<engine::RecycledList> _itemsScroller;
  std::vector<engine::Ref<CharacterItemsSlotScrollRow>> _activeEquipmentSlotRows;
  std::optional<std::vector<CharacterItemsData>> _characterItemsEquipmentData, _characterItemsResourceData;
  CharacterEquipmentDisplayType _displayType = CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource;
  CharacterEquipmentOrganizationType _organizationType = CharacterEquipmentOrganizationType::ByTier;
  float _width = 1000;
};

}  // namespace Quenzo
