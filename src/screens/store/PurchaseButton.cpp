/*
 * Draws a purchase button whose price, icon and colours follow the way of paying. Build must run
 * once first, since it makes the parts that both Init methods write to without a null test. Each
 * Init sets the icon's visibility, the price's place and its font size afresh, so one button can
 * switch between kinds of offer. Cash prices come from the publisher's purchase interface, and an
 * offer without one turns the button grey.
 */
#include "screens/store/PurchaseButton.h"

#include <fmt/format.h>

#include "config/ResourceConfig.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "platform/publisher/InAppPurchases.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void PurchaseButton::Build() {
  _rectTransform = GetComponent<engine::RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<engine::RectTransform>();
  gameObject().AddComponent<Image>()->color = Color{0.2f, 0.65f, 0.3f, 1};
  _button = gameObject().AddComponent<engine::Button>();
  _currencyImageParent = UiKit::Rect(transform(), "CurrencyImage", {0, 0.5f}, {44, 0}, {64, 64});
  _currencyImage = UiKit::Icon(_currencyImageParent->transform(), "");
  _currencyImage->raycastTarget = false;
  _priceRect = UiKit::Rect(transform(), "Price", {0.5f, 0.5f}, {26, 0}, {200, 70});
  _priceText = UiKit::Label(_priceRect->transform(), "", 40);
  _priceText->raycastTarget = false;
  _alert = &UiKit::Panel(transform(), "Alert", {1, 1}, {-8, -8}, {30, 30}, Color{0.95f, 0.25f, 0.2f, 1})->gameObject();
  _alert->SetActive(false);
}

std::string PurchaseButton::PriceText(double cost) { return fmt::format("x{}", cost); }

// An empty price becomes the fixed unavailable text. That text also serves as the marker the other
// methods compare with, so they must all use the same constant.
std::string PurchaseButton::CashPriceText(const std::string& productId) {
  std::string price = platform::publisher::InAppPurchases::LocalizedPrice(productId);
  return price.empty() ? cCashUnavailableText : price;
}

// Only cash items can be unavailable; for other currencies the price is not even looked up. The
// item's unique ID doubles as the product ID.
bool PurchaseButton::CashOfferUnavailable(const StoreItemConfig& item) {
  return item.CurrencyType == CurrencyType::Cash && CashPriceText(item.StoreItemUniqueID) == cCashUnavailableText;
}

// Works on the button passed in, not on this component's own. Labels are sought two levels deep: a
// child with a text is recoloured itself, otherwise its direct children are tried. A label nested
// deeper keeps its colour.
void PurchaseButton::SetPressable(engine::Button& button, bool pressable) {
  button.interactable = pressable;
  if (auto* background = button.GetComponent<Image>())
    background->color = pressable ? Color{0.2f, 0.65f, 0.3f, 1} : Color{0.38f, 0.38f, 0.42f, 1};
  for (Transform* child : button.transform().children())
    if (auto* label = child->gameObject().GetComponent<engine::Text>())
      label->color = pressable ? Color::white : Color{0.75f, 0.75f, 0.78f, 1};
    else
      for (Transform* grandchild : child->children())
        if (auto* inner = grandchild->gameObject().GetComponent<engine::Text>())
          inner->color = pressable ? Color::white : Color{0.75f, 0.75f, 0.78f, 1};
}

bool PurchaseButton::CurrencyImageShown() const { return _currencyImageParent->gameObject().activeSelf(); }

bool PurchaseButton::AlertShown() const { return _alert->activeSelf(); }

void PurchaseButton::InitWithPrimaryCurrencyOption(const StoreItemConfig& item) {
  _alert->SetActive(false);
  auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  // Resets what an earlier cash offer may have left: a hidden icon, a centred price and the
  // smaller font.
  _currencyImageParent->gameObject().SetActive(true);
  _priceRect->anchoredPosition = {26, 0};
  _priceText->fontSize = 40;
  switch (item.CurrencyType) {
    case CurrencyType::SC:
      // The built-in sprite name serves when there is no store or it has no configuration.
      _currencyImage->spriteName = config ? config->SoftCurrencyIcon : "icon-rune";
      _priceText->text = PriceText(item.StoreItemCost);
      break;
    case CurrencyType::HC:
      _currencyImage->spriteName = config ? config->HardCurrencyIcon : "icon-gem";
      _priceText->text = PriceText(item.StoreItemCost);
      break;
    case CurrencyType::Cash:
      _currencyImageParent->gameObject().SetActive(false);
      // With the icon gone, the price moves from 26 right of centre to the centre.
      _priceRect->anchoredPosition = {0, 0};
      _priceText->text = CashPriceText(item.StoreItemUniqueID);
      // The unavailable text is set at 32 instead of 40.
      if (_priceText->text == cCashUnavailableText) _priceText->fontSize = 32;
      break;
    default:
      break;
  }
  // Offline the real-money offers cannot be bought: the button says so by its look too.
  _available = !CashOfferUnavailable(item);
  SetPressable(*_button, _available);
}

// Offers payment with one unit of an owned resource instead of currency. The owned quantity only
// goes into the text: with 3 owned it reads "1/3". Availability is set to true because a cash
// offer shown before may have cleared it.
void PurchaseButton::InitWithSecondaryCurrencyOption(const ResourceConfig& resource, int quantityOwned) {
  _available = true;
  SetPressable(*_button, true);
  _currencyImageParent->gameObject().SetActive(true);
  _priceRect->anchoredPosition = {26, 0};
  _priceText->fontSize = 40;
  _currencyImage->spriteName = resource.Sprite;
  _priceText->text = fmt::format("1/{0}", quantityOwned);
  // The alert marks this way of paying; the primary option switches it off again.
  _alert->SetActive(true);
}

}  // namespace Quenzo
