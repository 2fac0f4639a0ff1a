/*
 * Shows the current pinata beside the one it upgrades to and carries out the player's choice.
 * Declining hands the stored item to the pinata manager to be unlocked. Accepting asks the
 * container inventory for the upgrade, refreshes the inventory where a backend is configured, and
 * then opens the upgrade screen with the new item. These steps finish in callbacks, so Show keeps
 * its own copy of the item, and the callbacks check that the popup and the inventory still exist.
 */
#include "screens/rewards/PinataUpgradeOptionViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/PinataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "screens/Screens.h"
#include "screens/menu/PopupScrim.h"
#include "screens/rewards/PinataUpgradeViewModel.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// Null when the profile service, the player info or the inventory is missing. Callers fetch it
// anew after a wait instead of holding the pointer across it.
ClientInventory* UpgradeInventory() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  return info ? info->ClientInventory() : nullptr;
}

// A free function, so a failed upgrade can take the spinner down even if the popup has been
// destroyed meanwhile.
void UpgradeSpinner(bool shown) {
  if (auto* ui = Service<UIService>::Get()) shown ? ui->ShowSpinner() : ui->HideSpinner();
}
}  // namespace

void PinataUpgradeOptionViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {980, 820}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -80}, {900, 90})->transform(),
               "Upgrade your pinata?", 56);
  _fromIcon = UiKit::Icon(panel->transform(), "FromIcon", "", {0.5f, 0.5f}, {-240, 80}, {260, 260});
  _toIcon = UiKit::Icon(panel->transform(), "ToIcon", "", {0.5f, 0.5f}, {240, 80}, {260, 260});
  UiKit::Label(UiKit::Rect(panel->transform(), "Arrow", {0.5f, 0.5f}, {0, 80}, {120, 120})->transform(), ">", 90);
  _fromText = UiKit::Label(
      UiKit::Rect(panel->transform(), "FromName", {0.5f, 0.5f}, {-240, -90}, {420, 60})->transform(), "", 36);
  _toText = UiKit::Label(UiKit::Rect(panel->transform(), "ToName", {0.5f, 0.5f}, {240, -90}, {420, 60})->transform(),
                         "", 36, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  // The callbacks hold this Ref and test it, since a click or a reply may arrive after the popup
  // is gone.
  Ref<PinataUpgradeOptionViewModel> self(this);
  _upgradeButton = UiKit::MakeButton(panel->transform(), "PinataUpgradeButton", "Upgrade", {0.5f, 0}, {210, 110},
                                     {380, 120}, Color{0.2f, 0.65f, 0.3f, 1});
  _upgradeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnUpgradePinata();
  });
  _declineButton = UiKit::MakeButton(panel->transform(), "PinataDeclineButton", "Open as it is", {0.5f, 0}, {-210, 110},
                                     {380, 120}, Color{0.35f, 0.35f, 0.5f, 1});
  _declineButton->onClick.Subscribe(*this, [self] {
    if (self) self->DeclineUpgrade();
  });
  // Starts hidden; the widgets must exist before Show, which writes to the icons and texts without
  // checking them.
  gameObject().SetActive(false);
}

void PinataUpgradeOptionViewModel::Show(const InventoryItem& item) {
  Popup::Show();
  transform().SetAsLastSibling();
  _originalItem = item;
  _originalItemID = item.ItemId;
  const EconomyConfig* catalogue = FindEconomyConfig();
  // An item the catalogue doesn't know still gives a usable popup: its id stands in for the name,
  // and the icon name and the upgraded side stay empty.
  _containerConfig = catalogue ? catalogue->GetContainerConfig(item.ItemId) : nullptr;
  _originalPinataConfig = _containerConfig ? _containerConfig->PinataConfig : nullptr;
  // The target is found in two steps: the item's container names another in UpgradesTo, and that
  // id is looked up in the same catalogue.
  const CatalogContainerConfig* upgraded =
      catalogue && _containerConfig ? catalogue->GetContainerConfig(_containerConfig->UpgradesTo) : nullptr;
  _fromIcon->spriteName = _containerConfig ? _containerConfig->Icon : std::string();
  _fromText->text = _containerConfig ? _containerConfig->DisplayName : item.ItemId;
  _toIcon->spriteName = upgraded ? upgraded->Icon : std::string();
  _toText->text = upgraded ? upgraded->DisplayName : std::string();
}

void PinataUpgradeOptionViewModel::OnUpgradePinata() {
  // Hidden before the request goes out, so the buttons can't start a second upgrade while the
  // first is pending.
  Hide();
  ClientInventory* inventory = UpgradeInventory();
  if (!inventory) return;
  UpgradeSpinner(true);
  Ref<PinataUpgradeOptionViewModel> self(this);
  inventory->ContainersInventory().Upgrade(
      _originalItemID,
      [self](const std::string& upgradedItemID) {
        if (self) self->OnUpgradeSuccess(upgradedItemID);
      },
      [](const ErrorCodes::QuenzoError&) { UpgradeSpinner(false); });
}

void PinataUpgradeOptionViewModel::OnUpgradeSuccess(const std::string& upgradedItemID) {
  UpgradeSpinner(true);
  ClientInventory* inventory = UpgradeInventory();
  if (!inventory) {
    UpgradeSpinner(false);
    return;
  }
  Ref<PinataUpgradeOptionViewModel> self(this);
  // Shared by three outcomes: refreshed, refresh failed, and no backend to ask. The spinner goes
  // down first, so no early return below can leave it showing.
  auto carryOn = [self, upgradedItemID](bool refreshed) {
    UpgradeSpinner(false);
    ClientInventory* held = UpgradeInventory();
    const InventoryItem* upgraded = held ? held->ContainersInventory().Get(upgradedItemID) : nullptr;
    // The popup itself is needed as well as the item, because the original pinata's configuration
    // is read from it below.
    if (!self || !upgraded) {
      Log::Error("[PinataUpgradeOptionViewModel] The upgraded pinata '" + upgradedItemID + "' is not in the inventory");
      return;
    }
    // Without a backend the refresh fails, and the device's own inventory already holds it.
    if (!refreshed) {
      Log::Info("[PinataUpgradeOptionViewModel] Opening the upgraded pinata from the device's inventory");
      // `held` can't be null here, as the upgraded item was found through it.
      held->RefreshedInventory();
    }
    if (auto* screen = PushScreenToTop<PinataUpgradeViewModel>()) screen->Show(self->_originalPinataConfig, *upgraded);
  };
  // Without a backend there is nothing to refresh from: the device's inventory answers.
  if (!platform::backend::BackendClient::IsConfigured()) {
    carryOn(false);
    return;
  }
  // A failed refresh still carries on, because the upgrade itself has succeeded and the local
  // inventory may already hold its result.
  inventory->RefreshInventory([carryOn] { carryOn(true); },
                              [carryOn](const ErrorCodes::QuenzoError&) { carryOn(false); });
}

void PinataUpgradeOptionViewModel::DeclineUpgrade() {
  // The popup closes even when there is no manager to unlock the pinata. The stored copy is passed
  // on, so the caller's item need not outlive Show.
  Hide();
  auto* economy = Service<EconomyService>::Get();
  if (auto* manager = economy ? economy->PinataManager() : nullptr) manager->UnlockPinata(_originalItem);
}

}  // namespace Quenzo
