/*
 * Lets the player pick how to invite, with one flag telling friend invites from clan invites.
 * Invite() sets the title and the flag, and the flag is passed to the add-by-id popup both when
 * that popup already exists and when it is opened from here.
 */
#include "screens/social/InviteFriendsPopup.h"

#include "engine/core/GameObject.h"
#include "screens/Screens.h"
#include "screens/social/AddFriendByIDPopup.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void InviteFriendsPopup::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "InviteFriendsCloseButton", {860, 980});
  _ourTitleText = parts.title;
  Ref<InviteFriendsPopup> self(this);
  SocialPopupLayout::AddButton(*parts.panel, "AddFriendByIDButton", Tr("add-friend-by-id"), {0.5f, 1}, {0, -230},
                               {600, 110}, Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                 if (self) self->OnAddFriendByIDPressed();
                               });
  int i = 0;
  for (const char* share : cShareButtons) {
    // Two columns, filled row by row: button 5 gets row 5 / 2 = 2 and the right column, so x 190
    // and y -380 - 120 * 2 = -620.
    const int row = i / 2;
    const float x = (i % 2 == 0) ? -190.0f : 190.0f;
    const float y = -380.0f - 120.0f * static_cast<float>(row);
    SocialPopupLayout::AddButton(*parts.panel, std::string("Share") + share, share, {0.5f, 1}, {x, y}, {340, 100},
                                 Color{0.3f, 0.32f, 0.42f, 1}, [self] {
                                   if (self) self->OnSharePressed();
                                 });
    ++i;
  }
}

void InviteFriendsPopup::Invite(bool isClanInvite) {
  _ourTitleText->text = isClanInvite ? Tr("clan-invite-title") : Tr("invite-friends");
  _isClanInvite = isClanInvite;
  // Only an add-by-id popup that already exists is updated, so it does not keep the mode of an
  // earlier invite; none is created here.
  if (auto* stack = MainViewStack(); stack && stack->HasViewModel<AddFriendByIDPopup>())
    stack->GetViewModel<AddFriendByIDPopup>()->ClanInvite(isClanInvite);
  SocialPopupLayout::PlaySound("GenericPopup");
}

void InviteFriendsPopup::OnAddFriendByIDPressed() {
  if (auto* popup = EnsureScreenOnTop<AddFriendByIDPopup>("AddFriendByIDPopup")) {
    // The mode is set before the popup is shown.
    popup->ClanInvite(_isClanInvite);
    popup->Show(PopupLevel{});
  }
  SocialPopupLayout::PlaySound("GenericPopup");
}

void InviteFriendsPopup::OnSharePressed() { SocialPopupLayout::PlaySound("GenericPopup"); }

}  // namespace Quenzo
