#include "platform/backend/BackendClient.h"

#include "engine/core/Log.h"

namespace platform::backend {

std::string BackendError::GenerateErrorReport() const { return ErrorMessage + " (code " + std::to_string(Error) + ")"; }

const EntityKey& BackendClient::Entity() {
  static const EntityKey none;
  return none;
}

BackendError BackendClient::OfflineError(const std::string& operation) {
  BackendError e;
  e.Error = cConnectionError;
  e.ErrorMessage = "Offline: the backend is not reachable in this build (" + operation + ")";
  return e;
}

void BackendClient::ExecuteFunction(const ExecuteFunctionRequest& request,
                                    const std::function<void(const ExecuteFunctionResult&)>&,
                                    const ErrorCallback& onError) {
  Call(request.FunctionName, onError);
}

void BackendClient::Call(const std::string& operation, const ErrorCallback& onError) {
  const BackendError error = OfflineError(operation);
  if (onError) {
    onError(error);
  } else {
    engine::Log::Warning("[BackendClient] " + error.ErrorMessage + "; nobody was waiting for the answer");
  }
}

}  // namespace platform::backend
