/*
 * Asks the player to confirm a purchase by showing a fresh tile of the item in a popup. The store
 * reaches it through the StoreItemOffer service that Awake registers. An offer is resolved to a
 * shared item, a pack or single tile is built for it, and pressing that tile or calling Confirm
 * takes the same path. Closing runs the caller's callback before the popup itself goes.
 */
#include "screens/store/StoreItemConfirmationPopup.h"

#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "screens/store/StoreUIItem.h"
#include "screens/store/StoreUIPackItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Unregisters even if the engine never called OnDestroy, so the service is not left pointing at a
// dead popup.
StoreItemConfirmationPopup::~StoreItemConfirmationPopup() { OnDestroy(); }

// Builds the panel and ends inactive. It must have run before an item is shown, as Show puts its
// tile under _storeItemParent.
void StoreItemConfirmationPopup::Awake() {
  Service<StoreItemOffer>::Register(this, true);
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {1040, 900}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -70}, {900, 90})->transform(), "Buy this?", 56);
  UiKit::Label(UiKit::Rect(panel->transform(), "Hint", {0.5f, 1}, {0, -140}, {900, 50})->transform(),
               "Press the price to buy", 30, TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 0.95f, 1});
  _storeItemParent = UiKit::Rect(panel->transform(), "StoreItemParent", {0.5f, 0.5f}, {0, -20}, {1020, 580});
  Ref<StoreItemConfirmationPopup> self(this);
  auto* close = UiKit::MakeButton(panel->transform(), "ConfirmationCloseButton", "Cancel", {0.5f, 0}, {0, 70},
                                  {340, 100}, Color{0.55f, 0.25f, 0.25f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void StoreItemConfirmationPopup::OnDestroy() { Service<StoreItemOffer>::Unregister(this); }

void StoreItemConfirmationPopup::OfferItemToUser(const StoreItemConfig& item, std::function<void()> onClosed) {
  // The tiles keep the item they show: find the configuration's own copy of it.
  auto* store = Service<StoreService>::Get();
  auto config = store ? store->SharedConfig() : nullptr;
  // Without a match by ID, the item is copied below, because the tile holds it longer than the
  // caller's reference may last.
  auto shared = config ? config->FindStoreItemConfig(item.StoreItemUniqueID) : nullptr;
  Show(shared ? shared : std::make_shared<StoreItemConfig>(item), std::move(onClosed));
}

void StoreItemConfirmationPopup::Show(const std::shared_ptr<StoreItemConfig>& item, std::function<void()> onClosed) {
  if (onClosed) _onClosedConfirmation = std::move(onClosed);
  // Walks a copy of the child list, so destroying children cannot disturb the loop.
  for (Transform* child : std::vector<Transform*>(_storeItemParent->transform().children()))
    Destroy(&child->gameObject());
  // Both are cleared because Confirm tries _itemTile first: an old single tile would otherwise win
  // over a newly shown pack.
  _itemTile = nullptr;
  _packTile = nullptr;
  if (!item) return;
  if (item->IsPackOfItems) {
    _packTile = StoreUIPackItem::Create(_storeItemParent->transform(), "ConfirmationPack");
    _packTile->Init(item);
    // Set before the popup appears, so the first press on this copy buys instead of asking again.
    _packTile->SetItemInConfirmationState(true);
  } else {
    // Any size other than Small gets the large look.
    const auto look = item->StoreItemSize != StoreItemSize::Small ? StoreUIItem::Look::Large : StoreUIItem::Look::Small;
    _itemTile = StoreUIItem::Create(_storeItemParent->transform(), look, "ConfirmationTile");
    _itemTile->Init(item, false, 1);
    _itemTile->SetItemInConfirmationState(true);
  }
  // In front of the screen that asked, the tab bar included.
  transform().SetAsLastSibling();
  Popup::Show(PopupLevel{});
}

void StoreItemConfirmationPopup::Confirm() {
  if (_itemTile)
    _itemTile->OnPressItem();
  else if (_packTile)
    _packTile->OnPressItem();
}

// Hide runs the close callback, so the check keeps it from firing when nothing is open.
void StoreItemConfirmationPopup::CloseOffer() {
  if (_showing) Hide();
}

// The callback runs while the popup is still up. It resets the asking tile's confirmation state,
// for example.
void StoreItemConfirmationPopup::Hide(PopupLevel level) {
  if (_onClosedConfirmation) _onClosedConfirmation();
  Popup::Hide(level);
}

}  // namespace Quenzo
