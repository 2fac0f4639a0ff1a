/*
 * Declares a tile that shares ownership of its item's configuration and reaches its widgets and
 * entry tiles through engine references. Create has to come before Init, because Init writes to
 * the widgets that Build makes.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

struct StoreItemConfig;
class PurchaseButton;
class StoreUIItem;

// A pack's tile: its title, discount and description, its price and a row of its entries.
class StoreUIPackItem : public engine::Component {
 public:
  static constexpr float cWidth = 1000, cHeight = 560, cEntrySize = 190;

  static StoreUIPackItem* Create(engine::Transform& parent, const std::string& name);
  void Init(const std::shared_ptr<StoreItemConfig>& item);
  void OnPressItem();
  void SetItemInConfirmationState(bool inConfirmation);

  // Null until Init has accepted a pack; a rejected item leaves the earlier one in place.
  const std::shared_ptr<StoreItemConfig>& AssignedStoreItemConfig() const { return _assignedStoreItemConfig; }
  bool ItemInConfirmation() const { return _itemInConfirmation; }
  Quenzo::PurchaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
  const std::vector<engine::Ref<StoreUIItem>>& Entries() const { return _entries; }

 private:
  void Build();

  std::shared_ptr<StoreItemConfig> _assignedStoreItemConfig;
  // While true, the next press buys instead of making an offer. Init sets it back to false.
  bool _itemInConfirmation = false;
  float _storeItemWidthAndHeight = cEntrySize;
  engine::Ref<engine::Image> _background, _packImage;
  engine::Ref<engine::Text> _title, _description, _discount;
  engine::Ref<Quenzo::PurchaseButton> _purchaseButton;
  engine::Ref<engine::RectTransform> _entriesContainer;
  // Follows the order of the item's PackItems and is refilled by each accepted Init.
  std::vector<engine::Ref<StoreUIItem>> _entries;
};

}  // namespace Quenzo
