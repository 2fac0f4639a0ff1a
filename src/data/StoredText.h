#pragma once
#include <string>
#include <string_view>

namespace Quenzo {

// The text under a preferences key; empty when the key is missing.
std::string StoredText(std::string_view key);
// Keeps a stored text that cannot be read under the first free "<key>.corrupt",
// "<key>.corrupt.1", ... so no older kept text is replaced, and returns that key.
std::string KeepStoredTextAside(std::string_view key, const std::string& text);

}  // namespace Quenzo
