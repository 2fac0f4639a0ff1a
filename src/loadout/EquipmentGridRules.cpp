/*
 * Works out which owned items the grid shows, their order and how many rows they fill, keeping no
 * state of its own. A caller filters with ListedItems, orders the result with Sort and sizes it
 * with LayoutFor; ListsResources tells whether resources belong in the view too. Records are
 * matched by item seed, while strength comparisons take their values from the catalogue.
 */
#include "loadout/EquipmentGridRules.h"

#include <algorithm>
#include <tuple>

#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"

namespace Quenzo::EquipmentGridRules {

namespace {

std::string GridIdOf(const Data& d) { return d.EquipmentID.value_or(""); }

// The seed tells copies apart: two swords with the same EquipmentID but different seeds are
// different items, so wearing one does not hide the other.
bool SameSeedIn(const Data& item, const std::vector<Data>& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Data& other) { return other.EquipmentItemSeed == item.EquipmentItemSeed; });
}

}  // namespace

std::vector<Data> ListedItems(CharacterEquipmentDisplayType display, const std::vector<Data>& owned,
                              const std::vector<Data>& worn, const std::vector<Data>& selectedForFuse) {
  std::vector<Data> out;
  for (const auto& item : owned) {
    switch (display) {
      case CharacterEquipmentDisplayType::All:
      case CharacterEquipmentDisplayType::EquipmentOnly:
        out.push_back(item);
        break;
      case CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource:
      case CharacterEquipmentDisplayType::UnEquippedEquipment:
        if (!SameSeedIn(item, worn)) out.push_back(item);
        break;
      case CharacterEquipmentDisplayType::EquipmentNotSelectedForFuse:
        if (!SameSeedIn(item, selectedForFuse)) out.push_back(item);
        break;
      // Resources are not equipment records, so this view gets an empty list here and relies on
      // ListsResources.
      case CharacterEquipmentDisplayType::ResourcesOnly:
        break;
    }
  }
  return out;
}

bool ListsResources(CharacterEquipmentDisplayType display) {
  return display == CharacterEquipmentDisplayType::All ||
         display == CharacterEquipmentDisplayType::UnEquippedEquipmentAndResource ||
         display == CharacterEquipmentDisplayType::ResourcesOnly;
}

// The comparisons are ascending and the final reversal puts the highest first. Levels 1, 3a, 3b
// sort to the same order and come out as 3b, 3a, 1. The sort must be stable for ties to come out
// in this fixed order.
void Sort(std::vector<Data>& items, CharacterEquipmentOrganizationType order) {
  auto tier = [](const Data& d) { return static_cast<int>(d.ItemTier); };
  auto type = [](const Data& d) { return static_cast<int>(d.EquipmentType); };
  switch (order) {
    case CharacterEquipmentOrganizationType::ByTier:
      std::stable_sort(items.begin(), items.end(), [&](const Data& a, const Data& b) {
        return std::make_tuple(tier(a), type(a), a.ItemLevel, GridIdOf(a)) <
               std::make_tuple(tier(b), type(b), b.ItemLevel, GridIdOf(b));
      });
      break;
    case CharacterEquipmentOrganizationType::ByType:
      std::stable_sort(items.begin(), items.end(), [&](const Data& a, const Data& b) {
        // Compared the other way round so that the reversal leaves types in ascending enum order,
        // while tier and level inside a type still run from high to low.
        if (type(a) != type(b)) return type(a) > type(b);
        return std::make_tuple(tier(a), a.ItemLevel, GridIdOf(a)) < std::make_tuple(tier(b), b.ItemLevel, GridIdOf(b));
      });
      break;
    case CharacterEquipmentOrganizationType::ByLevel:
      std::stable_sort(items.begin(), items.end(), [&](const Data& a, const Data& b) {
        // Here the type is an ordinary ascending key, so within one level the higher enum values
        // come first after the reversal, unlike in ByType.
        return std::make_tuple(a.ItemLevel, type(a), tier(a), GridIdOf(a)) <
               std::make_tuple(b.ItemLevel, type(b), tier(b), GridIdOf(b));
      });
      break;
  }
  std::reverse(items.begin(), items.end());
}

const char* ButtonText(CharacterEquipmentOrganizationType order) {
  switch (order) {
    case CharacterEquipmentOrganizationType::ByTier:
      return "TIER";
    case CharacterEquipmentOrganizationType::ByType:
      return "TYPE";
    case CharacterEquipmentOrganizationType::ByLevel:
      return "LEVEL";
  }
  // Reached only by a value outside the enum.
  return "";
}

CharacterEquipmentOrganizationType Next(CharacterEquipmentOrganizationType order) {
  // Relies on the orders being numbered from 0 without gaps: ByLevel gives (2 + 1) % 3 = 0, which
  // is ByTier. A new order needs the 3 raised as well.
  return static_cast<CharacterEquipmentOrganizationType>((static_cast<int>(order) + 1) % 3);
}

Layout LayoutFor(int items, int resources) {
  // Rounds up: 11 items give (11 + 4) / 5 = 3 rows, and 0 items give 4 / 5 = 0 rows. With 3
  // resources as well, the layout has 3 item rows, a header and 1 resource row, 5 in all.
  auto rows = [](int n) { return (n + cNumberOfCellsPerRow - 1) / cNumberOfCellsPerRow; };
  return Layout{rows(items), resources > 0 ? rows(resources) : 0};
}

int LevelledAttack(const Data& item, const AllEquipmentConfig& catalogue) {
  return catalogue.GetLevelledAttackValue(GridIdOf(item), item.ItemTier, item.ItemLevel);
}

int LevelledHealth(const Data& item, const AllEquipmentConfig& catalogue) {
  return catalogue.GetLevelledHealthValue(GridIdOf(item), item.ItemTier, item.ItemLevel);
}

bool IsStrongerThanEquipped(const Data& item, const std::vector<Data>& worn, const AllEquipmentConfig& catalogue) {
  auto config = catalogue.GetEquipmentConfigFromID(GridIdOf(item), item.ItemTier);
  // An item the catalogue does not know has no type to compare, so it is not marked as stronger.
  if (!config) return false;
  const int attack = LevelledAttack(item, catalogue), health = LevelledHealth(item, catalogue);
  return std::any_of(worn.begin(), worn.end(), [&](const Data& w) {
    auto wornConfig = catalogue.GetEquipmentConfigFromID(GridIdOf(w), w.ItemTier);
    // Types come from the two configs, not from the records. An item of 12 attack and 30 health
    // does not beat a worn 10 and 30, because the health ties. With nothing of that type worn the
    // answer is false.
    return wornConfig && wornConfig->EquipmentType == config->EquipmentType && LevelledAttack(w, catalogue) < attack &&
           LevelledHealth(w, catalogue) < health;
  });
}

}  // namespace Quenzo::EquipmentGridRules
