/*
 * Upgrades, recycles and fuses the player's equipment, looking up the live owned record by item
 * seed before changing anything. Upgrade takes its price from the catalogue and pays from the
 * wallet and the resource bag; RecycleRefund adds up the same prices. The checks come before the
 * changes, so a refused action leaves the lists and the balances as they were.
 */
#include "loadout/EquipmentUpgradeRules.h"

#include <algorithm>
#include <set>

#include "combat/Character.h"
#include "combat/Wallet.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterEquipment.h"

namespace Quenzo::EquipmentUpgradeRules {

namespace {

const AllEquipmentConfig* Catalogue() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllEquipmentConfig() : nullptr;
}

std::string UpgradeIdOf(const Data& d) { return d.EquipmentID.value_or(""); }

// The result points into the owned list, so it must not be kept across a call that adds or removes
// records.
const Data* Owned(const CharacterEquipment& equipment, const Data& item) {
  for (const auto& owned : equipment.OwnedEquipment())
    if (owned.EquipmentItemSeed == item.EquipmentItemSeed) return &owned;
  return nullptr;
}

}  // namespace

Cost UpgradeCost(const Data& item, int level, const AllEquipmentConfig& catalogue) {
  return {catalogue.GetUpgradeRuneCostForLevel(item.ItemTier, level),
          catalogue.GetUpgradeScrollCostForLevel(item.ItemTier, level)};
}

const Data* Upgrade(CharacterEquipment& equipment, const Data& item) {
  const auto* catalogue = Catalogue();
  // The caller's record may be an old copy; level and tier are read from the owned one from here
  // on.
  const Data* owned = Owned(equipment, item);
  if (!catalogue || !owned) return nullptr;
  const int next = owned->ItemLevel + 1;
  if (!equipment.CheckIfPlayerCanAffordUpgradeForLevel(*owned, next)) return nullptr;
  auto* wallet = Service<Wallet>::Get();
  auto* bag = Service<PlayerResources>::Get();
  auto scroll = catalogue->GetRequiredScrollResourceConfig(UpgradeIdOf(*owned), owned->ItemTier);
  const Cost cost = UpgradeCost(*owned, next, *catalogue);
  // The scroll count is checked before any runes are spent, so a lack of scrolls cannot leave the
  // player charged for half an upgrade.
  if (!wallet || !bag || !scroll || bag->GetAmount(*scroll) < cost.scrolls) return nullptr;
  // The last step that can refuse before scrolls are taken.
  if (!wallet->SpendSoftCurrency(cost.runes)) return nullptr;
  bag->RemoveAmountOfResource(*scroll, cost.scrolls);
  return equipment.SetEquipmenItemDataToLevel(*owned, next);
}

Cost RecycleRefund(const Data& item, const AllEquipmentConfig& catalogue) {
  Cost refund;
  // Starts at 2 because level 1 is where an item begins. If levels 2, 3 and 4 cost 10, 20 and 30
  // runes, a level 4 item refunds 60; a level 1 item refunds nothing.
  for (int level = 2; level <= item.ItemLevel; ++level) {
    const Cost step = UpgradeCost(item, level, catalogue);
    refund.runes += step.runes;
    refund.scrolls += step.scrolls;
  }
  return refund;
}

const Data* ResetForRecycle(CharacterEquipment& equipment, const Data& item) {
  const Data* owned = Owned(equipment, item);
  if (!owned || owned->ItemLevel <= 1) return nullptr;
  return equipment.SetEquipmenItemDataToLevel(*owned, 1);
}

bool FuseSelectionValid(const CharacterEquipment& equipment, const std::vector<Data>& selection) {
  // Must come first, as front() below needs a selection that is not empty.
  if (selection.size() != 3) return false;
  const Data& first = selection.front();
  if (first.ItemTier == ItemTier::Epic) return false;
  std::set<std::string> seeds;
  for (const auto& pick : selection) {
    if (pick.EquipmentID != first.EquipmentID || pick.ItemTier != first.ItemTier) return false;
    // The insert fails when a seed is already in the set, which rejects one record picked twice.
    if (!Owned(equipment, pick) || !seeds.insert(pick.EquipmentItemSeed.value_or("")).second) return false;
  }
  return true;
}

std::optional<Data> Fuse(CharacterEquipment& equipment, const std::vector<Data>& selection) {
  if (!FuseSelectionValid(equipment, selection)) {
    engine::Log::Error("[EquipmentFuse] Fuse needs three owned copies of one item and one tier below Epic");
    return std::nullopt;
  }
  Data current;
  current.ItemTier = selection.front().ItemTier;
  current.EquipmentType = selection.front().EquipmentType;
  current.ItemUniqueID = selection.front().ItemUniqueID;
  current.EquipmentID = selection.front().EquipmentID;
  // The owned copies, as the owned list holds them (levels included).
  std::vector<Data> picks;
  picks.reserve(selection.size());
  // Copies, not pointers, because the grant and the removals below change the owned list. The
  // dereference relies on the validation above having found an owned record for each pick.
  for (const auto& pick : selection) picks.push_back(*Owned(equipment, pick));
  auto result = equipment.GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems(picks, current);
  if (!result) return std::nullopt;
  // Nothing has been changed up to here, so the early returns above leave the player's items
  // alone.
  equipment.GrantEquipmentToPlayer(*result, false);
  bool wornUsed = false;
  for (const auto& pick : picks) {
    if (equipment.RemoveFromWornList(pick)) wornUsed = true;
    equipment.RemoveEquipmentFromPlayer(pick);
  }
  // Equipped after the loop, when the worn pick has already left the worn list.
  if (wornUsed) equipment.EquipItemFromData(&*result, true);
  return result;
}

}  // namespace Quenzo::EquipmentUpgradeRules
