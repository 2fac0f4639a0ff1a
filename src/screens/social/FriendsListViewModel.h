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

class NotificationBadge;
class ProfileButtonWidget;
class QuenzoProfile;

class FriendsListViewModel : public ViewModel {
 public:
  using OpenChat = std::function<void(const std::shared_ptr<QuenzoProfile>&)>;
  static constexpr int cMaxRows = 8;

  struct Row {
    enum class Kind { Header, Player } kind;
    std::string text;
    std::shared_ptr<QuenzoProfile> profile;
    int seenType = 0;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(OpenChat openChat);
  void OnRefreshFriends();
  void OnInviteFriendsPressed();
  void OnClanInvitePressed();

  const std::vector<Row>& Rows() const { return _rows; }
  const std::string& CountText() const { return _friendsOnlineText->text; }
  ProfileButtonWidget* OwnProfileBar() const { return _profileButton.Get(); }
  // The bar of a player row, or the header's badge of a header row; null past the rows.
  ProfileButtonWidget* RowBar(size_t row) const;
  NotificationBadge* RowBadge(size_t row) const;

 private:
  void Subscribe();
  engine::Ref<ProfileButtonWidget> _profileButton;
  engine::Ref<engine::Text> _friendsOnlineText;
  // Each row is either a header (its text and badge) or a player's bar.
  std::vector<engine::Ref<engine::Text>> _headerRows;
  std::vector<engine::Ref<NotificationBadge>> _headerBadges;
  std::vector<engine::Ref<ProfileButtonWidget>> _playerRows;
  std::vector<Row> _rows;
  OpenChat _openChat;
  engine::Connection _refreshed;
};

}  // namespace Quenzo
