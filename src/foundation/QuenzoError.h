#pragma once
#include <optional>
#include <string>

#include "foundation/PlayFabError.h"
#include "foundation/QuenzoErrorCode.h"

namespace Quenzo::ErrorCodes {

// What every remote operation hands its failure callback: a game code from our cloud
// functions, or the backend service's code, and perhaps a message. Neither code: no error.
class QuenzoError {
 public:
  std::optional<ClientServerShared::ErrorHandling::QuenzoErrorCode> QuenzoErrorCode;
  std::optional<Quenzo::PlayFabErrorCode> PlayFabErrorCode;
  std::string ErrorMessage;

  QuenzoError() = default;
  explicit QuenzoError(ClientServerShared::ErrorHandling::QuenzoErrorCode code);
  QuenzoError(ClientServerShared::ErrorHandling::QuenzoErrorCode code, std::string message);
  QuenzoError(Quenzo::PlayFabErrorCode code, std::string message);
  explicit QuenzoError(const Quenzo::PlayFabError& error);

  // The text shown in error popups and logs: "QuenzoError: code 15(MailGiftAlreadyClaimed)".
  std::string ToString() const;
  // "tc-<game code name>", "pf-<backend code name>" or "noerror".
  std::string PrettyErrorCode() const;
};

}  // namespace Quenzo::ErrorCodes
