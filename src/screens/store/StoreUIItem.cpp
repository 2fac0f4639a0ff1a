/*
 * Builds a store tile, fills it from an item's config and turns presses into a video, a key
 * purchase or a priced purchase. Create sizes the tile and Build makes its widgets once; Init then
 * assigns the item and runs the refresh methods, which show or hide those widgets.
 * RefreshPurchaseOptions stores whether a key can pay, and OnPressItem relies on that stored
 * answer. Grants go through StoreService, whose events can rebuild the screen under the tile, so
 * code that continues after a grant or in a callback checks a Ref to the tile first.
 */
#include "screens/store/StoreUIItem.h"

#include <fmt/format.h>

#include <cmath>

#include "analytics/MonetizationService.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ItemTierUISettings.h"
#include "config/ResourceConfig.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "screens/Screens.h"
#include "screens/store/ChestTierDropChancePopup.h"
#include "screens/store/PurchaseButton.h"
#include "screens/store/StoreViewModel.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Null when the finder or the equipment config is missing; callers then fall back to white text or
// the item's own background colour.
const ItemTierUISettings* TierLook(ItemTier tier) {
  auto* finder = ConfigFinder::Instance();
  auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  return equipment ? equipment->GetItemTierUISettingsForTier(tier) : nullptr;
}

// Clamping first keeps each channel at two digits. For example (1, 0.5, 0) becomes FF8000, as
// 127.5 rounds up to 128. Alpha is dropped.
std::string Hex(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

void Feedback(const std::string& text) {
  if (auto* ui = Service<UIService>::Get())
    ui->ShowFeedbackNotification(text);
  else
    Log::Info("[StoreUIItem] " + text);
}

// A line longer than its tile is wide shrinks rather than wrap or spill over; the margin
// covers the renderer measuring word by word.
void FitToWidth(Text& text, float fontSize, float room) {
  // The size is reset before measuring, so repeated calls do not shrink the text further each
  // time. With a room of 296 the limit is 272.32; a line measuring 340 at size 34 comes down to
  // about 27.2.
  text.fontSize = fontSize;
  // Without this check a room of zero would scale the font to nothing.
  if (room <= 0) return;
  if (const float needed = text.preferredWidth(); needed > room * 0.92f)
    text.fontSize = fontSize * room * 0.92f / needed;
}

// A line too wide for its tile goes on two, broken at the space that leaves the narrower
// pair, so it keeps its size instead of shrinking out of reading.
void BreakTierLineToFit(Text& text, float room) {
  if (text.preferredWidth() <= room * 0.92f) return;
  const std::string line = text.text;
  // The unbroken line is the first candidate, so a line without spaces, or one that no break makes
  // narrower, stays as it was.
  std::string best = line;
  float bestWidth = text.preferredWidth();
  for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
    // Each space is tried in turn by writing the broken text into the widget and measuring it,
    // which is why the original line is copied first. The tier line has no space inside its colour
    // tags, so a break cannot split one.
    text.text = line.substr(0, at) + "\n" + line.substr(at + 1);
    if (const float width = text.preferredWidth(); width < bestWidth) {
      bestWidth = width;
      best = text.text;
    }
  }
  text.text = best;
}

void Hide3DRenderingUIObjects() {
  if (auto* ui = Service<UIService>::Get()) ui->Toggle3DRenderingUIObjectsActiveState(false);
}

}  // namespace

StoreUIItem* StoreUIItem::Create(Transform& parent, Look look, const std::string& name) {
  // Only Large gets the wide size; the other looks share the small one.
  return Create(parent, look, name, {look == Look::Large ? cLargeWidth : cSmallWidth, cHeight});
}

// The rectangle needs its final size before Build runs, because Build derives the layout from
// sizeDelta.
StoreUIItem* StoreUIItem::Create(Transform& parent, Look look, const std::string& name, Vector2 size) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
  auto* tile = rt->gameObject().AddComponent<StoreUIItem>();
  tile->Build(look);
  return tile;
}

