/*
 * Hashes text with libcrypto's one-shot digest call and spells the result in hex; a failed call
 * throws instead of returning a partial hash.
 */
#include "foundation/HashUtils.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Quenzo {

std::string HashUtils::HashString(std::string_view text) {
  if (text.empty()) return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available from libcrypto");
  static constexpr char cHex[] = "0123456789ABCDEF";
  std::string out(static_cast<size_t>(length) * 2, '0');
  // The high half of each byte goes first, so 0x3F becomes "3F".
  for (size_t i = 0; i < length; ++i) {
    out[2 * i] = cHex[digest[i] >> 4];
    out[2 * i + 1] = cHex[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace Quenzo
