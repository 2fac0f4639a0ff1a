#pragma once
#include <optional>
#include <vector>

#include "data/SaveRecords.h"

namespace Quenzo {

class AllEquipmentConfig;
class CharacterEquipment;

// What the equipment screens do to owned items: upgrade, recycle, fuse. Each changes the
// live lists and caches a checkpoint; the caller writes the save once it is done, so one
// action is one write.
namespace EquipmentUpgradeRules {

using Data = ClientServerShared::CharacterEquipmentData;

struct Cost {
  int runes = 0;
  int scrolls = 0;
  bool operator==(const Cost&) const = default;
};

// The costs of reaching `level`.
Cost UpgradeCost(const Data& item, int level, const AllEquipmentConfig& catalogue);
// Runes first, then the scrolls of its type, then the next level. Nothing is spent (and
// null returned) when the next level is not affordable or past the item's maximum.
const Data* Upgrade(CharacterEquipment& equipment, const Data& item);

// Everything the upgrades to its level cost: levels 2 to L inclusive.
Cost RecycleRefund(const Data& item, const AllEquipmentConfig& catalogue);
// Back to level 1 (the caller grants the refund in the same write); null (nothing changed)
// for an item not owned or already at level 1.
const Data* ResetForRecycle(CharacterEquipment& equipment, const Data& item);

// Three distinct owned picks of one EquipmentID and one tier below Epic.
bool FuseSelectionValid(const CharacterEquipment& equipment, const std::vector<Data>& selection);
// Grants the next tier's record in place of the three; a worn pick leaves the result worn.
// None (nothing changed) for a selection that is not valid or has no next tier.
std::optional<Data> Fuse(CharacterEquipment& equipment, const std::vector<Data>& selection);

}  // namespace EquipmentUpgradeRules
}  // namespace Quenzo
