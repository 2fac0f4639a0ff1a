#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quenzo {

// The text under a preferences key; empty when the key is missing.
std::string StoredText(std::string_view key);
// The value under a preferences key that holds something other than a text, as JSON text;
// none when the key is missing or holds a text.
std::optional<std::string> StoredNonText(std::string_view key);
// Keeps a stored text that cannot be read under the first free "<key>.corrupt",
// "<key>.corrupt.1", ... so no older kept text is replaced, and returns that key. A text
// already kept under one of those keys is not kept twice.
std::string KeepStoredTextAside(std::string_view key, const std::string& text);

}  // namespace Quenzo
