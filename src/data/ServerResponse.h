#pragma once
// What every cloud function replies, and how a reply or a backend failure becomes the
// game's error value.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonValues.h"
#include "data/RecordMembers.h"
#include "foundation/PlayFabError.h"
#include "foundation/QuenzoError.h"
#include "platform/backend/BackendRecords.h"

namespace platform::backend {
struct ExecuteFunctionResult;
}  // namespace platform::backend

namespace Quenzo {

namespace ClientServerShared {

// The common reply. A missing error key means no error: a reply that says only
// `"success": true` carries none (reading the missing keys as codes would turn every such
// success into an error).
struct DeserializedQuenzoMessage {
  bool success = false;
  std::optional<int> quenzoErrorCode;
  std::optional<int> playFabErrorCode;
  Text errorMessage;
  Text data;
  int hardCurrencyAwarded = 0;

  static constexpr auto Members() {
    using M = DeserializedQuenzoMessage;
    return MemberTable(Field("success", &M::success), Field("quenzoErrorCode", &M::quenzoErrorCode),
                       Field("playFabErrorCode", &M::playFabErrorCode), Field("errorMessage", &M::errorMessage),
                       Field("data", &M::data), Field("hardCurrencyAwarded", &M::hardCurrencyAwarded));
  }
};

enum class OneOffRewardType { Facebook = 0 };
QUENZO_ENUM_NAMES(OneOffRewardType, {{OneOffRewardType::Facebook, "Facebook"}})

}  // namespace ClientServerShared

class QuenzoServerResponse {
 public:
  explicit QuenzoServerResponse(const platform::backend::ExecuteFunctionResult& result);

  bool Success() const { return _success; }
  const std::optional<ErrorCodes::QuenzoError>& QuenzoError() const { return _quenzoError; }
  const ClientServerShared::Text& Data() const { return _data; }
  int HardCurrencyAwarded() const { return _hardCurrencyAwarded; }

 private:
  bool _success = false;
  std::optional<ErrorCodes::QuenzoError> _quenzoError;
  ClientServerShared::Text _data;
  int _hardCurrencyAwarded = 0;
};

class PlayfabUtils {
 public:
  static std::string ErrorMessageFromCode(PlayFabErrorCode code);
  static ErrorCodes::QuenzoError ToQuenzoError(const platform::backend::BackendError& error);
};

// Calls a cloud function by the game's convention and hands the caller exactly one answer:
// success with the reply, or failure with an error value.
class CloudFunctions {
 public:
  using Success = std::function<void(const QuenzoServerResponse&)>;
  using Failure = std::function<void(const ErrorCodes::QuenzoError&)>;
  // `logName` is the operation's name for the "Network" line; it is not always the
  // function's name.
  static void Call(std::string_view logName, std::string_view functionName, nlohmann::ordered_json parameters,
                   const Success& onSuccess, const Failure& onFailure);
  // The same for a function whose parameters are all texts, in the order given.
  using TextParameters = std::vector<std::pair<std::string, std::string>>;
  static void CallWithText(std::string_view logName, std::string_view functionName, const TextParameters& parameters,
                           const Success& onSuccess, const Failure& onFailure);
};

class OneOffRewards {
 public:
  static void ClaimOneOffReward(ClientServerShared::OneOffRewardType type, const std::function<void()>& onSuccess,
                                const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure);
};

}  // namespace Quenzo
