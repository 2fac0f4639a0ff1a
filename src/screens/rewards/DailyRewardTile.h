/*
 * Holds the state and widgets of a day tile that the daily rewards panel drives: Create first,
 * then Init with a day, then SetLockState to settle whether a tap can claim.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

namespace ClientServerShared {
struct PlayerDataDailyReward;
}
class DailyRewardsViewModel;

// One day of the daily rewards path: its reward, whether it can be claimed, the path on.
class DailyRewardTile : public engine::Component {
 public:
  // The inner panels use cSize - 10, or 170, so the tile's own colour shows around them.
  static constexpr float cSize = 180;

  static DailyRewardTile* Create(engine::Transform& parent, const std::string& name);
  void Init(DailyRewardsViewModel* viewModel, const std::shared_ptr<ClientServerShared::PlayerDataDailyReward>& reward,
            int day);
  void OnClick();
  void SetLockState();
  void GoToNextRewardPath();
  void ResetRewardPath();

  bool CanClaimReward() const { return _canClaimReward; }
  const std::string& ClaimText() const { return _claimRewardText->text; }
  bool ClaimTextShown() const;
  bool PathComplete() const;
  const std::string& ValueText() const { return _rewardValueText->text; }

 private:
  void Build();
  void Unlock();
  void Lock();
  void ClaimReward();
  void FadeToClaimed(const std::string& text);

  // True only from Unlock until Lock, a claim that passes the connectivity check, or the next
  // Init.
  bool _canClaimReward = false;
  bool _pathComplete = false;
  engine::Ref<DailyRewardsViewModel> _rewardsViewmodel;
  // The same object as in the event's day list, which lets RewardClaimed find the day by address.
  std::shared_ptr<ClientServerShared::PlayerDataDailyReward> _reward;
  int _day = 0;
  engine::Ref<engine::Image> _rewardImage, _claimableBackgroundImage, _nextRewardPath;
  engine::Ref<engine::Text> _claimRewardText, _rewardValueText;
  engine::Ref<engine::CanvasGroup> _rewardClaimedGroup;
};

}  // namespace Quenzo
