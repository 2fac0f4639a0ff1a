#pragma once
#include <functional>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Quenzo {

class ItemDisplay;

// The full-screen award of reward quantities (a prize, a trade): one display or a row of
// them, then a claim button, a claim by itself after a second, or a doubling by a watched
// video. It presents only; granting is the caller's. The caller's list is never changed.
class AwardItemViewModel : public ViewModel {
 public:
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr float cClaimButtonDelay = 1.5f;
  static constexpr float cAutoClaimDelay = 1.0f;
  static constexpr float cClaimPresentationSeconds = 0.75f;

  void Awake() override;
  // `onClaimPressed` runs on a claim or a watched video (never on auto-claim),
  // `onSequenceFinished` once at the end of the presentation, before the fade.
  void ShowAwardedItems(const std::vector<ResourceQuantityData>& resourceQuantityDatas, bool autoClaimRewards,
                        bool offerRV, std::function<void()> onClaimPressed, std::function<void()> onSequenceFinished);
  void OnClaimPressed();
  void OnRewardedAdClaimPressed();
  void OnClosePressed() { Hide(); }
  void Hide() override;
  // Opens with the catalogue's first resources (`--show-screen`).
  static bool OpenForShowing();

  engine::Button& ClaimButton() const { return *_claimButton; }
  bool ClaimButtonShowing() const;
  bool DoubleRewardsButtonShowing() const;
  bool CloseButtonShowing() const;
  ItemDisplay& SingleItemDisplay() const { return *_singleItemDisplay; }
  // The row's displays, shown when the award holds two or more entries.
  const std::vector<engine::Ref<ItemDisplay>>& RowDisplays() const { return _rowDisplays; }
  bool RowShown() const;

 private:
  void InitRow(const std::vector<ResourceQuantityData>& entries);
  engine::Routine RevealClaimButtonRoutine(bool offerVideo);
  engine::Routine ClaimRewardsVisualRoutine(float delay);

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _itemRow;
  engine::Ref<ItemDisplay> _singleItemDisplay;
  std::vector<engine::Ref<ItemDisplay>> _rowDisplays;
  engine::Ref<engine::Button> _claimButton, _doubleRewardsButton, _closeButton;
  std::vector<ResourceQuantityData> _resourceQuantityData;
  bool _initialised = false;
  bool _autoClaimRewards = false;
  std::function<void()> _onClaimedButtonPressed, _onSequenceFinished;
  engine::RoutineHandle _reveal, _claim;
};

}  // namespace Quenzo
