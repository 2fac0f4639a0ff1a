/*
 * Owns the local player's friends model and ties it to the profile, chat and network services.
 * Awake registers the service and makes the model, Start attaches it and subscribes, and OnDestroy
 * undoes both. Going online runs RefreshOnline, which starts the profile upload, the read-only
 * data, chat, mail, clan and friends requests; going offline disconnects chat.
 */
#include "social/SocialService.h"

#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "social/ClansService.h"
#include "social/ClientPlayerFriends.h"
#include "social/MailService.h"
#include "social/MessagingService.h"
#include "social/SeenService.h"

namespace Quenzo {

using engine::Log;

void SocialService::Awake() {
  Service<SocialService>::Register(this, true);
  // Shared ownership lets the request callbacks hold weak pointers to the model.
  _friends = std::make_shared<ClientPlayerFriends>();
}

void SocialService::Start() {
  auto* profiles = Service<ProfileService>::Get();
  // Leaving here also skips both subscriptions, so no change of online mode will trigger a
  // refresh.
  if (!profiles) {
    Log::Error("[SocialService] No profile service: the friends model stays unattached");
    return;
  }
  _friends->Init(profiles);
  profiles->SetClientPlayerFriends(_friends);
  if (auto* messaging = Service<Messaging::MessagingService>::Get())
    _messageReceived = messaging->OnMessageReceived.Subscribe([](const Messaging::ChatCellViewData& message) {
      // A friend's message not read yet; our own come back on the channel too.
      if (message.Channel.rfind("friend-", 0) != 0 || message.SenderID() == ClientPlayerInfo::MasterPlayerID()) return;
      // Only the badge count is told here.
      if (auto* seen = Service<SeenService>::Get()) seen->NewFriendChatMessage(message.Channel);
    });
  if (auto* network = Service<NetworkService>::Get()) {
    _onlineChanged = network->OnOnlineModeChanged.Subscribe([this](bool online) {
      if (online) {
        RefreshOnline();
      } else if (auto* messaging = Service<Messaging::MessagingService>::Get()) {
        messaging->Disconnect();
      }
    });
    // A network that is already online gets its refresh now instead of waiting for the next
    // change.
    if (network->InOnlineMode()) RefreshOnline();
  }
}

void SocialService::OnDestroy() {
  // The online handler captures this, so its connection must be cut before the component goes
  // away.
  _onlineChanged.Disconnect();
  _messageReceived.Disconnect();
  // The profile's pointer is cleared only if it still names our model; one set by somebody else
  // stays.
  if (auto* profiles = Service<ProfileService>::Get(); profiles && profiles->ClientPlayerFriends() == _friends.get())
    profiles->SetClientPlayerFriends(nullptr);
  Service<SocialService>::Unregister(this);
}

// The steps are not chained: each request handles its own failure, and a failed one does not hold
// back the others.
void SocialService::RefreshOnline() {
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  // Others read our name and equipped character from the entity objects.
  if (auto* entity = info ? info->ClientEntityData() : nullptr; entity && entity->ProfileData()) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    objects.push_back({{"ObjectName", "data"}, {"DataObject", entity->ProfileData()->ToJson()}});
    platform::backend::BackendClient::Post(
        "/Profile/SetObjects", {{"Objects", objects}}, true, nullptr, [](const platform::backend::BackendError& e) {
          Log::Warning("[SocialService] Profile objects not sent: " + e.GenerateErrorReport());
        });
  }
  // The reply may come after the model is gone; the weak pointer then fails to lock and the data
  // is dropped.
  std::weak_ptr<ClientPlayerFriends> friends = _friends;
  platform::backend::BackendClient::Post(
      "/Client/GetUserReadOnlyData", nlohmann::ordered_json::object(), false,
      [friends](const nlohmann::ordered_json& data) {
        auto model = friends.lock();
        if (!model) return;
        // A reply without "Data" still reaches the model, as an empty map.
        const auto map = platform::backend::ToUserDataMap(data.value("Data", nlohmann::ordered_json::object()));
        model->ProcessReadOnlyData(&map);
      },
      [](const platform::backend::BackendError& e) { Log::Warning("[SocialService] " + e.GenerateErrorReport()); });
  if (auto* messaging = Service<Messaging::MessagingService>::Get()) messaging->ConnectToPubnub();
  if (auto* mail = Service<MailService>::Get()) mail->StartRoutine(mail->FetchTitleNewsRoutine());
  if (auto* clans = Service<ClansService>::Get()) clans->FindLocalPlayerClan();
  std::weak_ptr<ClientPlayerFriends> model = _friends;
  // The invite badge is recounted in the success callback, when the refreshed list is in; a
  // failure is only logged.
  _friends->Refresh(
      false,
      [model] {
        if (auto* seen = Service<SeenService>::Get()) seen->RefreshSeenFriendInvites();
        if (auto m = model.lock())
          Log::Info("[SocialService] Friends refreshed: " + std::to_string(m->TotalFriends()) + " friends, " +
                    std::to_string(m->UnconfirmedFriendCount()) + " requests, " +
                    std::to_string(m->PendingFriendCount()) + " sent");
      },
      [](PlayFabErrorCode code) { Log::Error("[SocialService] Friends refresh failed: " + ToString(code)); });
}

}  // namespace Quenzo
