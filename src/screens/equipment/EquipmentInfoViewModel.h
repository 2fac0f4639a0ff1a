/*
 * Declares a popup with one entry point for each way of opening it: an item to compare, an item
 * just to look at, a worn item, or an ability. Each of them ends in Show, and the choice of entry
 * point decides which buttons appear. The item on display is kept as an optional copy that the
 * button handlers and refreshes work from. The rest of the public surface reads back what the
 * widgets currently show.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quenzo {

class AbilityConfig;
class AttributeDetailedStatContainer;
class EquipmentConfig;
class ResourceConfig;

// One item described: picture, tier, level, description, a row per attribute compared with
// the worn item of its type, and the actions that fit where it was opened from (equip,
// unequip, upgrade, recycle). For an ability: its picture and description.
class EquipmentInfoViewModel : public Popup {
 public:
  using Data = ClientServerShared::CharacterEquipmentData;
  // Serves as a look and as a state: it greys an upgrade that cannot be paid for, and
  // UpgradeLooksAffordable compares the button with it.
  static constexpr engine::Color cInactiveTint{0.5f, 0.5f, 0.5f, 1};

  void Awake() override;
  void Show(PopupLevel level = {}) override;
  void Hide(PopupLevel level = {}) override;

  void ShowEquipmentInfoWithResultStats(const Data& item, bool showEquipButton);
  void ShowEquipmentInfo(const Data& item);
  void ShowEquippedEquipmentInfo(const Data& item);
  void ShowAbilityInfo(const AbilityConfig& ability);
  void OnUpgradeEquipmentPressed();
  void OnRecycleButtonPressed();
  void OnPressEquip();
  void OnPressUnEquip();
  // Expects the item that was last remembered, because the scroll icon and the carried count come
  // from _requiredScrollResourceConfig and not from the argument.
  void RefreshOfferStates(const Data& item);
  void SetAttributeStats(const Data& item, bool showResults);
  void RefreshAllEquipmentUIAndStats();
  bool IsCurrentEquipmentInfoEquippedByPlayer() const;

  // Empty before the first item is shown and again after an ability is shown.
  const std::optional<Data>& Item() const { return _equipmentData; }
  std::string TitleText() const;
  std::string TierText() const;
  std::string LevelText() const;
  std::string RuneCostText() const;
  std::string ScrollCostText() const;
  bool EquipShown() const;
  bool UnequipShown() const;
  bool UpgradeShown() const;
  bool UpgradeLooksAffordable() const;
  bool RecycleShown() const;
  bool NoExtraStatsShown() const;
  // Null until Awake has built the rows. A row exists even for an item without that attribute; its
  // object is just inactive.
  AttributeDetailedStatContainer* HealthRow() const { return _healthRow.Get(); }
  AttributeDetailedStatContainer* AttackRow() const { return _attackRow.Get(); }
  // The created rows (extra balls, critical, damage states), in order.
  std::vector<AttributeDetailedStatContainer*> ExtraRows() const;

 private:
  // The lesson's second step: only Equip can be pressed, and the pointer shows it.
  void PointLessonAtEquip();
  void Init();
  void Remember(const Data& item);
  void TierLook(ItemTier tier);
  void StatRow(AttributeDetailedStatContainer& row, const Data& item, const EquipmentConfig& config, bool attack,
               bool showResults);
  void AddExtraRow(const std::string& sprite, const std::string& title, const std::string& value);

  engine::Ref<engine::Text> _equipmentTitleText, _equipmentDescriptionText, _equipmentLevelText, _tierText;
  engine::Ref<engine::Image> _equipmentImage, _equipmentImageBackground, _equipmentTypeImage;
  engine::Ref<engine::Button> _equipButton, _unequipButton, _closeButton, _upgradeOptionButton, _recycleOptionButton;
  engine::Ref<engine::GameObject> _upgradeCostPanel, _upgradeScrollObject;
  engine::Ref<engine::Text> _upgradeRuneCostText, _upgradeScrollCostText;
  engine::Ref<engine::Image> _upgradeScrollImage, _upgradeButtonImage;
  engine::Ref<engine::GameObject> _equipmentImageAndStatsContainer, _statsContainerObject, _noExtraStatsContainerObject,
      _abilityVideoAreaContainer;
  engine::Ref<engine::Image> _abilityImage;
  engine::Ref<engine::Text> _abilityDescriptionText;
  engine::Ref<AttributeDetailedStatContainer> _healthRow, _attackRow;
  engine::Ref<engine::Transform> _equipmentStatsContainerContentRect;
  // Holds just the rows made for the current item, in display order. Its size sets where the next
  // row goes, so it must be cleared whenever the rows are rebuilt.
  std::vector<engine::Ref<AttributeDetailedStatContainer>> _createdRows;
  std::optional<Data> _equipmentData;
  // Looked up by Remember from the item's id and tier. It may be null, in which case the scroll
  // icon is left as it is.
  std::shared_ptr<ResourceConfig> _requiredScrollResourceConfig;
  bool _initialized = false;
};

}  // namespace Quenzo
