#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper JSON than this from outside the program (preferences, saves, content) is refused:
// the writer and every reader of the tree recurse, so depth is stack.
inline constexpr int cMaxJsonDepth = 64;

// Parses JSON that came from a file or the network. None, with `error` saying why, for
// malformed text, nesting past `maxDepth` and numbers out of range; never throws.
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, std::string& error, int maxDepth = cMaxJsonDepth);

// Deepest nesting of arrays and objects in `text`, counted without parsing.
int JsonNestingDepth(std::string_view text);

// True when `text` is well-formed UTF-8, as the JSON writer requires.
bool IsValidUtf8(std::string_view text);

// Appends the text as a JSON string, escaped byte for byte as nlohmann's dump escapes it
// (ensure_ascii off, broken UTF-8 replaced): large texts full of quotes go through here
// without the library's one-code-point-at-a-time escaper.
void AppendJsonString(std::string& out, const std::string& text);

}  // namespace engine
