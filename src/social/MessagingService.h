#pragma once
// Chat over the service's channels: the player's own channel, one per friend and the
// clan's. Messages after the last time token seen are fetched by a poll the service holds
// open until news comes, asked on a thread of its own, and handed out on the main loop, one
// at a time, never from inside a backend call.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/QuenzoError.h"
#include "social/ChatCellViewData.h"

namespace platform::backend {
class BackendPoller;
}

namespace Quenzo::Messaging {

class MessagingService : public engine::Component {
 public:
  // The least time between two asks for news, in real seconds: a headless game steps its
  // frames faster than real time, and the service limits each player's requests a second.
  static constexpr float cPollSeconds = 0.1f;
  // How long the service may hold a poll open waiting for news, in milliseconds.
  static constexpr int cHoldMilliseconds = 5000;

  MessagingService();
  ~MessagingService() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Out of focus the poll ends, and the next Update after focus returns asks again.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Starts listening once the player is signed in; the first answer sets the token.
  void ConnectToPubnub();
  // The channel list follows the friends and the clan.
  void RefreshChannels();
  void SubscribeToChannels();
  void Disconnect();

  // Sends one envelope; `onSuccess` gets the service's time token of the message.
  void Publish(const std::string& channel, const std::map<std::string, std::string>& payload,
               const std::function<void(int64_t)>& onSuccess,
               const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure);
  // The last `count` messages of one channel, oldest first.
  void History(const std::string& channel, int count,
               const std::function<void(const std::vector<ChatCellViewData>&)>& onMessages);
  // Asks for news now, unless a poll is already out; its answer is handed out by a later
  // Update.
  void Poll();

  bool Connected() const { return _connected; }
  const std::set<std::string>& Channels() const { return _channels; }
  int64_t LastTimetoken() const { return _timetoken; }

  // How many times the channels were asked for news.
  int PollsSent() const { return _pollsSent; }
  // A poll is out (held by the service, or its answer not yet handed out).
  bool Polling() const;

  // Each received message, in time-token order.
  engine::Event<const ChatCellViewData&> OnMessageReceived;

 private:
  void OnPollAnswered(const nlohmann::ordered_json& data);
  void DeliverReceived();

  std::unique_ptr<platform::backend::BackendPoller> _poller;
  // Taken from the poll's answer, handed out once the answer is settled.
  std::vector<ChatCellViewData> _received;
  bool _connected = false;
  bool _paused = false;
  bool _delivering = false;
  int _pollsSent = 0;
  // Real time of the last poll; below zero until the first.
  float _lastPollRealtime = -1;
  int64_t _timetoken = 0;
  std::set<std::string> _channels;
};

}  // namespace Quenzo::Messaging
