#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "screens/store/StoreScreenBase.h"

namespace Quenzo {

class SpecialOfferStoreItem;

// The new meta's Shop tab: the store's twin without its countdown and chest-key tutorial,
// whose packs are special offers sold once.
class ShopViewModel : public StoreScreenBase {
 public:
  static constexpr const char* cGoldArmourOfferID = "kelva_special_offer_gold_armour";
  static constexpr float cScrollSeconds = 0.5f;

  void Awake() override;
  void Show() override;
  void RefreshStore() override;
  void RefreshActiveStoreItemsUI() override;
  // Tweens the list to a normalized vertical position (1 top, 0 bottom).
  void GoToScrollPosition(float position);

  const std::vector<engine::Ref<SpecialOfferStoreItem>>& OfferTiles() const { return _offerTiles; }
  SpecialOfferStoreItem* FindOfferTile(const std::string& storeItemID) const;

 protected:
  const char* ScreenTitle() const override { return "Shop"; }
  void PlacePack(const StoreCategorySettings& settings, StoreCatagoryUIContainer& container,
                 const std::shared_ptr<StoreItemConfig>& item) override;
  void BeforeBuild() override { _offerTiles.clear(); }
  void AfterBuild() override;

 private:
  void PlaceOffer(StoreCatagoryUIContainer& container, const std::shared_ptr<StoreItemConfig>& item);

  std::vector<engine::Ref<SpecialOfferStoreItem>> _offerTiles;
};

}  // namespace Quenzo
