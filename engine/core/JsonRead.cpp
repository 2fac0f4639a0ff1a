/*
 * Guards the edges where JSON text enters and leaves the program. Incoming text is scanned for
 * nesting first and goes to the library's parser only when shallow enough, with failures turned
 * into an error string. Outgoing strings are escaped in runs through a byte table, and the slower
 * library writer takes over only when the UTF-8 check fails. Nothing is shared between calls but
 * that constant table.
 */
#include "engine/core/JsonRead.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

int JsonNestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside strings are text, not nesting, and an escaped quote does not end the string:
    // ["[\"["] has depth 1.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        // Held at zero so stray closers in malformed text cannot hide later openers: ]][[ still
        // counts 2.
        depth = std::max(0, depth - 1);
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& error, int maxDepth) {
  if (int depth = JsonNestingDepth(text); depth > maxDepth) {
    error = "nested " + std::to_string(depth) + " levels deep, more than the " + std::to_string(maxDepth) + " allowed";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Parse errors and numbers beyond double range alike.
    error = e.what();
    return std::nullopt;
  }
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    // Plain ASCII, eight bytes at a time: save texts are nearly all of it.
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      // The mask holds the top bit of each of the eight bytes, so a nonzero result means at least
      // one is not ASCII. The word is then checked byte by byte from its start.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= n) break;
    auto c = static_cast<unsigned char>(text[i]);
    int extra;
    unsigned min;
    unsigned cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
      return false;
    }
    // The sequence takes extra + 1 bytes, so a three-byte lead with only two bytes left is refused
    // before any read past the end.
    if (n - i <= static_cast<size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // past 0x10FFFF are not valid code points either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

namespace {
// Per byte: 0 copied as it is, 1 escaped, 2 copied but not ASCII.
constexpr std::array<unsigned char, 256> EscapeClasses() {
  std::array<unsigned char, 256> classes{};
  for (int c = 0; c < 0x20; ++c) classes[c] = 1;
  classes['"'] = classes['\\'] = 1;
  for (int c = 0x80; c < 0x100; ++c) classes[c] = 2;
  return classes;
}
constexpr std::array<unsigned char, 256> cEscapeClasses = EscapeClasses();
}  // namespace

void AppendJsonString(std::string& out, const std::string& text) {
  bool nonAscii = false;
  const size_t start = out.size();
  out += '"';
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const unsigned char kind = cEscapeClasses[c];
    if (kind != 1) {
      nonAscii |= kind == 2;
      continue;
    }
    // Everything since the last escape is copied in one go. For a"b this appends a, then the
    // escaped quote, and the tail b is appended after the loop.
    out.append(text, run, i - run);
    run = i + 1;
    switch (c) {
      case '"':
        out.append("\\\"", 2);
        break;
      case '\\':
        out.append("\\\\", 2);
        break;
      case '\b':
        out.append("\\b", 2);
        break;
      case '\t':
        out.append("\\t", 2);
        break;
      case '\n':
        out.append("\\n", 2);
        break;
      case '\f':
        out.append("\\f", 2);
        break;
      case '\r':
        out.append("\\r", 2);
        break;
      default: {
        static constexpr char cHex[] = "0123456789abcdef";
        const char escaped[6] = {'\\', 'u', '0', '0', cHex[c >> 4], cHex[c & 0xF]};
        out.append(escaped, 6);
      }
    }
  }
  out.append(text, run, std::string::npos);
  out += '"';
  if (nonAscii && !IsValidUtf8(text)) {
    // The library replaces broken sequences; let it.
    out.resize(start);
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace engine
