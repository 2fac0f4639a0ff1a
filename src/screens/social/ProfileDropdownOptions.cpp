/*
 * Fills the options list with three stacked buttons and sends each press to a popup for the
 * profile last given to Init. Build makes the buttons that Init then shows or hides, so it has to
 * run first. Init also decides whether the button that opens the list is there at all. Each
 * handler passes on the stored profile and then closes the list.
 */
#include "screens/social/ProfileDropdownOptions.h"

#include "data/PlayerFriend.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "screens/Screens.h"
#include "screens/social/BlockPlayerViewModel.h"
#include "screens/social/RemoveFriendViewModel.h"
#include "screens/social/ReportViewModel.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void ProfileDropdownOptions::Build() {
  UiKit::Panel(transform(), "ListBackground", {0.5f, 0.5f}, {0, 0}, {320, 330}, Color{0.1f, 0.1f, 0.15f, 0.98f});
  Ref<ProfileDropdownOptions> self(this);
  // One helper wires all three buttons through a member pointer. The handler tests its weak
  // reference at click time, so a press after the list is gone does nothing.
  auto add = [this, &self](const char* name, const char* term, float y, Color color,
                           void (ProfileDropdownOptions::*act)()) {
    auto* button = UiKit::MakeButton(transform(), name, Tr(term), {0.5f, 0.5f}, {0, y}, {300, 90}, color);
    button->onClick.Subscribe(*this, [self, act] {
      if (self) (self.Get()->*act)();
    });
    return button;
  };
  // Centres 105 apart with a height of 90 leave gaps of 15, and the top edge at 150 stays 15
  // inside the panel's 165.
  _reportPlayerButton =
      add("ReportPlayerButton", "report", 105, Color{0.6f, 0.25f, 0.25f, 1}, &ProfileDropdownOptions::ReportButton);
  _blockPlayerButton =
      add("BlockPlayerButton", "block", 0, Color{0.45f, 0.2f, 0.2f, 1}, &ProfileDropdownOptions::BlockButton);
  _removeFriendButton = add("RemoveFriendButton", "remove-friend", -105, Color{0.75f, 0.45f, 0.15f, 1},
                            &ProfileDropdownOptions::RemoveFriendButton);
}

void ProfileDropdownOptions::Init(std::shared_ptr<QuenzoProfile> profile, GameObject& dropdownButton) {
  _quenzoProfile = std::move(profile);
  UiKit::SetActive(_reportPlayerButton.Get(), true);
  UiKit::SetActive(_blockPlayerButton.Get(), true);
  // With nobody to act on, or our own profile, the opening button goes and the remove button keeps
  // its earlier state.
  if (!_quenzoProfile || _quenzoProfile->IsOurProfile()) {
    dropdownButton.SetActive(false);
    return;
  }
  dropdownButton.SetActive(true);
  const PlayerFriend* relation = _quenzoProfile->PlayerFriend().get();
  // A pending or unconfirmed relation is not enough; only a confirmed friend can be removed.
  UiKit::SetActive(_removeFriendButton.Get(), relation && relation->Status() == FriendStatus::Friend);
}

void ProfileDropdownOptions::HideList() { gameObject().SetActive(false); }

void ProfileDropdownOptions::ReportButton() {
  // The list closes even when no popup could be brought up.
  if (auto* popup = EnsureScreenOnTop<ReportViewModel>("ReportViewModel")) popup->Show(_quenzoProfile);
  HideList();
}

void ProfileDropdownOptions::BlockButton() {
  if (auto* popup = EnsureScreenOnTop<BlockPlayerViewModel>("BlockPlayerViewModel")) popup->Show(_quenzoProfile);
  HideList();
}

void ProfileDropdownOptions::RemoveFriendButton() {
  if (auto* popup = EnsureScreenOnTop<RemoveFriendViewModel>("RemoveFriendViewModel")) popup->Show(_quenzoProfile);
  HideList();
}

bool ProfileDropdownOptions::RemoveFriendShown() const { return UiKit::IsActive(_removeFriendButton.Get()); }
bool ProfileDropdownOptions::ReportShown() const { return UiKit::IsActive(_reportPlayerButton.Get()); }
bool ProfileDropdownOptions::BlockShown() const { return UiKit::IsActive(_blockPlayerButton.Get()); }

}  // namespace Quenzo
