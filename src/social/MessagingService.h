#pragma once
// Chat over the service's channels: the player's own channel, one per friend and the
// clan's. Messages are fetched after the last time token seen and handed out on the main
// loop, one at a time, never from inside a backend call.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/QuenzoError.h"
#include "social/ChatCellViewData.h"

namespace Quenzo::Messaging {

class MessagingService : public engine::Component {
 public:
  // How often the channels are asked for news, in real seconds: a headless game steps its
  // frames faster than real time, and the service limits each player's requests a second.
  static constexpr float cPollSeconds = 0.1f;

  ~MessagingService() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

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
  // Asks for news now (the poll's own step; tests and the load bench call it directly).
  void Poll();

  bool Connected() const { return _connected; }
  const std::set<std::string>& Channels() const { return _channels; }
  int64_t LastTimetoken() const { return _timetoken; }

  // How many times the channels were asked for news.
  int PollsSent() const { return _pollsSent; }

  // Each received message, in time-token order.
  engine::Event<const ChatCellViewData&> OnMessageReceived;

 private:
  bool _connected = false;
  bool _delivering = false;
  int _pollsSent = 0;
  // Real time of the last poll; below zero until the first.
  float _lastPollRealtime = -1;
  int64_t _timetoken = 0;
  std::set<std::string> _channels;
};

}  // namespace Quenzo::Messaging