// Runs once per tile, from Create, and leaves the item's texts empty for Init to fill. The price
// button, the video button and the claimed panel are laid over the same spot at the bottom;
// RefreshStoreItemOffers decides which of them show.
void StoreUIItem::Build(Look look) {
  _rectTransform = GetComponent<engine::RectTransform>();
  const float width = _rectTransform->sizeDelta.x;
  const float height = _rectTransform->sizeDelta.y;
  // A pack's entries and reward boxes are small: the picture, its quantity and the tier line only.
  const bool compact = height < cHeight * 0.75f;
  _background = gameObject().AddComponent<Image>();
  _background->color = look == Look::DailyReward ? Color{0.35f, 0.3f, 0.55f, 1} : Color{0, 210.0f / 255.0f, 1, 1};
  _storeItemButton = gameObject().AddComponent<engine::Button>();
  // The click handlers hold a Ref and test it, so a click that arrives after the tile is destroyed
  // does nothing.
  Ref<StoreUIItem> self(this);
  _storeItemButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressItem();
  });
  auto& inner = UiKit::Panel(transform(), "Inner", {0.5f, 0.5f}, {0, 0}, {width - 16, height - 16},
                             Color{0.12f, 0.13f, 0.2f, 0.85f})
                    ->transform();
  // The panel covers nearly the whole tile, so it must let presses through to the tile's own
  // button.
  inner.GetComponent<Image>()->raycastTarget = false;
  _textsParent = &UiKit::Rect(transform(), "Texts", {0.5f, 1}, {0, -70}, {width - 24, 110})->gameObject();
  _title =
      UiKit::Label(UiKit::Rect(_textsParent->transform(), "Title", {0.5f, 1}, {0, -24}, {width - 24, 48})->transform(),
                   "", cTitleSize);
  _description = UiKit::Label(
      UiKit::Rect(_textsParent->transform(), "Description", {0.5f, 0}, {0, 26}, {width - 24, 44})->transform(), "", 24,
      TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 0.95f, 1});
  // A small tile's picture gives the tier line room for two lines at a readable size.
  const float imageSide = compact ? height * 0.4f : 150;
  auto* image =
      UiKit::Rect(transform(), "ItemImage", {0.5f, 0.5f}, {0, compact ? -height * 0.03f : 20}, {imageSide, imageSide});
  _itemImage = UiKit::Icon(image->transform(), "");
  _itemImage->raycastTarget = false;
  const float quantityHeight = compact ? height * 0.2f : 44;
  _quantity = UiKit::Label(UiKit::Rect(transform(), "Quantity", {0.5f, 0.5f}, {0, compact ? -height * 0.34f : -72},
                                       {width - 24, quantityHeight})
                               ->transform(),
                           "", compact ? height * 0.16f : 36, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  // On a compact tile the tier line sits at the top in a box 55 high, enough for two lines. On a
  // full tile it sits above the buttons in a box 40 high, for one line.
  _remainingAttemptsContainer =
      compact ? &UiKit::Rect(transform(), "RemainingAttempts", {0.5f, 1}, {0, -4 - cTierTextSize * 1.25f},
                             {width - 16, cTierTextSize * 2.5f})
                     ->gameObject()
              : &UiKit::Rect(transform(), "RemainingAttempts", {0.5f, 0}, {0, 128}, {width - 20, 40})->gameObject();
  _guaranteedTierText = UiKit::Label(_remainingAttemptsContainer->transform(), "", cTierTextSize);
  _specialOfferBadge =
      &UiKit::Panel(transform(), "SpecialOfferBadge", {1, 1}, {-40, -24}, {84, 44}, Color{0.9f, 0.2f, 0.25f, 1})
           ->gameObject();
  _specialOfferBadgeText = UiKit::Label(_specialOfferBadge->transform(), "", 28);
  _specialOfferBadge->SetActive(false);

  // The price and the video side by side at the bottom.
  auto* priceRect =
      UiKit::Rect(transform(), "PurchaseButton", {0.5f, 0}, {0, 58}, {width - 40, PurchaseButton::cHeight});
  _purchaseButton = priceRect->gameObject().AddComponent<Quenzo::PurchaseButton>();
  _purchaseButton->Build();
  // The price button and the tile's body share one handler, so pressing either has the same
  // result.
  _purchaseButton->Button()->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressItem();
  });
  _rvButton = UiKit::MakeButton(transform(), "RewardedVideoButton", "Watch", {0.5f, 0}, {0, 58},
                                {width - 40, PurchaseButton::cHeight}, Color{0.85f, 0.5f, 0.1f, 1});
  _rvButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressedRewardedAd();
  });
  _rvRemainingText = UiKit::Label(
      UiKit::Rect(_rvButton->transform(), "Remaining", {1, 0.5f}, {-44, 0}, {80, 50})->transform(), "", 28);
  _rvNotification =
      &UiKit::Panel(_rvButton->transform(), "Notification", {1, 1}, {-8, -8}, {30, 30}, Color{0.95f, 0.25f, 0.2f, 1})
           ->gameObject();
  _claimedContainer = &UiKit::Panel(transform(), "Claimed", {0.5f, 0}, {0, 58}, {width - 40, PurchaseButton::cHeight},
                                    Color{0.3f, 0.32f, 0.4f, 1})
                           ->gameObject();
  UiKit::Label(_claimedContainer->transform(), "Claimed", 36, TextAnchor::MiddleCenter, Color{0.75f, 0.78f, 0.85f, 1});
  _claimedContainer->SetActive(false);
  _infoButton =
      UiKit::MakeButton(transform(), "InfoButton", "i", {0, 1}, {34, -34}, {52, 52}, Color{0.3f, 0.35f, 0.55f, 1});
  _infoButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressInfo();
  });
  _infoButton->gameObject().SetActive(false);
  _packDescriptionBox =
      &UiKit::Panel(transform(), "PackDescription", {0.5f, 1}, {0, 70}, {360, 130}, Color{0.08f, 0.08f, 0.12f, 0.95f})
           ->gameObject();
  _packDescriptionTitle = UiKit::Label(
      UiKit::Rect(_packDescriptionBox->transform(), "Title", {0.5f, 1}, {0, -30}, {340, 44})->transform(), "", 30);
  _packDescriptionBody = UiKit::Label(
      UiKit::Rect(_packDescriptionBox->transform(), "Body", {0.5f, 0}, {0, 36}, {340, 60})->transform(), "", 24);
  _packDescriptionBox->SetActive(false);
}

