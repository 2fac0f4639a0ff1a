#pragma once
#include <functional>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "screens/rewards/AwardScreenBase.h"

namespace Quenzo {

class ItemDisplay;
class ItemRow;

// The full-screen award of reward quantities (a prize, a trade): one display or a row of
// them, then a claim button, a claim by itself after a second, or a doubling by a watched
// video. It presents only; granting is the caller's. The caller's list is never changed.
class AwardItemViewModel : public AwardScreenBase {
 public:
  void Awake() override;
  void ShowAwardedItems(const std::vector<ResourceQuantityData>& resourceQuantityDatas, bool autoClaimRewards,
                        bool offerRV, std::function<void()> onClaimPressed, std::function<void()> onSequenceFinished);
  // Opens with the catalogue's first resources (`--show-screen`).
  static bool OpenForShowing();

  bool CloseButtonShowing() const;
  ItemDisplay& SingleItemDisplay() const { return *_singleItemDisplay; }
  // The row's displays, shown when the award holds two or more entries.
  const std::vector<engine::Ref<ItemDisplay>>& RowDisplays() const;
  bool RowShown() const;

 protected:
  float VideoButtonDelay() const override { return 0; }
  float ClaimAfterVideoButtonDelay() const override { return 0; }
  void RevealClaimButton() override;
  void ShowDoubled() override;
  engine::Routine PlayClaims() override;
  void BeforeSequenceFinished() override;

 private:
  void InitRow(const std::vector<ResourceQuantityData>& entries);

  engine::Ref<ItemRow> _itemRow;
  engine::Ref<ItemDisplay> _singleItemDisplay;
  engine::Ref<engine::Button> _closeButton;
  std::vector<ResourceQuantityData> _resourceQuantityData;
  bool _initialised = false;
};

}  // namespace Quenzo
