#pragma once
#include <string>
#include <string_view>

namespace quenzo_server {

// Hex of SHA-256: how tokens and install secrets are kept (never their clear text).
std::string Sha256Hex(std::string_view text);
// Hex of `bytes` random bytes from the system's generator.
std::string RandomHex(int bytes);
// Compares without leaking where two texts first differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace quenzo_server