// The value is widened before it is negated, since the lowest int has no positive counterpart. A
// comma goes in wherever a multiple of three digits remains: 1234567 gets one with six digits left
// and one with three, giving 1,234,567.
std::string StoreUIItem::Thousands(int n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string StoreUIItem::QuantityText(const StoreItemConfig& item, float multiplier) {
  // Under the default rounding mode a quantity of 5 at multiplier 1.5 is 7.5 and becomes 8, while
  // at 0.5 it is 2.5 and becomes 2.
  const int n = static_cast<int>(std::nearbyint(multiplier * static_cast<float>(item.ResourceQuantityData.Quantity)));
  if (item.StoreItemCategory == StoreItemCategory::HCItem || item.StoreItemCategory == StoreItemCategory::SCItem)
    return Thousands(n);
  return fmt::format("x{0}", n);
}

std::string StoreUIItem::GuaranteedTierText(const StoreItemConfig& item, int remaining) {
  const ItemTierUISettings* look = TierLook(item.StoreItemTier);
  const std::string hex = look ? Hex(look->TierTextColour) : "FFFFFF";
  const std::string name = EnumName(item.StoreItemTier);
  // When one purchase gives fewer items than the guarantee needs, the line counts down; otherwise
  // the purchase itself covers the guarantee. With a threshold of 10, a quantity of 1 shows the
  // countdown and a quantity of 10 shows "at least one".
  if (item.ResourceQuantityData.Quantity < item.AttemptsBeforeGuaranteedTierItem)
    return fmt::format("Get <color=#{0}>{1}<color=white> in {2} time(s)", hex, name, remaining);
  return fmt::format("Get at least one <color=#{0}>{1}", hex, name);
}

// Can be called again on a tile in use, as OnSecondaryPurchaseOption does after a grant. It
// therefore sets the badge, the texts and the description box anew instead of relying on Build's
// state. A null item is logged and leaves the tile unchanged.
void StoreUIItem::Init(const std::shared_ptr<StoreItemConfig>& item, bool partOfPack, float multiplier) {
  if (!item) {
    Log::Error("[StoreUIItem] A tile was given no store item");
    return;
  }
  const StoreItemConfig& i = *item;
  // The badge needs both a multiplier above 1 and an item that allows doubling; the multiplied
  // quantity is shown either way.
  const bool badge = multiplier > 1 && i.CanBeDoubledByWatchingRV;
  _specialOfferBadge->SetActive(badge);
  if (badge) _specialOfferBadgeText->text = fmt::format("x{}!", multiplier);
  // Must be assigned before the refresh methods below, which read the item from this field and
  // return early when it is null.
  _assignedStoreItemConfig = item;
  // The object's name carries the item's ID, except in the confirmation, where it is fixed
  // whatever the item.
  _purchaseButton->gameObject().SetName(_itemInConfirmation ? "ConfirmPurchaseButton"
                                                            : "PurchaseButton-" + i.StoreItemUniqueID);
  _packDescriptionBox->SetActive(false);
  _showingPackItemDescriptionBox = false;
  _textsParent->SetActive(true);
  _infoButton->gameObject().SetActive(i.HasItemTierDropChances);
  _itemImage->spriteName = i.StoreItemSprite;
  // An item without a sprite of its own borrows its resource's.
  if (i.StoreItemSprite.empty() && i.ResourceQuantityData.ResourceConfig)
    _itemImage->spriteName = i.ResourceQuantityData.ResourceConfig->Sprite;
  _quantity->text = QuantityText(i, multiplier);
  _title->text = i.StoreItemTitle;
  // The title keeps clear of the information button in the corner when there is one.
  auto* titleRect = _title->transform().parent()->GetComponent<engine::RectTransform>();
  const float tileWidth = _rectTransform->sizeDelta.x;
  // A 320 wide tile leaves its title 192 with the information button and 296 without. On narrow
  // tiles half the width is the floor: at 200 wide the title gets 100 rather than 72.
  titleRect->sizeDelta.x =
      i.HasItemTierDropChances ? std::max(tileWidth - 2 * cCornerButton, tileWidth / 2) : tileWidth - 24;
  // Fitting comes after both the text and the width are set, since it measures one against the
  // other.
  FitToWidth(*_title, cTitleSize, titleRect->sizeDelta.x);
  _description->text = i.StoreItemDescription;
  _packDescriptionTitle->text = i.StoreItemTitle;
  _packDescriptionBody->text = i.StoreItemDescription;
  // A tier's colour takes precedence over the item's own background colour.
  const ItemTierUISettings* look = i.HasTier ? TierLook(i.StoreItemTier) : nullptr;
  const auto& bg = i.StoreItemBackgroundColor;
  _background->color = look ? look->TierColour : Color{bg[0], bg[1], bg[2], bg[3]};
  RefreshGuaranteedTierAttempts();
  RefreshStoreItemOffers();
  // The pack step has to follow the offers refresh, which can switch the price and video buttons
  // on; SetAsPartOfPack hides them again.
  if (partOfPack)
    SetAsPartOfPack();
  else
    RefreshPurchaseOptions();
}

// While the flag is set, a priced press buys at once instead of asking. Init checks the same flag,
// so the button is named correctly whether the state is set before or after it.
void StoreUIItem::SetItemInConfirmationState(bool inConfirmation) {
  _itemInConfirmation = inConfirmation;
  if (inConfirmation) _purchaseButton->gameObject().SetName("ConfirmPurchaseButton");
}

void StoreUIItem::RefreshGuaranteedTierAttempts() {
  if (!_assignedStoreItemConfig) return;
  const StoreItemConfig& i = *_assignedStoreItemConfig;
  _remainingAttemptsContainer->SetActive(i.HasGuaranteedTierAfterAttempts);
  if (!i.HasGuaranteedTierAfterAttempts) return;
  auto* store = Service<StoreService>::Get();
  // Without the service the full number of attempts is shown, as if none had been used.
  const int remaining = store ? store->GetRemainingAttemptsForGuaranteedTier(i) : i.AttemptsBeforeGuaranteedTierItem;
  _guaranteedTierText->text = GuaranteedTierText(i, remaining);
  const Vector2 room = _remainingAttemptsContainer->GetComponent<engine::RectTransform>()->sizeDelta;
  // The limit is 52.8, so the compact box of 55 may break its line and the full tile's box of 40
  // may not. Breaking comes before fitting, so that only what is still too wide gets shrunk.
  if (room.y >= cTierTextSize * 2.4f) BreakTierLineToFit(*_guaranteedTierText, room.x);
  FitToWidth(*_guaranteedTierText, cTierTextSize, room.x);
}

void StoreUIItem::RefreshStoreItemOffers() {
  if (!_assignedStoreItemConfig) return;
  const StoreItemConfig& i = *_assignedStoreItemConfig;
  auto* store = Service<StoreService>::Get();
  // A missing service counts as no videos left.
  const int remaining = store ? store->GetRemainingRVsAvailableForStoreItem(i) : 0;
  // A daily video item shows one thing at a time: the video while any remain, then its price if it
  // has one, or else the claimed panel.
  if (i.AllowRVToPurchase && i.IsDailyRVStoreItem) {
    if (remaining > 0) {
      _rvButton->gameObject().SetActive(true);
      _purchaseButton->gameObject().SetActive(false);
      _claimedContainer->SetActive(false);
      SetRVAttemptsRemainingUI(remaining);
    } else {
      _rvButton->gameObject().SetActive(false);
      const bool priced = i.CurrencyType != CurrencyType::None;
      _purchaseButton->gameObject().SetActive(priced);
      _claimedContainer->SetActive(!priced);
    }
  } else {
    _rvButton->gameObject().SetActive(i.AllowRVToPurchase);
    if (i.AllowRVToPurchase) SetRVAttemptsRemainingUI(remaining);
    // A priced item shares the bottom row with its video: the price on the left half.
    auto* price = _purchaseButton->RectTransform();
    auto* rv = _rvButton->GetComponent<engine::RectTransform>();
    const float full = _rectTransform->sizeDelta.x - 40;
    // On a 320 wide tile the row is 280: both buttons become 134 wide, centred at -73 and 73,
    // which leaves a gap of 12 between them.
    if (i.AllowRVToPurchase && i.CurrencyType != CurrencyType::None) {
      price->sizeDelta.x = rv->sizeDelta.x = full / 2 - 6;
      price->anchoredPosition.x = -full / 4 - 3;
      rv->anchoredPosition.x = full / 4 + 3;
    } else {
      // The full width and centre are restored explicitly, because an earlier item may have left
      // the buttons halved.
      price->sizeDelta.x = rv->sizeDelta.x = full;
      price->anchoredPosition.x = rv->anchoredPosition.x = 0;
    }
  }
  RefreshPurchaseOptions();
}

void StoreUIItem::SetRVAttemptsRemainingUI(int remaining) {
  if (!_assignedStoreItemConfig) return;
  const int limit = _assignedStoreItemConfig->RVLimitPerDay;
  // A limit of zero leaves no count to show, so the text is hidden and the notification mark stays
  // on. Otherwise 3 left of 5 reads "3/5", and the mark goes out at zero.
  if (limit == 0) {
    _rvRemainingText->gameObject().SetActive(false);
    _rvNotification->SetActive(true);
    return;
  }
  _rvRemainingText->text = fmt::format("{0}/{1}", remaining, limit);
  _rvRemainingText->gameObject().SetActive(true);
  _rvNotification->SetActive(remaining > 0);
}

// Answers from the bag's present contents without changing the tile. One owned unit of the
// resource is enough. An available result always carries a non-null resource, which
// RefreshPurchaseOptions dereferences without a check.
StoreUIItem::SecondaryPurchase StoreUIItem::CheckAndReturnSecondaryPurchaseAvailability() const {
  if (!_assignedStoreItemConfig) return {};
  const StoreItemConfig& i = *_assignedStoreItemConfig;
  if (!i.SecondaryPurchaseOption || i.SecondaryPurchaseCurrencyType != CurrencyType::Resource) return {};
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  auto resource = spawnables ? spawnables->GetResourceFromID(i.SecondaryPurchaseOptionResourceID) : nullptr;
  auto* bag = Service<PlayerResources>::Get();
  const int owned = resource && bag ? bag->GetAmount(*resource) : 0;
  if (owned >= 1) return {true, owned, resource};
  return {};
}

// Stores the answer that OnPressItem and OnSecondaryPurchaseOption later act on, so it must run
// again after the bag changes for the button and the press to agree.
void StoreUIItem::RefreshPurchaseOptions() {
  if (!_assignedStoreItemConfig) return;
  _secondaryPurchaseAvailability = CheckAndReturnSecondaryPurchaseAvailability();
  if (_secondaryPurchaseAvailability.available)
    _purchaseButton->InitWithSecondaryCurrencyOption(*_secondaryPurchaseAvailability.resource,
                                                     _secondaryPurchaseAvailability.quantityOwned);
  else
    _purchaseButton->InitWithPrimaryCurrencyOption(*_assignedStoreItemConfig);
}

// The order decides what a press means. An entry of a pack only opens its description; a daily
// item plays its video while any remain; an owned key is used before the price; an item with no
// currency does nothing.
void StoreUIItem::OnPressItem() {
  if (!_assignedStoreItemConfig) return;
  const StoreItemConfig& i = *_assignedStoreItemConfig;
  if (_itemIsPartOfPack) {
    if (!_showingPackItemDescriptionBox) {
      _packDescriptionBox->SetActive(true);
      _showingPackItemDescriptionBox = true;
    }
    return;
  }
  auto* store = Service<StoreService>::Get();
  if (i.AllowRVToPurchase && i.IsDailyRVStoreItem && store && store->GetRemainingRVsAvailableForStoreItem(i) > 0) {
    AttemptToShowRV(1);
    return;
  }
  if (_secondaryPurchaseAvailability.available)
    OnSecondaryPurchaseOption();
  else if (i.CurrencyType != CurrencyType::None)
    OnPrimaryPurchaseOption();
}

void StoreUIItem::Update() {
  if (!_showingPackItemDescriptionBox) return;
  // The press that opened the box is over; the next touch or key anywhere closes it.
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0 || Input::anyKeyDown()) {
    _packDescriptionBox->SetActive(false);
    _showingPackItemDescriptionBox = false;
  }
}

