/*
 * Switches the clans tab between two child views, the clan search and the clan chat. Awake creates
 * both switched off. Show picks one from the player's own profile, fetching the clan through the
 * cache before its chat can open. Other screens reach the tab through Find and call the two Open
 * methods after a join or a leave.
 */
#include "screens/social/ClansTabViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClanChatViewModel.h"
#include "screens/social/FindClansViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "screens/social/SocialViewModel.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

ClansTabViewModel* ClansTabViewModel::Find() {
  // Null while there is no social screen, so callers check the result before using it.
  auto* social = FindScreen<SocialViewModel>();
  return social ? social->ClansTab() : nullptr;
}

void ClansTabViewModel::Awake() {
  auto* find = UiKit::Fill(transform(), "FindClansViewModel");
  _findClans = find->gameObject().AddComponent<FindClansViewModel>();
  find->gameObject().SetActive(false);
  auto* chat = UiKit::Fill(transform(), "ClanChatViewModel");
  _clanChat = chat->gameObject().AddComponent<ClanChatViewModel>();
  chat->gameObject().SetActive(false);
}

void ClansTabViewModel::Show() {
  ViewModel::Show();
  _initiated = true;
  auto* network = Service<NetworkService>::Get();
  // Offline, neither view is opened or closed here.
  if (!network || !network->InOnlineMode()) return;
  auto* clans = Service<ClansService>::Get();
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  const auto own = info ? info->QuenzoProfile() : nullptr;
  // A missing service or profile is treated like having no clan: the search opens.
  if (!clans || !own || !own->InClan()) {
    OpenFindClans();
    return;
  }
  Ref<ClansTabViewModel> self(this);
  clans->ClanCache().GetClanFromCache(
      own->ClanID(),
      [self](const std::shared_ptr<QuenzoClan>& clan) {
        // The cache answers through a callback, so the tab may be gone by then; self guards
        // against that.
        if (self) self->OpenClanChat(clan);
      },
      [](const ErrorCodes::QuenzoError&) {
        SocialPopupLayout::ShowError("Error", "There is an issue getting Clan information at this time.");
      });
}

void ClansTabViewModel::OpenFindClans() {
  // The other view goes off first, as both fill the same area.
  UiKit::SetActive(_clanChat.Get(), false);
  if (auto* find = _findClans.Get()) find->Show();
}

void ClansTabViewModel::OpenClanChat(const std::shared_ptr<QuenzoClan>& clan) {
  UiKit::SetActive(_findClans.Get(), false);
  if (auto* chat = _clanChat.Get()) chat->Show(clan, this);
}

}  // namespace Quenzo
