#pragma once
// The profile view: one player's name, id, picture and clan area, the buttons that fit the
// relation (add friend, accept, decline, invite sent, chat, edit name) and the options list.
#include <memory>

#include "engine/core/Object.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class ProfileDropdownButton;
class ProfileUIController;
class QuenzoProfile;

class ProfileViewModel : public Popup {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Show(PopupLevel level = {}) override { Popup::Show(level); }
  void Show(std::shared_ptr<QuenzoProfile> profile);
  void Init(const std::shared_ptr<QuenzoProfile>& profile) { RefreshUI(profile); }
  void RefreshUI(const std::shared_ptr<QuenzoProfile>& profile);
  void Hide(PopupLevel level = {}) override;

  void EditProfileNameButton();
  void OnChatButtonPressed();
  void OnAddFriendButtonPressed();
  void OnDeclineFriendInvitePressed();
  void OnRetractFriendInvitePressed();

  bool ProfileOpen() const { return _profileOpen; }
  const std::shared_ptr<QuenzoProfile>& Profile() const { return _quenzoProfile; }
  ProfileUIController* Controller() const { return _profileUIController.Get(); }
  ProfileDropdownButton* Dropdown() const { return _profileDropdownButton.Get(); }

 private:
  engine::Ref<ProfileUIController> _profileUIController;
  engine::Ref<ProfileDropdownButton> _profileDropdownButton;
  bool _profileOpen = false;
  std::shared_ptr<QuenzoProfile> _quenzoProfile;
  bool _isFriend = false, _isUnconfirmedFriend = false, _isPendingFriend = false;
};

}  // namespace Quenzo
