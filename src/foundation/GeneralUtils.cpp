/*
 * Builds short random names from one random byte per character.
 */
#include "foundation/GeneralUtils.h"

#include <openssl/rand.h>

#include <array>

#include "engine/core/Log.h"

namespace Quenzo {

std::string GeneralUtils::RandomString(int /*length*/) {
  constexpr int cChars = 11;
  std::array<unsigned char, cChars> bytes{};
  // RAND_bytes reports success only as 1; any other result refills the whole array from the
  // fallback.
  if (RAND_bytes(bytes.data(), cChars) != 1) {
    engine::Log::Error("[GeneralUtils] No cryptographic random bytes available, using the system's random device");
    std::random_device device;
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
  }
  std::string out;
  out.reserve(cChars + 1);
  for (int i = 0; i < cChars; ++i) {
    if (i == 8) out += '.';
    // Remainders 0 to 25 become letters and 26 to 35 digits: byte 100 leaves 28, which is '2'.
    const int k = bytes[i] % 36;
    out += static_cast<char>(k < 26 ? 'a' + k : '0' + (k - 26));
  }
  return out;
}

}  // namespace Quenzo