void StoreUIItem::OnPrimaryPurchaseOption() {
  auto* store = Service<StoreService>::Get();
  if (!store || !_assignedStoreItemConfig || !_purchaseButton->Available()) return;
  // The local pointer keeps the item alive during the calls below, even if the service's handlers
  // give the tile another item or destroy it.
  const std::shared_ptr<StoreItemConfig> item = _assignedStoreItemConfig;
  if (_itemInConfirmation) {
    // The confirmation is used up by one press. It is cleared before the purchase starts, so a
    // further press on this tile does not take the direct path again.
    _itemInConfirmation = false;
    store->UserSelectedItemToPurchase(*item);
    return;
  }
  // Cash items go straight to the purchase, without the store's own question.
  if (item->CurrencyType == CurrencyType::Cash) {
    store->UserSelectedItemToPurchase(*item);
    return;
  }
  Ref<StoreUIItem> self(this);
  // The callback may run after the tile is gone, so it goes through the Ref.
  store->OfferItemToUser(*item, [self] {
    if (self) self->SetItemInConfirmationState(false);
  });
}

void StoreUIItem::OnSecondaryPurchaseOption() {
  auto* store = Service<StoreService>::Get();
  auto* bag = Service<PlayerResources>::Get();
  // Copied because Init, further down, refreshes the stored field.
  const auto secondary = _secondaryPurchaseAvailability;
  if (!store || !bag || !secondary.resource || !_assignedStoreItemConfig) return;
  const std::shared_ptr<StoreItemConfig> item = _assignedStoreItemConfig;
  // The key is taken before anything is granted. If the bag does not give up exactly one, nothing
  // is granted, and the button is refreshed to match what the bag really holds.
  if (bag->Take(*secondary.resource, 1) != 1) {
    Log::Error("[StoreUIItem] The key for '" + item->StoreItemUniqueID + "' could not be taken");
    RefreshPurchaseOptions();
    return;
  }
  Ref<StoreUIItem> self(this);
  const bool partOfPack = _itemIsPartOfPack;
  store->ProcessItem(*item, true, 1);
  // The grant raises the service's events, and a pack makes the open store build itself anew,
  // which can destroy this tile. No member may be touched before this check.
  if (!self) return;
  // Running Init again updates the key count, the guaranteed tier line and the offers, and keeps
  // the tile's place in a pack.
  Init(item, partOfPack, 1);
  // The tutorial is told only when a chest was opened with a key and the store had started its
  // tutorial.
  if (item->IsEquipmentChest())
    if (auto* screen = FindScreen<StoreViewModel>(); screen && screen->StartedStoreTutorial())
      screen->EquipmentChestKeyTutorialCompleted();
}

