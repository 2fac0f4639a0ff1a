#pragma once
#include <string>
#include <vector>

#include "data/SaveRecords.h"

namespace Quenzo {

class AllEquipmentConfig;

enum class CharacterEquipmentMode { EquipmentScreen = 0, FuseScreen = 1 };
enum class CharacterEquipmentDisplayType {
  All = 0,
  UnEquippedEquipmentAndResource = 1,
  UnEquippedEquipment = 2,
  ResourcesOnly = 3,
  EquipmentOnly = 4,
  EquipmentNotSelectedForFuse = 5
};
enum class CharacterEquipmentOrganizationType { ByTier = 0, ByType = 1, ByLevel = 2 };

// What the item grid lists, in which order, and how its rows are laid out.
namespace EquipmentGridRules {

using Data = ClientServerShared::CharacterEquipmentData;

constexpr int cNumberOfCellsPerRow = 5;
constexpr float cRowHeight = 100;
constexpr float cHeaderHeight = 70;

// The owned records the display type lists, in owned order.
std::vector<Data> ListedItems(CharacterEquipmentDisplayType display, const std::vector<Data>& owned,
                              const std::vector<Data>& worn, const std::vector<Data>& selectedForFuse);
bool ListsResources(CharacterEquipmentDisplayType display);

// Stable sorts on the order's keys, then the whole list reversed: equal records end newest
// first.
void Sort(std::vector<Data>& items, CharacterEquipmentOrganizationType order);
const char* ButtonText(CharacterEquipmentOrganizationType order);
CharacterEquipmentOrganizationType Next(CharacterEquipmentOrganizationType order);

// Rows of five; resources follow the items under one header row.
struct Layout {
  int itemRows = 0;
  int resourceRows = 0;
  int Cells() const { return itemRows + (resourceRows > 0 ? resourceRows + 1 : 0); }
  bool IsHeader(int row) const { return resourceRows > 0 && row == itemRows; }
  float RowHeight(int row) const { return IsHeader(row) ? cHeaderHeight : cRowHeight; }
};
Layout LayoutFor(int items, int resources);

// Some worn record of the item's type is weaker in both attack and health (both strict).
bool IsStrongerThanEquipped(const Data& item, const std::vector<Data>& worn, const AllEquipmentConfig& catalogue);
// The levelled values of a record.
int LevelledAttack(const Data& item, const AllEquipmentConfig& catalogue);
int LevelledHealth(const Data& item, const AllEquipmentConfig& catalogue);

}  // namespace EquipmentGridRules
}  // namespace Quenzo
