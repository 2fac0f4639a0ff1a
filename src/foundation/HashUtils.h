#pragma once
#include <string>
#include <string_view>

namespace Quenzo {

class HashUtils {
 public:
  // SHA-256 of the UTF-8 text as 64 upper-case hex digits; the empty text for an empty one.
  static std::string HashString(std::string_view text);
};

}  // namespace Quenzo
