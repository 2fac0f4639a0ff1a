#pragma once
// The contents of the profile view: name, id, picture, the clan area and which relation
// buttons show for the kind of player shown.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

class AvatarDisplay;
class QuenzoProfile;

enum class ProfileStyle { SelfPlayer = 0, Friend = 1, PendingFriend = 2, UnconfirmedFriend = 3, Player = 4 };

class ProfileUIController : public engine::Component {
 public:
  // The buttons' handlers live on the view; the controller only shows and hides them.
  struct Buttons {
    engine::Button* addFriend = nullptr;
    engine::Button* chat = nullptr;
    engine::Button* inviteSent = nullptr;
    engine::Button* declineFriendInvite = nullptr;
    engine::Button* editName = nullptr;
    engine::Button* copyID = nullptr;
  };

  Buttons Build(engine::Transform& panel);
  void TitleAvatarSetup(std::shared_ptr<QuenzoProfile> profile);
  void ClanCheck();
  void ProfileType(ProfileStyle style);
  void CopyIDToClipboard();

  const std::string& TitleText() const { return _titleText->text; }
  const std::string& PlayerIDText() const { return _playerID->text; }
  bool ClanAreaShown() const;
  // The clan area's line: the shown player's clan, or that there is none.
  const std::string& ClanText() const { return _clanText->text; }
  bool SelfLayoutShown() const;
  bool OtherLayoutShown() const;
  bool AddFriendShown() const;
  bool ChatShown() const;
  bool InviteSentShown() const;
  bool DeclineShown() const;

 private:
  engine::Ref<AvatarDisplay> _avatarDisplay;
  engine::Ref<engine::Text> _titleText, _usernameText, _localizedPlayerIDTag, _playerID, _selfProfileUsernameText,
      _clanText;
  engine::Ref<engine::RectTransform> _selfProfileContainer, _otherProfileContainer, _clanContainer;
  engine::Ref<engine::Button> _addFriendButton, _chatButton, _inviteSentButton, _declineFriendInviteButton;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
  std::string _localizedProfileTitle;
};

}  // namespace Quenzo
