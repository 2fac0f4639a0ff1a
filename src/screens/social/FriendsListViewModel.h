#pragma once
// The Friends tab's list: the player's own bar, the count line, then the received requests
// and the friends; pressing a friend opens the chat with that friend. Without a friends
// model (offline) the list is empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class QuenzoProfile;

class FriendsListViewModel : public ViewModel {
 public:
  using OpenChat = std::function<void(const std::shared_ptr<QuenzoProfile>&)>;
  static constexpr int cMaxRows = 8;

  struct Row {
    enum class Kind { Header, Player } kind;
    std::string text;
    std::shared_ptr<QuenzoProfile> profile;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(OpenChat openChat);
  void OnRefreshFriends();

  const std::vector<Row>& Rows() const { return _rows; }
  const std::string& CountText() const { return _friendsOnlineText->text; }

 private:
  void Subscribe();
  engine::Ref<engine::Text> _ownName, _friendsOnlineText;
  std::vector<engine::Ref<engine::Button>> _rowButtons;
  std::vector<Row> _rows;
  OpenChat _openChat;
  engine::Connection _refreshed;
};

}  // namespace Quenzo
