/*
 * Builds an error from either a game code or a backend code and renders it as text. Each
 * constructor here fills just one of the two optional codes, and both renderers test the game code
 * first, so it wins if a caller sets both public fields.
 */
#include "foundation/QuenzoError.h"

#include <fmt/format.h>

namespace Quenzo::ErrorCodes {

using GameCode = ClientServerShared::ErrorHandling::QuenzoErrorCode;

QuenzoError::QuenzoError(GameCode code) : QuenzoErrorCode(code) {}

QuenzoError::QuenzoError(GameCode code, std::string message)
    : QuenzoErrorCode(code), ErrorMessage(std::move(message)) {}

QuenzoError::QuenzoError(Quenzo::PlayFabErrorCode code, std::string message)
    : PlayFabErrorCode(code), ErrorMessage(std::move(message)) {}

QuenzoError::QuenzoError(const Quenzo::PlayFabError& error)
    : PlayFabErrorCode(error.Error), ErrorMessage(error.ErrorMessage) {}

// The using-declarations are needed because the member ToString would otherwise hide the free
// functions of that name; the argument's enum type then picks the overload.
std::string QuenzoError::ToString() const {
  using ClientServerShared::ErrorHandling::ToString;
  using Quenzo::ToString;
  // This branch leaves ErrorMessage out, even when one was given.
  if (QuenzoErrorCode)
    return fmt::format("QuenzoError: code {0}({1})", static_cast<int>(*QuenzoErrorCode), ToString(*QuenzoErrorCode));
  if (PlayFabErrorCode && !ErrorMessage.empty())
    return fmt::format("QuenzoError: playfabCode {0}({1}), message: {2}", static_cast<int>(*PlayFabErrorCode),
                       ToString(*PlayFabErrorCode), ErrorMessage);
  if (PlayFabErrorCode)
    return fmt::format("QuenzoError: playfabCode {0}({1})", static_cast<int>(*PlayFabErrorCode),
                       ToString(*PlayFabErrorCode));
  // A message without a code also ends here.
  return "QuenzoError: No error?";
}

std::string QuenzoError::PrettyErrorCode() const {
  using ClientServerShared::ErrorHandling::ToString;
  using Quenzo::ToString;
  if (QuenzoErrorCode) return "tc-" + ToString(*QuenzoErrorCode);
  if (PlayFabErrorCode) return "pf-" + ToString(*PlayFabErrorCode);
  return "noerror";
}

}  // namespace Quenzo::ErrorCodes
