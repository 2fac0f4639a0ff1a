/*
 * Turns the outcome of a cloud function call into either a usable reply or one error value.
 * CloudFunctions::Call sends the request; its callbacks build a QuenzoServerResponse from a
 * result, or convert a BackendError through PlayfabUtils. CallWithText and ClaimOneOffReward only
 * prepare parameters and then go through Call. No state is kept between calls, so whatever a
 * caller needs later must live in its callbacks.
 */
#include "data/ServerResponse.h"

#include "data/JsonSerializer.h"
#include "engine/core/Log.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo {

using ClientServerShared::DeserializedQuenzoMessage;
using ClientServerShared::ErrorHandling::QuenzoErrorCode;
using engine::Log;

// Each early return leaves _success false and sets _quenzoError, so a response that did not
// succeed holds an error. Call relies on this when it dereferences QuenzoError() without a check.
QuenzoServerResponse::QuenzoServerResponse(const platform::backend::ExecuteFunctionResult& result) {
  if (result.FunctionResultTooLarge) {
    _quenzoError = ErrorCodes::QuenzoError(QuenzoErrorCode::FunctionResultToLarge);
    return;
  }
  if (!result.FunctionResult) {
    _quenzoError = ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown, "The function returned no result");
    return;
  }
  DeserializedQuenzoMessage m;
  try {
    // Reads into the local m, so a reply that fails halfway leaves no partial values in the
    // response.
    ClientServerShared::RecordJson::FromTree(*result.FunctionResult, m,
                                             ClientServerShared::SerializerSettings::LibraryDefaults());
  } catch (const ClientServerShared::JsonReadError& e) {
    Log::Error(std::string("[QuenzoServerResponse] Unreadable reply of ") + result.FunctionName + ": " + e.what());
    _quenzoError = ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown, "Unreadable reply");
    return;
  }
  _success = m.success;
  _hardCurrencyAwarded = m.hardCurrencyAwarded;
  const std::string message = m.errorMessage.value_or("");
  // Codes are stored whatever the success flag says: a reply with success true and a code keeps
  // both, and Call goes by the flag alone.
  if (m.quenzoErrorCode)
    _quenzoError = ErrorCodes::QuenzoError(static_cast<QuenzoErrorCode>(*m.quenzoErrorCode), message);
  // A backend code wins over a game code.
  if (m.playFabErrorCode)
    _quenzoError = ErrorCodes::QuenzoError(static_cast<PlayFabErrorCode>(*m.playFabErrorCode), message);
  // A failure that names no code still reaches its callback with an error value.
  if (!_success && !_quenzoError) _quenzoError = ErrorCodes::QuenzoError(QuenzoErrorCode::Unknown, message);
  _data = m.data;
}

// Two codes have a sentence of their own; any other yields its ToString name twice, in quotes and
// again after the line break.
std::string PlayfabUtils::ErrorMessageFromCode(PlayFabErrorCode code) {
  if (code == PlayFabErrorCode::AccountNotFound) return "No account with that name has been found";
  if (code == PlayFabErrorCode::UsersAlreadyFriends) return "You are already friends with this user";
  const std::string name = ToString(code);
  return "Error '" + name + "' \n code " + name;
}

ErrorCodes::QuenzoError PlayfabUtils::ToQuenzoError(const platform::backend::BackendError& error) {
  return ErrorCodes::QuenzoError(PlayFabError{static_cast<PlayFabErrorCode>(error.Error), error.ErrorMessage});
}

void CloudFunctions::Call(std::string_view logName, std::string_view functionName, nlohmann::ordered_json parameters,
                          const Success& onSuccess, const Failure& onFailure) {
  Log::Info("[Network] AzureRequest: " + std::string(logName));
  platform::backend::ExecuteFunctionRequest request;
  request.Entity = platform::backend::BackendClient::Entity();
  request.FunctionName = std::string(functionName);
  request.FunctionParameter = std::move(parameters);
  request.GeneratePlayStreamEvent = true;
  // The lambdas hold copies of the callbacks, so they stay valid even if the answer comes after
  // Call has returned.
  platform::backend::BackendClient::ExecuteFunction(
      request,
      [onSuccess, onFailure](const platform::backend::ExecuteFunctionResult& result) {
        QuenzoServerResponse response(result);
        if (response.Success()) {
          if (onSuccess) onSuccess(response);
          return;
        }
        // Logged before the callback is tested, so a failure leaves a trace even when the caller
        // passed an empty onFailure.
        Log::Error("Opps Something went wrong: " + response.QuenzoError()->ToString());
        if (onFailure) onFailure(*response.QuenzoError());
      },
      [onFailure](const platform::backend::BackendError& error) {
        Log::Error("Opps Something went wrong: " + error.GenerateErrorReport());
        if (onFailure) onFailure(PlayfabUtils::ToQuenzoError(error));
      });
}

void CloudFunctions::CallWithText(std::string_view logName, std::string_view functionName,
                                  const TextParameters& parameters, const Success& onSuccess,
                                  const Failure& onFailure) {
  // Starting from an explicit object makes an empty list go out as {} rather than null. A repeated
  // key keeps its first position but takes the last value.
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) p[key] = value;
  Call(logName, functionName, std::move(p), onSuccess, onFailure);
}

void OneOffRewards::ClaimOneOffReward(ClientServerShared::OneOffRewardType type, const std::function<void()>& onSuccess,
                                      const std::function<void(const ErrorCodes::QuenzoError&)>& onFailure) {
  // Starts as null and becomes an object at the first keyed assignment.
  nlohmann::ordered_json p;
  p["titleDataVersion"] = "development";
  p["rewardType"] = std::string(FindEnumName(type).value_or("Facebook"));
  CloudFunctions::Call(
      "CheckRewardClaimState", "CheckRewardClaimState", std::move(p),
      [onSuccess](const QuenzoServerResponse&) {
        if (onSuccess) onSuccess();
      },
      onFailure);
}

}  // namespace Quenzo
