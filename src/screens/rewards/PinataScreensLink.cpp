/*
 * Connects the economy side's `PinataScreens` interface to the real UI: pinata screens are pushed
 * onto the stack and then filled, while spinner and error calls go to the UI service, looked up
 * afresh on each call. Where a screen or the service is missing, the request is dropped, except
 * that errors still reach the log.
 */
#include "screens/rewards/PinataScreensLink.h"

#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/rewards/PinataUpgradeOptionViewModel.h"
#include "screens/rewards/PinataViewModel.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

// Covers deletion without a prior OnDestroy; Unregister may therefore run twice for the same
// object.
PinataScreensLink::~PinataScreensLink() { OnDestroy(); }

void PinataScreensLink::Awake() { Service<PinataScreens>::Register(this, true); }

void PinataScreensLink::OnDestroy() { Service<PinataScreens>::Unregister(this); }

void PinataScreensLink::ShowUpgradeOffer(const InventoryItem& item) {
  if (auto* offer = PushScreenToTop<PinataUpgradeOptionViewModel>()) offer->Show(item);
}

void PinataScreensLink::ShowPinata(const CatalogContainerConfig& container, const std::vector<InventoryItem>& rewards) {
  if (auto* screen = PushScreenToTop<PinataViewModel>()) screen->Show(container, rewards);
}

void PinataScreensLink::ShowSpinner() {
  if (auto* ui = Service<UIService>::Get()) ui->ShowSpinner();
}

void PinataScreensLink::HideSpinner() {
  if (auto* ui = Service<UIService>::Get()) ui->HideSpinner();
}

void PinataScreensLink::ShowErrorPopup(const std::string& title, const std::string& body) {
  if (auto* ui = Service<UIService>::Get())
    ui->ShowErrorPopup(title, body);
  else
    engine::Log::Error("[PinataScreensLink] " + title + ": " + body);
}

}  // namespace Quenzo
