#pragma once
// The Clans tab of the social screen: the suggested clans without a clan, the clan's chat
// within one.
#include <memory>

#include "engine/core/Object.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ClanChatViewModel;
class FindClansViewModel;
class QuenzoClan;

class ClansTabViewModel : public ViewModel {
 public:
  // The tab of the social screen.
  static ClansTabViewModel* Find();

  void Awake() override;
  void Show() override;
  void OpenFindClans();
  void OpenClanChat(const std::shared_ptr<QuenzoClan>& clan);

  FindClansViewModel* FindClans() const { return _findClans.Get(); }
  ClanChatViewModel* ClanChat() const { return _clanChat.Get(); }

 private:
  engine::Ref<FindClansViewModel> _findClans;
  engine::Ref<ClanChatViewModel> _clanChat;
  bool _initiated = false;
};

}  // namespace Quenzo
