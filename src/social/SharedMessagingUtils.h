#pragma once
// What the game puts on the chat channels and reads back: the envelope, the channel
// names and the time tokens.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/DateTimeUtils.h"

namespace Quenzo::ClientServerShared::Messaging {

enum class MessageType { Unknown = 0, ChatTextMessage = 1, Emoji = 2, JoinClan = 3, LeaveClan = 4, ClanCreated = 5 };

class SharedMessagingUtils {
 public:
  static constexpr const char* PN_PAYLOAD_TYPE_KEY = "messagetype";
  static constexpr const char* PN_PAYLOAD_PLAYER_ID_KEY = "playerid";
  static constexpr const char* cMessageKey = "msg";
  static constexpr int MAX_TEXT_MESSAGE_LENGTH = 200;
  static constexpr int64_t cTicksPerSecond = 10'000'000;

  static std::map<std::string, std::string> GenerateBaseMessage(int type, const std::string& masterPlayerID);
  static std::string EncodeMessage(const std::string& text);
  // The text decoded from Base64 as UTF-8 (bad sequences become U+FFFD); a text that is
  // not Base64 comes back unchanged.
  static std::string DecodeMessage(const std::string& text);
  // Both players get the same id whichever side asks: the ids in ordinal order, so no
  // locale can order them differently on the two devices.
  static std::string GetFriendChannelID(const std::string& ourID, const std::string& friendPlayerID);
  static std::string GetPersonalChannelID(const std::string& playerID);
  static std::string GetClanChannelID(const std::string& clanID);
  // Now as whole unix seconds in 100 ns units.
  static int64_t CurrentTimeToken();
  // The token's whole seconds on the UTC time line (shown in local time by the screens).
  static DateTime TimetokenToDatetime(int64_t token);
};

}  // namespace Quenzo::ClientServerShared::Messaging
