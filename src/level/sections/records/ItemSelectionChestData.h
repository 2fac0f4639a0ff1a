/*
 * Record of one ItemSelectionChest: its item IDs, tiers and pose, and whether the selection was
 * made.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/ItemTier.h"
#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class ItemSelectionChest;

class ItemSelectionChestData {
 public:
  std::optional<std::vector<std::string>> ItemIDs;
  // Separate from ItemIDs: either list may be unset while the other is present.
  std::optional<std::vector<ItemTier>> ItemTiers;
  engine::Vector3 Position, Rotation;
  bool SelectionMade = false;
  ItemSelectionChestData() = default;
  explicit ItemSelectionChestData(const ItemSelectionChest* live);
  // Takes only the field the table marks save-overwritable; items, tiers and pose stay as they
  // are. A saved false also replaces a true.
  void OverwriteWithSaveData(const ItemSelectionChestData& saveData) { SelectionMade = saveData.SelectionMade; }
  static constexpr auto Members() {
    using R = ItemSelectionChestData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ItemIDs", &R::ItemIDs), ObjectRecords::F<R>("ItemTiers", &R::ItemTiers),
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("SelectionMade", &R::SelectionMade, true));
  }
};

}  // namespace Quenzo
