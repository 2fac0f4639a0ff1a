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
class ResourceConfig;
class PurchaseButton;

// A store tile of one item (also an entry inside a pack tile): it shows the item, its price,
// its rewarded-video offer and its guaranteed tier, and turns a press into the right way of
// getting it: a video, a chest key, a price paid after confirmation, or real money.
class StoreUIItem : public engine::Component {
 public:
  // The looks a screen picks a tile by; they differ in size and colour only.
  enum class Look { Small, Currency, DailyReward, Large };
  static constexpr float cSmallWidth = 320, cLargeWidth = 1000, cHeight = 430, cTierTextSize = 22, cTitleSize = 34,
                         cCornerButton = 64;

  struct SecondaryPurchase {
    bool available = false;
    int quantityOwned = 0;
    std::shared_ptr<ResourceConfig> resource;
  };

  // A tile under `parent` at its look's size.
  static StoreUIItem* Create(engine::Transform& parent, Look look, const std::string& name);
  // A tile of the given size: an entry of a pack or a reward box, laid out small.
  static StoreUIItem* Create(engine::Transform& parent, Look look, const std::string& name, engine::Vector2 size);

  void Init(const std::shared_ptr<StoreItemConfig>& item, bool partOfPack, float multiplier);
  void RefreshGuaranteedTierAttempts();
  void RefreshStoreItemOffers();
  void RefreshPurchaseOptions();
  SecondaryPurchase CheckAndReturnSecondaryPurchaseAvailability() const;
  void SetRVAttemptsRemainingUI(int remaining);
  void SetItemInConfirmationState(bool inConfirmation);
  void PlayClaimAnimation(bool autoClaim);
  virtual void SetAsPartOfPack();

  void OnPressItem();
  void OnPressedRewardedAd();
  void OnPressInfo();

  // "N0" for the currencies (1,500), "x{n}" for the rest, n scaled and rounded halves to even.
  static std::string QuantityText(const StoreItemConfig& item, float multiplier);
  // The guaranteed tier's line for `remaining` attempts.
  static std::string GuaranteedTierText(const StoreItemConfig& item, int remaining);
  static std::string Thousands(int n);

  const std::shared_ptr<StoreItemConfig>& AssignedStoreItemConfig() const { return _assignedStoreItemConfig; }
  bool ItemInConfirmation() const { return _itemInConfirmation; }
  bool ItemIsPartOfPack() const { return _itemIsPartOfPack; }
  Quenzo::PurchaseButton* PurchaseButton() const { return _purchaseButton.Get(); }
  engine::Button* StoreItemButton() const { return _storeItemButton.Get(); }
  engine::Button* RewardedVideoButton() const { return _rvButton.Get(); }
  engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  float SpawnedItemScale() const { return _spawnedItemScale; }
  // What the tile shows, for the screens and their tests.
  bool PurchaseButtonShown() const;
  bool RewardedVideoButtonShown() const;
  bool ClaimedShown() const;
  bool RVNotificationShown() const;
  bool InfoButtonShown() const;
  bool BadgeShown() const;
  bool GuaranteedTierShown() const;
  bool PackDescriptionShown() const;
  std::string RVRemainingText() const;
  std::string QuantityShown() const;
  std::string GuaranteedTierShownText() const;
  float GuaranteedTierFontSize() const;
  std::string BadgeText() const;
  std::string TitleText() const;

  void Update() override;

 protected:
  void Build(Look look);
  void OnPrimaryPurchaseOption();
  void OnSecondaryPurchaseOption();
  void AttemptToShowRV(float multiplier);

  std::shared_ptr<StoreItemConfig> _assignedStoreItemConfig;
  bool _itemInConfirmation = false;
  bool _itemIsPartOfPack = false;
  bool _showingPackItemDescriptionBox = false;
  SecondaryPurchase _secondaryPurchaseAvailability;
  float _spawnedItemScale = 1;

  engine::Ref<engine::Text> _title, _description, _quantity, _guaranteedTierText, _rvRemainingText;
  engine::Ref<engine::GameObject> _textsParent, _specialOfferBadge, _remainingAttemptsContainer, _rvNotification,
      _claimedContainer, _packDescriptionBox;
  engine::Ref<engine::Text> _specialOfferBadgeText, _packDescriptionTitle, _packDescriptionBody;
  engine::Ref<engine::Image> _background, _itemImage;
  engine::Ref<Quenzo::PurchaseButton> _purchaseButton;
  engine::Ref<engine::Button> _infoButton, _rvButton, _storeItemButton;
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Quenzo
