#pragma once
#include <string>
#include <vector>

#include "economy/PinataScreens.h"
#include "engine/core/Component.h"

namespace Quenzo {

// The pinata manager's screens: the upgrade offer and the smash screen of the main stack,
// the UI's spinner and error popup. Registered as `PinataScreens` while it lives.
class PinataScreensLink : public engine::Component, public PinataScreens {
 public:
  ~PinataScreensLink() override;
  void Awake() override;
  void OnDestroy() override;

  void ShowUpgradeOffer(const InventoryItem& item) override;
  void ShowPinata(const CatalogContainerConfig& container, const std::vector<InventoryItem>& rewards) override;
  void ShowSpinner() override;
  void HideSpinner() override;
  void ShowErrorPopup(const std::string& title, const std::string& body) override;
};

}  // namespace Quenzo
