/*
 * Shows one clan in a popup and lets the player join it. Awake builds the widgets, Show keeps the
 * clan and copies its texts and badge into them, and OnJoinClan sends the kept clan's ID to
 * ClansService. Success opens that clan's chat in the clans tab and closes the popup; failure
 * leaves the popup open under an error.
 */
#include "screens/social/ClanViewModel.h"

#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClanBadge.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

void ClanViewModel::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "ClanCloseButton", {860, 900});
  _clanName = parts.title;
  _clanBadge = ClanBadge::Make(parts.panel->transform(), "ClanBadge", {0.5f, 1}, {0, -260}, 220);
  _clanDescription = UiKit::Label(
      UiKit::Rect(parts.panel->transform(), "ClanDescription", {0.5f, 0.5f}, {0, -40}, {760, 200})->transform(), "",
      36);
  Ref<ClanViewModel> self(this);
  SocialPopupLayout::AddButton(*parts.panel, "JoinClanButton", Tr("clan-join"), {0.5f, 0}, {0, 110}, {400, 110},
                               Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                 if (self) self->OnJoinClan();
                               });
}

void ClanViewModel::Show(std::shared_ptr<QuenzoClan> clan) {
  Popup::Show(PopupLevel{});
  _quenzoClan = std::move(clan);
  // Without a clan the texts stay as they were, and OnJoinClan returns early.
  if (!_quenzoClan) return;
  _clanName->text = _quenzoClan->ClanName();
  _clanDescription->text = _quenzoClan->ClanDescription();
  if (auto* badge = _clanBadge.Get()) badge->Init(_quenzoClan->ClanBadgeConfig(), nullptr);
}

void ClanViewModel::OnJoinClan() {
  auto* clans = Service<ClansService>::Get();
  if (!clans || !_quenzoClan) return;
  SocialPopupLayout::ShowSpinner();
  Ref<ClanViewModel> self(this);
  clans->JoinClan(
      _quenzoClan->ClanID(),
      [self] {
        // Hidden before the check of self, so the spinner goes away even when the popup was
        // destroyed during the request. The failure path needs no self at all.
        SocialPopupLayout::HideSpinner();
        if (!self) return;
        if (auto* tab = ClansTabViewModel::Find()) tab->OpenClanChat(self->_quenzoClan);
        self->Hide(PopupLevel{});
      },
      [](const ErrorCodes::QuenzoError& error) {
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError(
            "Error", "Could not apply to the clan at this time. Error = " + SocialPopupLayout::ErrorText(error));
      });
}

}  // namespace Quenzo
