/*
 * Declares the slot that the item grids share and that other slot kinds extend. Build is the way
 * to make one: it creates the object, adds the component and lays out its children, after which
 * InitCharacterItem can be called again for each new entry. Subclasses change the filling,
 * emptying and press steps through the virtual methods, while the common drawing helpers stay
 * fixed.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "loadout/EquipmentGridRules.h"
#include "screens/equipment/CharacterItemsData.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class EquipmentConfig;
class ItemConfig;

// One item or resource in a grid: its tier background, picture, type icon and level, the
// worn, stronger, upgrade and fuse marks, and what a press on it does.
class CharacterItemSlotContainer : public engine::Component {
 public:
  // Used both by the fresh layout and by SetAsEmpty, so a new slot and a cleared one look the
  // same.
  static constexpr engine::Color cEmptyBackground{0.2f, 0.21f, 0.28f, 1};

  engine::Ref<engine::Image> _backgroundTierImageContainer;
  engine::Ref<engine::GameObject> _currentlyEquippedContainer;
  engine::Ref<engine::GameObject> _upgradeAlertIcon;
  engine::Ref<engine::GameObject> _fuseAlertIcon;
  engine::Ref<engine::GameObject> _cannotSelectContainer;
  engine::Ref<engine::GameObject> _strongerItemIcon;
  // Parent of the picture, type icon, level and quantity, but not of the marks.
  engine::Ref<engine::GameObject> _itemContainer;
  engine::Ref<engine::Image> _itemImage;
  engine::Ref<engine::Image> _itemTypeImage;
  engine::Ref<engine::GameObject> _itemLevelBGImage;
  engine::Ref<engine::Text> _itemLevelText;
  engine::Ref<engine::Text> _itemQuantityText;
  engine::Ref<engine::Button> _equipmentSlotContainerButton;

  // Lays a slot of kind T out as a square of `size` under `parent`.
  template <class T>
  static T* Build(engine::Transform& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                  float size) {
    // The object comes with its rect, which LayoutSlot looks up, so the component must be added to
    // it before the layout runs.
    auto& go = MakeSlotObject(parent, name, anchor, position, size);
    auto* slot = go.AddComponent<T>();
    slot->LayoutSlot(size);
    return slot;
  }

  virtual void InitCharacterItem(const CharacterItemsData* entry, CharacterEquipmentMode mode);
  virtual void SetSlotContainerUIFromConfig(const EquipmentConfig& config);
  virtual void SetSlotContainerUI(const CharacterItemsData& entry);
  // The button calls this through the virtual, so an override replaces the whole press, including
  // the check for a stored entry.
  virtual void OnPressEquipmentSlot();
  virtual void SetAsEmpty();

  void Init();
  void SetContainerUIFromItemConfig(const ItemConfig& config);
  void SetContainerUIFromResourceQuantityData(const ResourceQuantityData& resource);
  void SetUIForFuseMode(const CharacterItemsData& entry);
  void CheckIfEquipmentItemIsStrongerThanEquipped(const ClientServerShared::CharacterEquipmentData& item);
  void SetFuseAlertContainerActiveState(bool active);
  void SetCannotSelectContainerActiveState(bool active);
  void SetTierShineState(bool) {}

  const std::optional<CharacterItemsData>& GetCharacterItemsData() const { return _characterItemsData; }
  engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  engine::Button* EquipmentSlotContainerButton() const { return _equipmentSlotContainerButton.Get(); }
  bool Initiated() const { return _initiated; }
  // The item shown, if any.
  const ClientServerShared::CharacterEquipmentData* Item() const;
  bool StrongerShown() const;
  bool WornShown() const;
  bool FuseAlertShown() const;
  bool CannotSelectShown() const;
  bool UpgradeAlertShown() const;

 protected:
  static engine::GameObject& MakeSlotObject(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                            engine::Vector2 position, float size);
  void LayoutSlot(float size);

  // Empty for a cleared slot, and also for one that shows an ability, which AbilitySlotContainer
  // keeps in its own field.
  std::optional<CharacterItemsData> _characterItemsData;
  engine::Ref<engine::RectTransform> _rectTransform;
  CharacterEquipmentMode _characterEquipmentMode = CharacterEquipmentMode::EquipmentScreen;
  // Set by Init and not by the layout, so a slot that was built but not yet filled logs an error
  // when pressed.
  bool _initiated = false;
};

}  // namespace Quenzo
