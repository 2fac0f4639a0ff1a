#pragma once
#include <functional>
#include <memory>

#include "economy/StoreItemOffer.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class StoreUIItem;
class StoreUIPackItem;

// Shows a copy of the chosen item's tile before a soft- or hard-currency purchase; pressing
// the copy buys. The close callback runs on every hide, bought or cancelled.
class StoreItemConfirmationPopup : public Popup, public StoreItemOffer {
 public:
  ~StoreItemConfirmationPopup() override;
  void Awake() override;
  void OnDestroy() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(const std::shared_ptr<StoreItemConfig>& item, std::function<void()> onClosed);
  void Hide(PopupLevel level = {}) override;

  // StoreItemOffer
  void OfferItemToUser(const StoreItemConfig& item, std::function<void()> onClosed) override;
  void CloseOffer() override;

  // The tile copy shown now (one of the two), or null.
  StoreUIItem* ItemTile() const { return _itemTile.Get(); }
  StoreUIPackItem* PackTile() const { return _packTile.Get(); }
  // Buys the item shown, as pressing its copy does.
  void Confirm();

 private:
  engine::Ref<engine::RectTransform> _storeItemParent;
  engine::Ref<StoreUIItem> _itemTile;
  engine::Ref<StoreUIPackItem> _packTile;
  std::function<void()> _onClosedConfirmation;
};

}  // namespace Quenzo
