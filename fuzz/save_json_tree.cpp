// The save records' own JSON reader against the library's: every text the library reads
// (within the nesting limit) reads into the same tree, and every text it refuses is refused.
// fuzz-seeds: tests/data/golden fuzz/seeds/save_json_tree
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "data/JsonSerializer.h"
#include "engine/core/JsonRead.h"

using Quenzo::ClientServerShared::JsonReadError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<nlohmann::ordered_json> ours;
  std::optional<nlohmann::ordered_json> theirs;
  try {
    ours = Quenzo::ClientServerShared::detail::Parse(text);
  } catch (const JsonReadError&) {
  }
  try {
    theirs = nlohmann::ordered_json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception&) {
  }
  if (ours) {
    // Dumped, so number kinds count too (1 and 1.0 compare equal as values).
    if (!theirs || ours->dump() != theirs->dump()) std::abort();
  } else if (theirs && engine::JsonNestingDepth(text) <= engine::cMaxJsonDepth &&
             text.find('\0') == std::string_view::npos) {
    // Refused only where the library is lax: it stops at a NUL byte and ignores what follows.
    std::abort();
  }
  return 0;
}
