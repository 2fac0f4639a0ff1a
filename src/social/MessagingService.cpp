/*
 * Keeps the set of chat channels and the last time token, and runs the loop that asks for newer
 * messages. ConnectToPubnub fetches the starting token; from then on Update takes in a finished
 * poll's answer, hands its messages to OnMessageReceived and sends the next poll. An answer moves
 * the token forward, and the next poll sends that token so that it asks only for what came later.
 * Connection, pause, an empty channel set and a poll already out are the conditions that hold
 * polling back.
 */
#include "social/MessagingService.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendPoller.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo::Messaging {

using ClientServerShared::Messaging::SharedMessagingUtils;
using engine::Log;
using platform::backend::BackendClient;

namespace {

// Reads a time token sent either as text or as an integer. Text that starts with no number or does
// not fit 64 bits gives 0, as does a missing or fractional value, so callers treat 0 as "no
// token".
int64_t TokenOf(const nlohmann::ordered_json& j) {
  if (j.is_string()) {
    try {
      return std::stoll(j.get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return j.is_number_integer() ? j.get<int64_t>() : 0;
}

ChatCellViewData FromWire(const nlohmann::ordered_json& m) {
  ChatCellViewData data;
  data.Channel = m.value("Channel", std::string());
  data.Publisher = m.value("Publisher", std::string());
  if (const auto entity = m.find("PublisherEntity"); entity != m.end() && entity->is_string())
    data.PublisherEntity = entity->get<std::string>();
  data.Timetoken = TokenOf(m.value("Timetoken", nlohmann::ordered_json()));
  // The conditional makes a temporary copy, and binding it to this const reference keeps it alive
  // until the function ends.
  const auto& payload = m.contains("Message") ? m["Message"] : nlohmann::ordered_json();
  if (payload.is_object()) {
    // Payload stays unset when the message is absent or not an object. Otherwise strings are taken
    // as they are and other values as their JSON text, so the number 5 becomes "5" and a nested
    // object its whole dump.
    data.Payload.emplace();
    // Every value is read through its text form.
    for (const auto& [key, value] : payload.items())
      (*data.Payload)[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  data.ExtractTypeAndMessage();
  return data;
}

}  // namespace

MessagingService::MessagingService() : _poller(std::make_unique<platform::backend::BackendPoller>()) {}

void MessagingService::Awake() { Service<MessagingService>::Register(this, true); }

void MessagingService::OnDestroy() {
  _poller->Stop();
  Service<MessagingService>::Unregister(this, true);
}

// A world torn down without destroying its objects one by one leaves no stale service; the
// poller's thread ends with it.
MessagingService::~MessagingService() { Service<MessagingService>::Unregister(this); }

// The connection, the channels and the token are left alone, so after the pause Update can go on
// asking from the same point.
void MessagingService::OnApplicationPause(bool paused) {
  _paused = paused;
  if (paused) _poller->Stop();
}

void MessagingService::OnApplicationQuit() { _poller->Stop(); }

bool MessagingService::Polling() const { return _poller->Busy(); }

void MessagingService::ConnectToPubnub() {
  if (!BackendClient::IsClientLoggedIn()) {
    Log::Info("[MessagingService] Not signed in: chat stays off");
    return;
  }
  // A fresh subscription starts at the service's present moment.
  BackendClient::Post(
      "/Chat/Subscribe",
      nlohmann::ordered_json{{"Channels", {SharedMessagingUtils::GetPersonalChannelID(BackendClient::PlayerId())}},
                             {"Timetoken", "0"}},
      false,
      [this](const nlohmann::ordered_json& data) {
        // This sets the token outright, even to a lower value, whereas a poll's answer may only
        // raise it. _connected turns true only here, so after a failed first request Update sends
        // no polls.
        _timetoken = TokenOf(data.value("Timetoken", nlohmann::ordered_json()));
        _connected = true;
        Log::Info("[MessagingService] Connected at time token " + std::to_string(_timetoken));
      },
      [](const platform::backend::BackendError& e) {
        Log::Warning("[MessagingService] Cannot connect: " + e.GenerateErrorReport());
      });
  RefreshChannels();
}

// The outstanding poll is cancelled first, then messages not yet handed out are dropped. The token
// stays, but the next successful connect overwrites it.
void MessagingService::Disconnect() {
  _poller->Cancel();
  _received.clear();
  _connected = false;
  _channels.clear();
}

// Builds the wanted set from scratch and compares it with the current one, so a removed friend or
// a left clan drops out without separate bookkeeping. An unchanged set leaves the running poll
// alone.
void MessagingService::RefreshChannels() {
  std::set<std::string> channels;
  const std::string& me = ClientPlayerInfo::MasterPlayerID();
  if (!BackendClient::PlayerId().empty()) channels.insert(SharedMessagingUtils::GetPersonalChannelID(me));
  auto* profiles = Service<ProfileService>::Get();
  if (auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr)
    for (const auto& [id, profile] : friends->Friends())
      channels.insert(SharedMessagingUtils::GetFriendChannelID(me, id));
  if (auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr)
    if (const auto& own = info->QuenzoProfile(); own && own->InClan() && !own->ClanID().empty())
      channels.insert(SharedMessagingUtils::GetClanChannelID(own->ClanID()));
  // A poll held for the old list would not hear a new channel: it is asked again.
  if (channels != _channels) _poller->Cancel();
  _channels = std::move(channels);
  SubscribeToChannels();
}

// Nothing is sent from here; the channel list travels with each poll.
void MessagingService::SubscribeToChannels() {
  Log::Info("[MessagingService] Listening on " + std::to_string(_channels.size()) + " channels");
}

// The order matters: a finished answer is taken in first, its messages are handed out in the same
// frame, and only then may a new poll go out, carrying the token that answer advanced.
void MessagingService::Update() {
  _poller->Deliver();
  DeliverReceived();
  if (_paused || !_connected || _channels.empty() || _poller->Busy()) return;
  const float now = engine::Time::realtimeSinceStartup();
  // The negative starting value lets the first poll go without waiting. After a poll at 12.00 s, a
  // frame at 12.05 s returns here and one at 12.20 s goes on.
  if (_lastPollRealtime >= 0 && now - _lastPollRealtime < cPollSeconds) return;
  Poll();
}

void MessagingService::Poll() {
  // The checks of Update are repeated because Poll is also called from outside. _delivering is
  // added: a call made from a message handler returns without asking, and a later Update polls
  // instead. An outside call is not held to cPollSeconds, but it does restart that wait.
  if (_delivering || _paused || !_connected || _channels.empty() || _poller->Busy()) return;
  nlohmann::ordered_json channels = nlohmann::ordered_json::array();
  for (const auto& c : _channels) channels.push_back(c);
  ++_pollsSent;
  _lastPollRealtime = engine::Time::realtimeSinceStartup();
  _poller->Ask(
      "/Chat/Subscribe",
      nlohmann::ordered_json{
          {"Channels", channels}, {"Timetoken", std::to_string(_timetoken)}, {"Wait", cHoldMilliseconds}},
      std::chrono::milliseconds(cHoldMilliseconds),
      [this](const nlohmann::ordered_json& data) { OnPollAnswered(data); },
      [](const platform::backend::BackendError& e) { Log::Warning("[MessagingService] " + e.GenerateErrorReport()); });
}

void MessagingService::OnPollAnswered(const nlohmann::ordered_json& data) {
  for (const auto& m : data.value("Messages", nlohmann::ordered_json::array())) _received.push_back(FromWire(m));
  // The maximum keeps the token from going back, which would fetch old messages again. With 500
  // held, an answer without a token reads as 0 and leaves 500.
  _timetoken = std::max(_timetoken, TokenOf(data.value("Timetoken", nlohmann::ordered_json())));
  for (const auto& gone : data.value("Refused", nlohmann::ordered_json::array()))
    if (gone.is_string()) {
      Log::Info("[MessagingService] No longer listening on " + gone.get<std::string>());
      // The next poll no longer names a refused channel. RefreshChannels builds the set anew, so
      // it can bring the channel back. If the set runs empty, polling rests until then.
      _channels.erase(gone.get<std::string>());
    }
  if (!_received.empty())
    Log::Info("[MessagingService] Received " + std::to_string(_received.size()) + " messages up to time token " +
              std::to_string(_timetoken));
}

// Handed out only after the answer is settled, so a handler may publish or poll freely.
void MessagingService::DeliverReceived() {
  if (_received.empty()) return;
  // The loop runs over a local list, so a handler may call Disconnect, which clears _received,
  // without disturbing it. The rest of this batch is still handed out in that case.
  const std::vector<ChatCellViewData> received = std::move(_received);
  _received.clear();
  _delivering = true;
  for (const auto& message : received) OnMessageReceived.Invoke(message);
  _delivering = false;
}

void MessagingService::Publish(const std::string& channel, const std::map<std::string, std::string>& payload,
                               const std::function<void(int64_t)>& onSuccess,
                               const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure) {
  nlohmann::ordered_json message = nlohmann::ordered_json::object();
  for (const auto& [key, value] : payload) message[key] = value;
  BackendClient::Post(
      "/Chat/Publish", nlohmann::ordered_json{{"Channel", channel}, {"Message", message}}, true,
      [onSuccess](const nlohmann::ordered_json& data) {
        // A reply without a readable time token still counts as sent, and the caller then gets 0.
        if (onSuccess) onSuccess(TokenOf(data.value("Timetoken", nlohmann::ordered_json())));
      },
      [onFailure](const platform::backend::BackendError& e) {
        Log::Error("[MessagingService] Message not sent: " + e.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(e));
      });
}

// The handler fills a local list by reference, which relies on Post having run its handlers by the
// time it returns. A failed request is only logged and the callback still runs, so an empty list
// can mean either no messages or no answer.
void MessagingService::History(const std::string& channel, int count,
                               const std::function<void(const std::vector<ChatCellViewData>&)>& onMessages) {
  std::vector<ChatCellViewData> list;
  BackendClient::Post(
      "/Chat/History", nlohmann::ordered_json{{"Channel", channel}, {"Count", count}}, false,
      [&list](const nlohmann::ordered_json& data) {
        for (const auto& m : data.value("Messages", nlohmann::ordered_json::array())) list.push_back(FromWire(m));
      },
      [](const platform::backend::BackendError& e) {
        Log::Warning("[MessagingService] No history: " + e.GenerateErrorReport());
      });
  if (onMessages) onMessages(list);
}

}  // namespace Quenzo::Messaging
