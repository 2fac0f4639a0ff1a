#pragma once
#include <string>

#include "data/ClientInventory.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

struct CatalogContainerConfig;
struct PinataConfig;

// Offers to upgrade an upgradable pinata into the one its configuration names before it is
// opened; declining opens it as it is.
class PinataUpgradeOptionViewModel : public Popup {
 public:
  void Awake() override;
  void Show(const InventoryItem& item);
  void OnUpgradePinata();
  void OnUpgradeSuccess(const std::string& upgradedItemID);
  void DeclineUpgrade();

  const std::string& OriginalItemID() const { return _originalItemID; }
  engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
  engine::Button* DeclineButton() const { return _declineButton.Get(); }

 private:
  void ShowUpgrade(const InventoryItem& upgraded);

  InventoryItem _originalItem;
  std::string _originalItemID;
  const CatalogContainerConfig* _containerConfig = nullptr;
  const PinataConfig* _originalPinataConfig = nullptr;
  engine::Ref<engine::Image> _fromIcon, _toIcon;
  engine::Ref<engine::Text> _fromText, _toText;
  engine::Ref<engine::Button> _upgradeButton, _declineButton;
};

}  // namespace Quenzo
