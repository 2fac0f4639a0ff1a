/*
 * Turns backend error codes into text for messages, by name where the enum has one.
 */
#include "foundation/PlayFabError.h"

namespace Quenzo {

std::string ToString(PlayFabErrorCode code) {
  switch (code) {
    case PlayFabErrorCode::Success:
      return "Success";
    case PlayFabErrorCode::Unknown:
      return "Unknown";
    case PlayFabErrorCode::ConnectionError:
      return "ConnectionError";
    case PlayFabErrorCode::JsonParseError:
      return "JsonParseError";
    case PlayFabErrorCode::AccountNotFound:
      return "AccountNotFound";
    case PlayFabErrorCode::UsersAlreadyFriends:
      return "UsersAlreadyFriends";
  }
  // Reached by numbers outside the enum, which a cast can produce: 1234 comes out as "1234".
  return std::to_string(static_cast<int>(code));
}

}  // namespace Quenzo
