/*
 * Declares the special-offer tile, which is obtained through Create and then given its item
 * through Init, as the text accessors rely on widgets that Create builds.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

struct StoreItemConfig;

// The shop's tile of a special-offer pack: its title, picture and real-money price.
class SpecialOfferStoreItem : public engine::Component {
 public:
  static constexpr float cWidth = 1000, cHeight = 480;

  static SpecialOfferStoreItem* Create(engine::Transform& parent, const std::string& name);
  // May be called again to show another item; null leaves the texts as they were.
  void Init(const std::shared_ptr<StoreItemConfig>& item);
  void OnPressedOffer();
  void SetItemInConfirmationState(bool inConfirmation) { _itemInConfirmation = inConfirmation; }

  const std::shared_ptr<StoreItemConfig>& AssignedStoreItemConfig() const { return _assignedStoreItemConfig; }
  const std::string& PriceText() const { return _priceText->text; }
  engine::Button* OfferButton() const { return _offerButton.Get(); }

 private:
  void Build();

  std::shared_ptr<StoreItemConfig> _assignedStoreItemConfig;
  // While true, the next accepted press buys without asking, and that press resets it.
  bool _itemInConfirmation = false;
  engine::Ref<engine::Text> _priceText, _title, _description;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Button> _offerButton;
};

}  // namespace Quenzo
