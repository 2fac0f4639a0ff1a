/*
 * Builds and reads what travels over chat: Base64 message text, channel names and time tokens.
 * Encoding takes the text's bytes three at a time; decoding runs a strict Base64 pass and then a
 * UTF-8 repair pass, and falls back to the input if the first one throws. The functions keep no
 * state.
 */
#include "social/SharedMessagingUtils.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "data/TimeService.h"

namespace Quenzo::ClientServerShared::Messaging {

namespace {

constexpr char cAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for a character outside the alphabet. The padding sign is one of those, so the caller
// has to handle it first.
int Sextet(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return -1;
}

// Strict standard Base64 with padding; throws on anything else.
std::string Base64Decode(const std::string& text) {
  // An empty text passes this check and decodes to an empty string.
  if (text.size() % 4 != 0) throw std::invalid_argument("not Base64");
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    std::array<int, 4> v{};
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char ch = text[i + k];
      if (ch == '=') {
        // Padding only at the very end, at most two.
        if (i + 4 != text.size() || k < 2) throw std::invalid_argument("not Base64");
        ++pad;
        v[k] = 0;
        continue;
      }
      // Once padding has begun no data character may follow it within the group.
      if (pad > 0) throw std::invalid_argument("not Base64");
      v[k] = Sextet(ch);
      if (v[k] < 0) throw std::invalid_argument("not Base64");
    }
    // Four 6-bit values make 24 bits, and each padding sign drops one byte from the end: "TWE="
    // gives 0x4D6100 and, with one pad, the two bytes "Ma".
    const uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out += static_cast<char>((n >> 16) & 0xff);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(n & 0xff);
  }
  return out;
}

// Valid UTF-8 kept, each bad sequence replaced by U+FFFD.
std::string SanitiseUtf8(const std::string& bytes) {
  static const std::string cReplacement = "\xEF\xBF\xBD";
  std::string out;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    size_t len = 0;
    // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    uint32_t min = 0;
    if (b < 0x80) {
      out += bytes[i++];
      continue;
    }
    if ((b & 0xE0) == 0xC0) {
      len = 2;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      min = 0x10000;
    }
    bool ok = len > 0 && i + len <= bytes.size();
    // Keeps only the payload bits of the lead byte, for example 0x1F for a length of 2.
    uint32_t cp = len ? (b & (0xFF >> (len + 1))) : 0;
    for (size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.append(bytes, i, len);
      i += len;
    } else {
      out += cReplacement;
      // Moves on by one byte, not by len, so a good character after a cut sequence survives: E2 82
      // 41 gives two replacements and then "A".
      ++i;
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> SharedMessagingUtils::GenerateBaseMessage(int type,
                                                                             const std::string& masterPlayerID) {
  return {{PN_PAYLOAD_TYPE_KEY, std::to_string(type)}, {PN_PAYLOAD_PLAYER_ID_KEY, masterPlayerID}};
}

std::string SharedMessagingUtils::EncodeMessage(const std::string& text) {
  std::string out;
  size_t i = 0;
  for (; i + 2 < text.size(); i += 3) {
    const uint32_t n = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                       static_cast<unsigned char>(text[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += cAlphabet[(n >> shift) & 63];
  }
  // Zero, one or two bytes are left over. One byte gives two characters and two pads: "M" becomes
  // "TQ==".
  const size_t rest = text.size() - i;
  if (rest > 0) {
    uint32_t n = static_cast<unsigned char>(text[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(text[i + 1]) << 8;
    out += cAlphabet[(n >> 18) & 63];
    out += cAlphabet[(n >> 12) & 63];
    out += rest == 2 ? cAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string SharedMessagingUtils::DecodeMessage(const std::string& text) {
  try {
    return SanitiseUtf8(Base64Decode(text));
  } catch (const std::exception&) {
    return text;
  }
}

std::string SharedMessagingUtils::GetFriendChannelID(const std::string& ourID, const std::string& friendPlayerID) {
  std::array<std::string, 2> ids{ourID, friendPlayerID};
  std::sort(ids.begin(), ids.end());
  // SocialService recognises friend messages by this prefix, so change both together.
  return "friend-" + ids[0] + "-" + ids[1];
}

std::string SharedMessagingUtils::GetPersonalChannelID(const std::string& playerID) { return "player-" + playerID; }

std::string SharedMessagingUtils::GetClanChannelID(const std::string& clanID) { return "clanchat-" + clanID; }

int64_t SharedMessagingUtils::CurrentTimeToken() {
  const auto since = TimeService::TimeNow().time_since_epoch();
  // Two calls within the same second give the same token.
  return std::chrono::duration_cast<std::chrono::seconds>(since).count() * cTicksPerSecond;
}

// The division drops any part of a second: 15,000,000 ticks become 1 second.
DateTime SharedMessagingUtils::TimetokenToDatetime(int64_t token) {
  return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(token / cTicksPerSecond)));
}

}  // namespace Quenzo::ClientServerShared::Messaging
