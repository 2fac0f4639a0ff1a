/*
 * Builds a special-offer tile in code and sends its presses to the store. Create makes the
 * widgets, Init then fills them from a configuration item, and a press either buys at once or
 * first asks for confirmation. The assigned item and the confirmation flag are the state that a
 * press depends on.
 */
#include "screens/store/SpecialOfferStoreItem.h"

#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/store/PurchaseButton.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

SpecialOfferStoreItem* SpecialOfferStoreItem::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight});
  auto* tile = rt->gameObject().AddComponent<SpecialOfferStoreItem>();
  tile->Build();
  return tile;
}

// Create calls this before handing the tile out, because Init writes to the labels, picture and
// button made here.
void SpecialOfferStoreItem::Build() {
  gameObject().AddComponent<Image>()->color = Color{0.95f, 0.7f, 0.2f, 1};
  // 16 smaller than the tile both ways, which leaves an 8-unit border of the outer colour: 984 by
  // 464 inside 1000 by 480.
  UiKit::Panel(transform(), "Inner", {0.5f, 0.5f}, {0, 0}, {cWidth - 16, cHeight - 16},
               Color{0.2f, 0.12f, 0.25f, 0.95f})
      ->raycastTarget = false;
  _image = UiKit::Icon(transform(), "OfferImage", "", {0, 0.5f}, {170, 20}, {260, 260});
  _image->raycastTarget = false;
  _title = UiKit::Label(UiKit::Rect(transform(), "Title", {0.5f, 1}, {120, -70}, {680, 70})->transform(), "", 48);
  _description = UiKit::Label(UiKit::Rect(transform(), "Description", {0.5f, 1}, {120, -170}, {680, 110})->transform(),
                              "", 30, TextAnchor::MiddleCenter, Color{0.85f, 0.85f, 0.95f, 1});
  _offerButton = UiKit::MakeButton(transform(), "SpecialOfferButton", "", {0.5f, 0}, {120, 80}, {440, 100},
                                   Color{0.2f, 0.65f, 0.3f, 1});
  _priceText = UiKit::LabelOf(*_offerButton);
  Ref<SpecialOfferStoreItem> self(this);
  _offerButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedOffer();
  });
}

// A null item only clears the assignment: the old texts stay, but presses are then ignored.
// Availability is read here once, so a change in the store shows after the next Init.
void SpecialOfferStoreItem::Init(const std::shared_ptr<StoreItemConfig>& item) {
  _assignedStoreItemConfig = item;
  if (!item) return;
  _title->text = item->ItemPackTitle.empty() ? item->StoreItemTitle : item->ItemPackTitle;
  _description->text = item->ItemPackDescription.empty() ? item->StoreItemDescription : item->ItemPackDescription;
  _image->spriteName = item->ItemPackImage.empty() ? item->StoreItemSprite : item->ItemPackImage;
  _priceText->text = PurchaseButton::CashPriceText(item->StoreItemUniqueID);
  PurchaseButton::SetPressable(*_offerButton, !PurchaseButton::CashOfferUnavailable(*item));
}

void SpecialOfferStoreItem::OnPressedOffer() {
  auto* store = Service<StoreService>::Get();
  // The method is public, so the greyed state is checked here as well as by the button.
  if (!store || !_assignedStoreItemConfig || !_offerButton->interactable) return;
  if (auto* ui = Service<UIService>::Get()) ui->Toggle3DRenderingUIObjectsActiveState(false);
  // Holds the item for the whole call, even if a refresh during the purchase destroys this tile.
  const std::shared_ptr<StoreItemConfig> item = _assignedStoreItemConfig;
  // Cash purchases skip the popup. For other currencies the flag decides, and clearing it makes
  // the next press ask again.
  if (_itemInConfirmation || item->CurrencyType == CurrencyType::Cash) {
    _itemInConfirmation = false;
    store->UserSelectedItemToPurchase(*item);
    return;
  }
  Ref<SpecialOfferStoreItem> self(this);
  store->OfferItemToUser(*item, [self] {
    if (self) self->SetItemInConfirmationState(false);
  });
}

}  // namespace Quenzo
