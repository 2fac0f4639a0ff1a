#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

struct StoreItemConfig;
class ResourceConfig;

// The price button of a store tile: the currency's icon and the price, or the owned units
// of the resource that can pay instead (with an alert marker).
class PurchaseButton : public engine::Component {
 public:
  static constexpr float cHeight = 86;

  // Lays the button out over its own rectangle (its tile calls it as it builds itself, so an
  // inactive parent does not matter).
  void Build();
  void InitWithPrimaryCurrencyOption(const StoreItemConfig& item);
  void InitWithSecondaryCurrencyOption(const ResourceConfig& resource, int quantityOwned);
  // "x" and the price in its shortest form (x100, x99.5).
  static std::string PriceText(double cost);
  // The publisher's price of a real-money product, or, while its store cannot sell (offline,
  // no account), that it is not available.
  static std::string CashPriceText(const std::string& productId);
  static constexpr const char* cCashUnavailableText = "Unavailable";
  // A real-money item its store cannot sell now.
  static bool CashOfferUnavailable(const StoreItemConfig& item);
  // Greyed and not pressable, or back to its colour and pressable.
  static void SetPressable(engine::Button& button, bool pressable);
  // False while the button shows an offer that cannot be bought.
  bool Available() const { return _available; }

  engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  engine::Button* Button() const { return _button.Get(); }
  const std::string& Text() const { return _priceText->text; }
  bool CurrencyImageShown() const;
  const std::string& CurrencySprite() const { return _currencyImage->spriteName; }
  bool AlertShown() const;

 private:
  engine::Ref<engine::Image> _currencyImage;
  engine::Ref<engine::RectTransform> _currencyImageParent;
  engine::Ref<engine::GameObject> _alert;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::RectTransform> _priceRect;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Button> _button;
  bool _available = true;
};

}  // namespace Quenzo
