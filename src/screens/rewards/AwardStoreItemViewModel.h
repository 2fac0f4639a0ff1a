#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/objects/ChestScreens.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quenzo {

struct StoreItemConfig;

// The full-screen award of store items: their titles, then a claim button (or, on
// auto-claim, a claim by itself after a second); the claim presentation ends the showing and
// the screen fades out. It presents and grants nothing itself; reached from a gift box it
// grants the items through the store before the box hears of the claim.
class AwardStoreItemViewModel : public ViewModel, public AwardScreen {
 public:
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr float cClaimButtonDelay = 1.5f;
  static constexpr float cAutoClaimDelay = 1.0f;
  static constexpr float cClaimPresentationSeconds = 0.75f;
  // With a video offered: the double-rewards button, then the claim button.
  static constexpr float cDoubleButtonDelay = 1.25f;
  static constexpr float cClaimAfterDoubleDelay = 0.25f;

  ~AwardStoreItemViewModel() override;
  void Awake() override;
  void OnDestroy() override;

  // `onClaimPressed` runs on the player's claim (never on auto-claim), `onSequenceFinished`
  // once at the end of the claim presentation, before the fade; either may be empty.
  void ShowAwardedItems(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs, bool autoClaimRewards,
                        float quantityMultiplier, bool offerRV, std::function<void()> onClaimPressed,
                        std::function<void()> onSequenceFinished);
  void OnClaimPressed();
  // The double-rewards button: a rewarded video; after a watched one the items are shown and
  // claimed twice over.
  void OnRewardedAdClaimPressed();
  void Hide() override;

  // The gift box's side: ids resolved in the store's configuration.
  std::vector<std::string> FindStoreItems(const std::vector<std::string>& storeIds) const override;
  void AwardItemsVisualWithViewModel(const std::vector<std::string>& storeIds, bool autoClaim, float quantityMultiplier,
                                     bool offerRV, std::function<void()> onClaimPressed,
                                     std::function<void()> onSequenceFinished) override;
  // Opens over the battle with the store's first item (`--show-screen`).
  static bool OpenWithFirstStoreItem();

  const std::vector<std::shared_ptr<StoreItemConfig>>& ShownItems() const { return _storeItemConfigs; }
  const std::string& ItemsText() const;
  engine::Button& ClaimButton() const { return *_claimButton; }
  bool ClaimButtonShowing() const;
  engine::Button& DoubleRewardsButton() const { return *_doubleRewardsButton; }
  bool DoubleRewardsShowing() const;
  float QuantityMultiplier() const { return _quantityMultiplier; }

 private:
  engine::Routine RevealClaimButtonRoutine();
  engine::Routine RevealBothButtonsRoutine();
  void ShowItemsText();
  engine::Routine ClaimRewardsVisualRoutine(float delay);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _claimButton, _doubleRewardsButton;
  engine::Ref<engine::Text> _itemsText;
  std::vector<std::shared_ptr<StoreItemConfig>> _storeItemConfigs;
  bool _autoClaimRewards = false;
  float _quantityMultiplier = 1;
  std::function<void()> _onClaimedButtonPressed, _onSequenceFinished;
  engine::RoutineHandle _reveal, _claim;
};

}  // namespace Quenzo
