#pragma once
#include <string>

namespace Quenzo {

// Error codes of the backend service, by the service's own numbers. Only the codes the
// game names are listed; any other number still travels through unchanged.
enum class PlayFabErrorCode : int {
  Success = 0,
  Unknown = 1,
  ConnectionError = 2,
  JsonParseError = 3,
  AccountNotFound = 1001,
  UsersAlreadyFriends = 1183,
};

// The member's name, or the number when it has none.
std::string ToString(PlayFabErrorCode code);

// A failed backend request as the backend client reports it.
struct PlayFabError {
  PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
  std::string ErrorMessage;
};

}  // namespace Quenzo
