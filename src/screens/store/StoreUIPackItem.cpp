/*
 * Builds and fills the store tile of a pack. Create makes the rect, adds the component and builds
 * its widgets at once; Init then binds an item, and may run again on the same tile because it
 * replaces the old entries. A press on the purchase button reaches OnPressItem, which either sends
 * the item to the store service for purchase or first has the service offer it, depending on the
 * currency and on the confirmation flag.
 */
#include "screens/store/StoreUIPackItem.h"

#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/ItemTierUISettings.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreUIItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

StoreUIPackItem* StoreUIPackItem::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight});
  auto* tile = rt->gameObject().AddComponent<StoreUIPackItem>();
  tile->Build();
  return tile;
}

void StoreUIPackItem::Build() {
  _background = gameObject().AddComponent<Image>();
  _background->color = Color{0, 210.0f / 255.0f, 1, 1};
  // The inner panel is 16 units smaller each way, so 8 units of the background's colour stay
  // visible as a frame on every side.
  UiKit::Panel(transform(), "Inner", {0.5f, 0.5f}, {0, 0}, {cWidth - 16, cHeight - 16}, Color{0.12f, 0.13f, 0.2f, 0.9f})
      ->raycastTarget = false;
  _packImage = UiKit::Icon(transform(), "PackImage", "", {0, 1}, {110, -110}, {160, 160});
  _title = UiKit::Label(UiKit::Rect(transform(), "Title", {0.5f, 1}, {80, -60}, {700, 60})->transform(), "", 44);
  _description = UiKit::Label(UiKit::Rect(transform(), "Description", {0.5f, 1}, {80, -130}, {700, 60})->transform(),
                              "", 28, TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 0.95f, 1});
  auto* discount = UiKit::Panel(transform(), "Discount", {1, 1}, {-70, -36}, {120, 52}, Color{0.9f, 0.2f, 0.25f, 1});
  _discount = UiKit::Label(discount->transform(), "", 32);
  _entriesContainer = UiKit::Rect(transform(), "Entries", {0.5f, 0.5f}, {0, -20}, {cWidth - 40, cEntrySize});
  auto* priceRect = UiKit::Rect(transform(), "PurchaseButton", {0.5f, 0}, {0, 62}, {420, PurchaseButton::cHeight});
  _purchaseButton = priceRect->gameObject().AddComponent<Quenzo::PurchaseButton>();
  _purchaseButton->Build();
  Ref<StoreUIPackItem> self(this);
  _purchaseButton->Button()->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressItem();
  });
}

// A null item, or one not marked as a pack, is logged and leaves the tile as it was.
void StoreUIPackItem::Init(const std::shared_ptr<StoreItemConfig>& item) {
  if (!item || !item->IsPackOfItems) {
    Log::Error("Trying to init pack item without bundle data");
    return;
  }
  _assignedStoreItemConfig = item;
  _itemInConfirmation = false;
  // Stays null when the item has no tier or the configuration is not there; the item's own
  // background colour is used then.
  const ItemTierUISettings* look = nullptr;
  if (item->HasTier)
    if (auto* finder = ConfigFinder::Instance(); finder && finder->AllEquipmentConfig())
      look = finder->AllEquipmentConfig()->GetItemTierUISettingsForTier(item->StoreItemTier);
  const auto& bg = item->StoreItemBackgroundColor;
  _background->color = look ? look->TierColour : Color{bg[0], bg[1], bg[2], bg[3]};
  _packImage->spriteName = item->ItemPackImage.empty() ? item->StoreItemSprite : item->ItemPackImage;
  _title->text = item->ItemPackTitle.empty() ? item->StoreItemTitle : item->ItemPackTitle;
  _discount->text = item->ItemPackDiscount;
  // The label's parent is the badge panel, so an empty discount hides the badge along with its
  // text.
  _discount->transform().parent()->gameObject().SetActive(!item->ItemPackDiscount.empty());
  _description->text = item->ItemPackDescription;
  _purchaseButton->InitWithPrimaryCurrencyOption(*item);
  _purchaseButton->gameObject().SetName("PurchaseButton-" + item->StoreItemUniqueID);
  // The child list is copied first, so the loop does not depend on what Destroy does to the
  // original.
  for (Transform* child : std::vector<Transform*>(_entriesContainer->transform().children()))
    Destroy(&child->gameObject());
  _entries.clear();
  const float count = static_cast<float>(item->PackItems.size());
  // Centres the row: three entries of 190 with a gap of 16 start at -206, 0 and 206, and a single
  // entry sits at 0. The count is a float, so an empty pack cannot wrap around below zero.
  float x = -(count - 1) * (_storeItemWidthAndHeight + 16) / 2;
  for (const auto& entry : item->PackItems) {
    auto* tile = StoreUIItem::Create(_entriesContainer->transform(), StoreUIItem::Look::Small, "PackEntry",
                                     {_storeItemWidthAndHeight, _storeItemWidthAndHeight});
    tile->Init(entry, true, 1);
    tile->RectTransform()->anchoredPosition = {x, 0};
    x += _storeItemWidthAndHeight + 16;
    _entries.emplace_back(tile);
  }
}

void StoreUIPackItem::SetItemInConfirmationState(bool inConfirmation) {
  _itemInConfirmation = inConfirmation;
  if (inConfirmation) _purchaseButton->gameObject().SetName("ConfirmPurchaseButton");
}

void StoreUIPackItem::OnPressItem() {
  auto* store = Service<StoreService>::Get();
  if (!store || !_assignedStoreItemConfig || !_purchaseButton->Available()) return;
  // This copy keeps the configuration alive through the service call, even if the tile is bound to
  // another item meanwhile.
  const std::shared_ptr<StoreItemConfig> item = _assignedStoreItemConfig;
  if (_itemInConfirmation) {
    // Cleared before the call, so one confirmation covers one purchase and no member is touched
    // once the service has run.
    _itemInConfirmation = false;
    store->UserSelectedItemToPurchase(*item);
    return;
  }
  if (item->CurrencyType == CurrencyType::Cash) {
    store->UserSelectedItemToPurchase(*item);
    return;
  }
  // The service may call back after the tile is gone, hence the test of the reference.
  Ref<StoreUIPackItem> self(this);
  store->OfferItemToUser(*item, [self] {
    if (self) self->SetItemInConfirmationState(false);
  });
}

}  // namespace Quenzo
