#pragma once
#include <string>
#include <vector>

#include "data/ClientInventory.h"

namespace Quenzo {

struct CatalogContainerConfig;

// Where the pinata manager shows what it does (the pinata screens register themselves as
// this service): the upgrade offer, the smash screen, the spinner and the error popup.
class PinataScreens {
 public:
  virtual ~PinataScreens() = default;
  virtual void ShowUpgradeOffer(const InventoryItem& item) = 0;
  virtual void ShowPinata(const CatalogContainerConfig& container, const std::vector<InventoryItem>& rewards) = 0;
  virtual void ShowSpinner() = 0;
  virtual void HideSpinner() = 0;
  virtual void ShowErrorPopup(const std::string& title, const std::string& body) = 0;
};

}  // namespace Quenzo
