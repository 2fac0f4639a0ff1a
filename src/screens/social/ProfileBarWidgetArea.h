#pragma once
// The actions at the right end of a profile bar: the new-messages mark of a friend, accept
// and decline of a received request.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class NotificationBadge;
class ProfileButtonWidget;

class ProfileBarWidgetArea : public engine::Component {
 public:
  enum class Mode { OwnProfile = 0, NonFriend = 1, Invite = 2, Message = 3, ClaimReward = 4 };

  void Build();
  void Show(ProfileButtonWidget* bar, Mode mode);
  void OnAcceptFriendInvite();
  void OnDeclineFriendInvite();
  void OnClaimReferralReward();
  void OnAddFriend();

  bool MessageAreaShown() const;
  bool InviteAreaShown() const;
  bool AddFriendAreaShown() const;
  bool ClaimRewardAreaShown() const;

 private:
  engine::Ref<engine::RectTransform> _messageArea, _inviteArea, _addFriendArea, _claimRewardArea;
  engine::Ref<engine::Button> _claimRewardButton;
  engine::Ref<NotificationBadge> _newMessagesBadge;
  engine::Ref<ProfileButtonWidget> _profileButtonWidget;
};

}  // namespace Quenzo
