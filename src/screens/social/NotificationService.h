#pragma once
// The toasts at the top of the screen: queued social toasts one after another, feedback
// lines after a press (dropped while another toast shows), and the network toast.
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/NetworkService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class ChatMessageNotification;
class FeedbackNotification;
class FriendAcceptedNotification;
class FriendInviteNotification;
class NetworkNotification;
class Notification;
class QuenzoProfile;

namespace Messaging {
class ChatCellViewData;
}

enum class NotificationType { Unknown = 0, FriendAccepted = 1, FriendInvite = 2, ChatMessage = 3 };

struct NotificationQueueItem {
  NotificationType Type = NotificationType::Unknown;
  std::shared_ptr<QuenzoProfile> SenderProfileModel;
  std::string Message;
};

class NotificationService : public engine::Component {
 public:
  static constexpr float cQueuedShowSeconds = 3.0f;
  static constexpr float cExitSeconds = 0.5f;
  static constexpr int cNameCut = 12;
  static constexpr int cMessageCut = 20;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsShowingNotification() const { return _isShowingNotification; }
  void ShowFriendAcceptedNotification(std::shared_ptr<QuenzoProfile> profileModel);
  void ShowFriendInviteNotification(std::shared_ptr<QuenzoProfile> profileModel);
  void ShowChatNotification(std::shared_ptr<QuenzoProfile> profileModel, const std::string& message);
  void QueueNotification(NotificationQueueItem item);
  // At once, past the queue and the busy test.
  void ShowNotification(NotificationQueueItem item);
  void ShowFeedbackNotification(const std::string& notificationText);
  void OnNetworkStatusChange(NetworkService::ConnectionType connectionType);

  size_t QueuedCount() const { return _queue.size(); }
  FeedbackNotification* Feedback() const { return _feedbackNotification.Get(); }
  ChatMessageNotification* ChatToast() const { return _chatNotification.Get(); }
  FriendInviteNotification* InviteToast() const { return _friendInviteNotification.Get(); }
  FriendAcceptedNotification* AcceptedToast() const { return _friendAcceptedNotification.Get(); }
  NetworkNotification* NetworkToast() const { return _networkNotification.Get(); }

  // The first `count` characters and "..." when the text is longer (whole UTF-8 characters).
  static std::string Cut(const std::string& text, int count);

  // The service on the canvas; the social screens' feedback goes through it.
  static void ShowFeedback(const std::string& text);

  // The social toasts the game raises: a friend's chat line (unless that chat is open), a
  // new friend request, and a sent request accepted, as the friends model's refreshes show.
  void OnChatMessage(const Messaging::ChatCellViewData& message);
  void OnFriendsRefreshed();

 private:
  engine::Routine ShowRoutine(NotificationQueueItem item);
  engine::Routine FeedbackRoutine(std::string text);
  engine::Routine NetworkRoutine(NetworkService::ConnectionType connectionType);
  // Follows the messaging service and the friends model once they are there.
  engine::Routine FollowSocialRoutine();

  engine::Ref<ChatMessageNotification> _chatNotification;
  engine::Ref<FriendInviteNotification> _friendInviteNotification;
  engine::Ref<FriendAcceptedNotification> _friendAcceptedNotification;
  engine::Ref<NetworkNotification> _networkNotification;
  engine::Ref<FeedbackNotification> _feedbackNotification;
  bool _isShowingNotification = false;
  std::deque<NotificationQueueItem> _queue;
  engine::Connection _networkChanged, _chatReceived, _friendsRefreshed;
  // Master ids of the requests received and sent at the last refresh; none before the first.
  std::optional<std::set<std::string>> _knownInvites, _knownPending;
};

}  // namespace Quenzo
