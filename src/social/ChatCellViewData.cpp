/*
 * Turns a message's key and value payload into what a chat cell shows: its type, trimmed text and
 * height. ExtractTypeAndMessage has to run before those are read; without a payload it changes
 * nothing, so CanDisplay is not set. SenderID reads the payload anew on each call.
 */
#include "social/ChatCellViewData.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Quenzo::Messaging {

using ClientServerShared::Messaging::SharedMessagingUtils;
using Type = ClientServerShared::Messaging::MessageType;

namespace {
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r\n\v\f");
  return s.substr(first, last - first + 1);
}
}  // namespace

void ChatCellViewData::ExtractTypeAndMessage() {
  if (!Payload) return;
  if (auto it = Payload->find(SharedMessagingUtils::PN_PAYLOAD_TYPE_KEY); it != Payload->end()) {
    int value = 0;
    const std::string& text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole string must be a number: "3" is taken, "3x" is logged and leaves MessageType as it
    // was.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty())
      MessageType = static_cast<Type>(value);
    else
      engine::Log::Warning("Non int found as message type! String = " + text);
  }
  if (auto it = Payload->find(SharedMessagingUtils::cMessageKey); it != Payload->end())
    Message = Trim(SharedMessagingUtils::DecodeMessage(it->second));
  // Comes after the parsing because the height follows from the type; types without a height of
  // their own get 0.
  CellHeight = static_cast<float>(GetCellHeight(static_cast<int>(MessageType)));
  CanDisplay = true;
}

int ChatCellViewData::GetCellHeight(int type) {
  switch (static_cast<Type>(type)) {
    case Type::ChatTextMessage:
      return 130;
    case Type::Emoji:
    case Type::JoinClan:
    case Type::LeaveClan:
    case Type::ClanCreated:
      return 100;
    default:
      return 0;
  }
}

std::string ChatCellViewData::SenderID() const {
  if (!Payload) return "";
  auto it = Payload->find(SharedMessagingUtils::PN_PAYLOAD_PLAYER_ID_KEY);
  return it == Payload->end() ? "" : it->second;
}

}  // namespace Quenzo::Messaging