void StoreUIItem::OnPressedRewardedAd() {
  auto* store = Service<StoreService>::Get();
  if (!store || !_assignedStoreItemConfig) return;
  // Items that are not daily keep their video button even with no videos left, so the limit has to
  // be checked on the press too.
  if (store->GetRemainingRVsAvailableForStoreItem(*_assignedStoreItemConfig) <= 0) {
    Feedback("Try again tomorrow!");
    return;
  }
  AttemptToShowRV(1);
}

// Expects an assigned item, which both callers check. If no ad is ready the player gets a message
// and nothing else changes.
void StoreUIItem::AttemptToShowRV(float multiplier) {
  auto* ads = Service<MonetizationService>::Get();
  if (!ads || !ads->IsRewardedAdReady()) {
    Feedback("Try again later!");
    return;
  }
  Hide3DRenderingUIObjects();
  const std::shared_ptr<StoreItemConfig> item = _assignedStoreItemConfig;
  Ref<StoreUIItem> self(this);
  // The callback holds the item itself and only a Ref to the tile, so a watched video is still
  // rewarded when the tile has gone in the meantime.
  ads->ShowRewardedAd("Store Item", item->StoreItemUniqueID, [self, item, multiplier](bool watched) {
    auto* store = Service<StoreService>::Get();
    // An ad that was not watched through neither counts against the daily limit nor grants
    // anything.
    if (!watched || !store) return;
    // Counted before the grant, because the grant's event already refreshes the tiles of the open
    // screens.
    store->IncrementRVsWatchedCountForStoreItem(*item);
    store->ProcessItem(*item, true, multiplier);
    if (self) self->RefreshStoreItemOffers();
  });
}

