#pragma once
// Inviting friends, or friends to the clan: by player id, or by the share buttons.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

class InviteFriendsPopup : public Popup {
 public:
  // The share buttons, in the popup's order.
  static constexpr const char* cShareButtons[] = {"WhatsApp",  "Messenger", "Facebook", "Twitter",
                                                  "Instagram", "VK",        "Email",    "SMS"};

  void Awake() override;
  void Invite(bool isClanInvite);
  void OnAddFriendByIDPressed();
  // Every share button only sounds; sharing is not offered by this build.
  void OnSharePressed();

  bool IsClanInvite() const { return _isClanInvite; }
  const std::string& TitleText() const { return _ourTitleText->text; }

 private:
  engine::Ref<engine::Text> _ourTitleText;
  bool _isClanInvite = false;
};

}  // namespace Quenzo
