#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/StoreAwards.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "level/objects/ChestScreens.h"
#include "screens/rewards/AwardScreenBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quenzo {

struct StoreItemConfig;
class StoreUIItem;

// The full-screen award of store items: a row of their tiles, then a claim button (or, on
// auto-claim, a claim by itself after a second) and, when every item can be doubled and a
// video is ready, a button that doubles them by a watched video; the claim presentation ends
// the showing and the screen fades out. It presents and grants nothing itself; reached from a
// gift box it grants the items through the store before the box hears of the claim.
class AwardStoreItemViewModel : public AwardScreenBase, public AwardScreen, public StoreAwards {
 public:
  static constexpr float cRevealSeconds = 1.25f;
  static constexpr float cTileSize = 220;

  ~AwardStoreItemViewModel() override;
  void Awake() override;
  void OnDestroy() override;

  // `onClaimPressed` runs on the player's claim (never on auto-claim), `onSequenceFinished`
  // once at the end of the claim presentation, before the fade; either may be empty.
  void ShowAwardedItems(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs, bool autoClaimRewards,
                        float quantityMultiplier, bool offerRV, std::function<void()> onClaimPressed,
                        std::function<void()> onSequenceFinished);

  // StoreAwards: the store's grants presented.
  void AwardItemsWithViewModel(const std::vector<std::shared_ptr<StoreItemConfig>>& items, bool autoClaim,
                               float quantityMultiplier, bool offerRV, std::function<void()> onClaimPressed,
                               std::function<void()> onSequenceFinished) override;

  // The gift box's side: ids resolved in the store's configuration.
  std::vector<std::string> FindStoreItems(const std::vector<std::string>& storeIds) const override;
  void AwardItemsVisualWithViewModel(const std::vector<std::string>& storeIds, bool autoClaim, float quantityMultiplier,
                                     bool offerRV, std::function<void()> onClaimPressed,
                                     std::function<void()> onSequenceFinished) override;
  // Opens over the battle with the store's first item (`--show-screen`).
  static bool OpenWithFirstStoreItem();

  const std::vector<std::shared_ptr<StoreItemConfig>>& ShownItems() const { return _storeItemConfigs; }
  const std::string& ItemsText() const;
  // The multiplier the tiles show now (2 after a watched video).
  float ShownMultiplier() const { return _shownMultiplier; }
  const std::vector<engine::Ref<StoreUIItem>>& Tiles() const { return _tiles; }

 protected:
  float VideoButtonDelay() const override { return cRevealSeconds; }
  float ClaimAfterVideoButtonDelay() const override { return 0.25f; }
  void ShowDoubled() override { InitRow(2); }
  engine::Routine PlayClaims() override;

 private:
  void InitRow(float quantityMultiplier);

  engine::Ref<engine::Text> _itemsText;
  engine::Ref<engine::RectTransform> _storeItemRow;
  std::vector<engine::Ref<StoreUIItem>> _tiles;
  float _shownMultiplier = 1;
  std::vector<std::shared_ptr<StoreItemConfig>> _storeItemConfigs;
};

}  // namespace Quenzo