void StoreUIItem::OnPressInfo() {
  if (!_assignedStoreItemConfig) return;
  auto* popup = PushScreenToTop<ChestTierDropChancePopup>();
  // The 3D objects are hidden only once the popup exists, so a failed push leaves the screen as it
  // was.
  if (!popup) return;
  popup->Show(*_assignedStoreItemConfig);
  Hide3DRenderingUIObjects();
}

// Hides the texts and all ways of buying. The tile's own button stays, so a press can still open
// the description box.
void StoreUIItem::SetAsPartOfPack() {
  _textsParent->SetActive(false);
  _claimedContainer->SetActive(false);
  _purchaseButton->gameObject().SetActive(false);
  _rvButton->gameObject().SetActive(false);
  _infoButton->gameObject().SetActive(false);
  _itemIsPartOfPack = true;
}

// An automatic claim uses a shorter punch, 0.2 against 0.5.
void StoreUIItem::PlayClaimAnimation(bool autoClaim) {
  Tween::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, autoClaim ? 0.2f : 0.5f, 2, 1);
}

// These queries read each widget's own active flag, so they describe the tile's state even while
// the screen around it is hidden.
bool StoreUIItem::PurchaseButtonShown() const { return _purchaseButton->gameObject().activeSelf(); }
bool StoreUIItem::RewardedVideoButtonShown() const { return _rvButton->gameObject().activeSelf(); }
bool StoreUIItem::ClaimedShown() const { return _claimedContainer->activeSelf(); }
bool StoreUIItem::RVNotificationShown() const { return _rvNotification->activeSelf(); }
bool StoreUIItem::InfoButtonShown() const { return _infoButton->gameObject().activeSelf(); }
bool StoreUIItem::BadgeShown() const { return _specialOfferBadge->activeSelf(); }
bool StoreUIItem::GuaranteedTierShown() const { return _remainingAttemptsContainer->activeSelf(); }
bool StoreUIItem::PackDescriptionShown() const { return _packDescriptionBox->activeSelf(); }
// The widget keeps its last count while hidden, so a hidden one is reported as an empty string.
std::string StoreUIItem::RVRemainingText() const {
  return _rvRemainingText->gameObject().activeSelf() ? _rvRemainingText->text : std::string();
}
std::string StoreUIItem::QuantityShown() const { return _quantity->text; }
std::string StoreUIItem::GuaranteedTierShownText() const { return _guaranteedTierText->text; }
float StoreUIItem::GuaranteedTierFontSize() const { return _guaranteedTierText->fontSize; }
std::string StoreUIItem::BadgeText() const { return _specialOfferBadgeText->text; }
std::string StoreUIItem::TitleText() const { return _title->text; }

}  // namespace Quenzo
