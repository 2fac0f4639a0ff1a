/*
 * Lists suggested clans and leads to clan creation. Awake builds three areas, for the list, the
 * loading text and the notice that there are none, and RefreshSuggestedClans switches between them
 * as a request starts, succeeds or fails. A refresh is started by Show, by the refresh button or
 * by the network coming online. The answers arrive in callbacks, which do nothing once the view is
 * gone.
 */
#include "screens/social/FindClansViewModel.h"

#include "data/NetworkService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClanCreateViewModel.h"
#include "screens/social/ClanScroller.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

void FindClansViewModel::Awake() {
  UiKit::Label(UiKit::Rect(transform(), "FindClansTitle", {0.5f, 1}, {0, -50}, {900, 70})->transform(),
               Tr("clans-suggested"), 40);
  Ref<FindClansViewModel> self(this);
  auto* create = UiKit::MakeButton(transform(), "CreateClanButton", Tr("clan-create"), {0.5f, 0}, {-230, 80},
                                   {420, 110}, Color{0.2f, 0.65f, 0.3f, 1});
  create->onClick.Subscribe(*this, [self] {
    if (self) self->OnCreateClanPressed();
  });
  auto* refresh = UiKit::MakeButton(transform(), "RefreshClansButton", Tr("refresh"), {0.5f, 0}, {230, 80}, {420, 110});
  refresh->onClick.Subscribe(*this, [self] {
    if (self) self->OnRefreshSuggestClansButtonPressed();
  });
  _suggestedClansArea = UiKit::Rect(transform(), "SuggestedClans", {0.5f, 1}, {0, -610}, {940, 1050});
  _clanScroller = _suggestedClansArea->gameObject().AddComponent<ClanScroller>();
  _noSuggestedClansArea = UiKit::Rect(transform(), "NoSuggestedClans", {0.5f, 0.5f}, {0, 0}, {900, 200});
  UiKit::Label(_noSuggestedClansArea->transform(), Tr("clans-none-suggested"), 40);
  _loadingClansSpinner = UiKit::Rect(transform(), "LoadingClans", {0.5f, 0.5f}, {0, 0}, {900, 200});
  UiKit::Label(_loadingClansSpinner->transform(), Tr("connecting"), 40);
  // Both start hidden; the list area can stay on because its rows are inactive until a refresh
  // fills them.
  _noSuggestedClansArea->gameObject().SetActive(false);
  _loadingClansSpinner->gameObject().SetActive(false);
}

void FindClansViewModel::Show() {
  ViewModel::Show();
  auto* network = Service<NetworkService>::Get();
  // Show runs each time the tab opens this view, but the subscription must be made once, or every
  // return to online mode would start several refreshes.
  if (!_initiated) {
    if (network) {
      Ref<FindClansViewModel> self(this);
      _onlineChanged = network->OnOnlineModeChanged.Subscribe([self](bool enabled) {
        if (self) self->OnOnlineModeChanged(enabled);
      });
    }
    if (auto* scroller = _clanScroller.Get()) scroller->Init();
    _initiated = true;
  }
  auto* loading = Service<LoadingController>::Get();
  // Requests only when online and not while the game is loading. Without a LoadingController,
  // loading counts as finished.
  if (network && network->InOnlineMode() && !(loading && loading->IsLoading())) RefreshSuggestedClans();
}

// The handler was subscribed without an owner, unlike the button handlers, so its connection is
// ended here.
void FindClansViewModel::OnDestroy() { _onlineChanged.Disconnect(); }

void FindClansViewModel::RefreshSuggestedClans() {
  // The old list is hidden for the length of the request, so rows from the last answer are not
  // shown beside the loading text.
  UiKit::SetActive(_suggestedClansArea.Get(), false);
  UiKit::SetActive(_loadingClansSpinner.Get(), true);
  UiKit::SetActive(_noSuggestedClansArea.Get(), false);
  auto* clans = Service<ClansService>::Get();
  Ref<FindClansViewModel> self(this);
  // Shared by the missing service below and by a failed request, so both end with the loading text
  // off and the notice on.
  auto failed = [self](const ErrorCodes::QuenzoError&) {
    if (!self) return;
    UiKit::SetActive(self->_noSuggestedClansArea.Get(), true);
    UiKit::SetActive(self->_loadingClansSpinner.Get(), false);
  };
  if (!clans) {
    failed(ErrorCodes::QuenzoError());
    return;
  }
  clans->SuggestedClans().GetSuggestedClans(
      [self](const SuggestedClans::Clans& list) {
        if (!self) return;
        UiKit::SetActive(self->_loadingClansSpinner.Get(), false);
        UiKit::SetActive(self->_suggestedClansArea.Get(), true);
        // Fills the rows after their area is on; clans beyond the scroller's row count get no row.
        if (auto* scroller = self->_clanScroller.Get()) scroller->Refresh(list);
      },
      failed);
}

void FindClansViewModel::OnOnlineModeChanged(bool enabled) {
  // Going offline keeps whatever is on screen.
  if (enabled) RefreshSuggestedClans();
}

void FindClansViewModel::OnCreateClanPressed() {
  // The sound plays even if no popup could be had.
  if (auto* popup = EnsureScreenOnTop<ClanCreateViewModel>("ClanCreateViewModel")) popup->Show(PopupLevel{});
  SocialPopupLayout::PlaySound("GenericPopup");
}

void FindClansViewModel::OnRefreshSuggestClansButtonPressed() {
  SocialPopupLayout::PlaySound("GenericWhoosh");
  RefreshSuggestedClans();
}

bool FindClansViewModel::SpinnerShown() const { return UiKit::IsActive(_loadingClansSpinner.Get()); }
bool FindClansViewModel::NoSuggestedClansShown() const { return UiKit::IsActive(_noSuggestedClansArea.Get()); }
bool FindClansViewModel::SuggestedClansShown() const { return UiKit::IsActive(_suggestedClansArea.Get()); }

}  // namespace Quenzo
