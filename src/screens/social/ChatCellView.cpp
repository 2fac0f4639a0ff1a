/*
 * Turns a message record into one visible row. Make creates the three possible parts up front, and
 * SetData hides them all and then hands the record to the one that fits the message type. The
 * parts in turn call back into FindSenderProfile here to learn who wrote the message. That lookup
 * is static and works from the record and the sender id alone, so it needs no row.
 */
#include "screens/social/ChatCellView.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/social/ChatBubbleMessage.h"
#include "screens/social/ChatClanNotification.h"
#include "shell/ui/Widgets.h"
#include "social/ChatCellViewData.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::Messaging::MessageType;

// The parts are laid over the same row, so they start hidden and SetData lets one at a time show.
ChatCellView* ChatCellView::Make(Transform& parent) {
  auto* go = GameObject::Create("ChatCellView", &parent);
  go->AddComponent<RectTransform>();
  auto* cell = go->AddComponent<ChatCellView>();
  cell->_chatBubbleMessageUs = ChatBubbleMessage::Make(go->transform(), "ChatBubbleMessageUs", true);
  cell->_chatBubbleMessageThem = ChatBubbleMessage::Make(go->transform(), "ChatBubbleMessageThem", false);
  cell->_chatClanNotification = ChatClanNotification::Make(go->transform(), "ChatClanNotification");
  cell->_chatBubbleMessageUs->gameObject().SetActive(false);
  cell->_chatBubbleMessageThem->gameObject().SetActive(false);
  cell->_chatClanNotification->gameObject().SetActive(false);
  return cell;
}

void ChatCellView::SetData(const std::shared_ptr<Messaging::ChatCellViewData>& data) {
  // Hiding comes before anything else, so a null record or a type without a view leaves an empty
  // row instead of the previous message. It also makes the chosen part go through OnEnable again
  // when its Init activates it.
  for (Component* part :
       {static_cast<Component*>(_chatBubbleMessageUs.Get()), static_cast<Component*>(_chatBubbleMessageThem.Get()),
        static_cast<Component*>(_chatClanNotification.Get())})
    if (part) part->gameObject().SetActive(false);
  if (!data) return;
  const std::string sender = data->SenderID();
  // The sender id is compared with the local master player id. An empty sender never counts as
  // ours, even while the local id is empty as well.
  const bool ours = !sender.empty() && sender == ClientPlayerInfo::MasterPlayerID();
  switch (data->MessageType) {
    case MessageType::Unknown:
      // Unlike the default case below, this one is logged; both leave the row blank.
      Log::Info("Unknown message type in ChatCellView!");
      return;
    case MessageType::ChatTextMessage:
      if (auto* bubble = ours ? _chatBubbleMessageUs.Get() : _chatBubbleMessageThem.Get()) bubble->Init(data, sender);
      return;
    case MessageType::JoinClan:
      if (auto* notice = _chatClanNotification.Get()) notice->Init(ChatClanNotificationType::Join, data, sender);
      return;
    case MessageType::LeaveClan:
      if (auto* notice = _chatClanNotification.Get()) notice->Init(ChatClanNotificationType::Leave, data, sender);
      return;
    case MessageType::ClanCreated:
      if (auto* notice = _chatClanNotification.Get()) notice->Init(ChatClanNotificationType::Created, data, sender);
      return;
    default:
      // Emotes and kinds of later builds keep their row's room and show nothing.
      return;
  }
}

// At most one part is active after SetData, so the order of the checks does not matter. The result
// is "" for a null record or a type that shows nothing.
std::string ChatCellView::Shown() const {
  if (UiKit::IsActive(_chatBubbleMessageUs.Get())) return "us";
  if (UiKit::IsActive(_chatBubbleMessageThem.Get())) return "them";
  if (UiKit::IsActive(_chatClanNotification.Get())) return "clan";
  return "";
}

// The local player's profile is handed over before this function returns, so a caller must have
// its own state ready before calling. For others a title player id is needed, since the profile
// cache is asked by that and not by the master id in `senderID`.
void ChatCellView::FindSenderProfile(const Messaging::ChatCellViewData& data, const std::string& senderID,
                                     const std::function<void(const std::shared_ptr<QuenzoProfile>&)>& onProfile) {
  auto* profiles = Service<ProfileService>::Get();
  if (!profiles || !onProfile) return;
  if (senderID == ClientPlayerInfo::MasterPlayerID()) {
    auto* info = profiles->ClientPlayerInfo();
    if (info && info->QuenzoProfile()) onProfile(info->QuenzoProfile());
    // Returns even when the own profile is not loaded yet: the local player is never looked up in
    // the cache.
    return;
  }
  std::string titleID = data.PublisherEntity;
  // Only when the record names no title id is the friends map searched, where the key is the
  // master id. A sender who is neither named nor a friend leaves the id empty, and `onProfile` is
  // not called.
  if (titleID.empty())
    if (auto* friends = profiles->ClientPlayerFriends())
      if (auto it = friends->Friends().find(senderID); it != friends->Friends().end() && it->second)
        titleID = it->second->TitlePlayerID();
  auto* cache = profiles->ProfileCache();
  if (!cache || titleID.empty()) return;
  cache->GetPlayerFromCache(titleID, onProfile, nullptr);
}

}  // namespace Quenzo
