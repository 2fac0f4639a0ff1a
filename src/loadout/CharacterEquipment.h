#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "combat/CharacterPart.h"
#include "data/SaveRecords.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class AllEquipmentConfig;
class EquipmentConfig;

// The equipment a character owns and wears: grants, equipping, levels, and the upgrade and
// fuse rules the equipment screens use. The worn pieces are shown on the character's body.
// The player's copy is saved through the commit; the lists are read from the save once.
class CharacterEquipment : public CharacterPart {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;
  static constexpr int cSeedLength = 10;

  void InitPart(Quenzo::Character& character) override;
  void ForEachWornItem(const std::function<void(const EquipmentConfig&, int)>& visit) const override;

  const std::vector<Data>& CurrentlyEquippedItems() const { return _currentlyEquippedItems; }
  const std::vector<Data>& OwnedEquipment() const { return _ownedEquipment; }
  // The saved lists have been read (the save's lists are the truth until then).
  bool Loaded() const { return _loaded; }
  // Wears every saved worn record in order without saving, then owns every saved owned one.
  void LoadSaved(const ClientServerShared::PlayerEquipmentData& saved);

  Data& GrantEquipmentToPlayer(const EquipmentConfig& config, bool save);
  Data& GrantEquipmentToPlayer(const Data& data, bool save);
  // Always commits.
  void RemoveEquipmentFromPlayer(const Data& data);
  void EquipItemFromData(const Data* data, bool save);
  // A new record of the item (seed "none", level 1, common), worn without saving.
  bool EquipItemWithoutSaving(const EquipmentConfig& item) override;
  void UnEquipItem(const Data& data, bool save);
  // Takes the record (by seed) out of the worn list only: the model keeps its piece until
  // the next equip of that type. False when it was not worn.
  bool RemoveFromWornList(const Data& data);
  void ResetToDefault();
  // The owned record (by seed) at that level; none when it is not owned.
  Data* SetEquipmenItemDataToLevel(const Data& data, int level);
  bool CheckIfPlayerCanAffordUpgradeForLevel(const Data& data, int level) const;
  bool CanAffordUpgradeOnAnyEquippedItem() const;
  bool CheckIfEquipmentOwnedQuantityEnoughForFusing(const Data& data) const;
  bool CheckIfEquipmentFuseAvailableForAnyItem() const;
  std::optional<Data> GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems(const std::vector<Data>& fused,
                                                                                    const Data& current) const;
  // Runes and scrolls spent on levels 2 to L - 1 of each item.
  std::pair<int, int> GetInvestedResourcesForItems(const std::vector<Data>& items) const;
  void SaveEquipment();

  // Soft currency and the carried scrolls of the item's kind (overridable by tests).
  virtual int SoftCurrency() const;
  virtual int CarriedScrollsFor(const Data& data) const;

 protected:
  const AllEquipmentConfig* Catalogue() const;
  std::shared_ptr<EquipmentConfig> ConfigOf(const Data& data) const;
  void ShowPiece(const EquipmentConfig& config);
  void RemovePiece(EquipmentType type);
  void Refresh();

  std::vector<Data> _currentlyEquippedItems;
  std::vector<Data> _ownedEquipment;
  std::optional<Data> _currentEquippedHelmetData, _currentEquippedArmourData, _currentEquippedBackPieceData;
  engine::Ref<engine::GameObject> _helmet, _armour, _backPiece;
  bool _loaded = false;
};

}  // namespace Quenzo
