#pragma once
// The records of the backend calls that carry JSON: a cloud function's request and result,
// and what a sign-in answers.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/backend/BackendRecords.h"

namespace platform::backend {

struct ExecuteFunctionRequest {
  EntityKey Entity;
  std::string FunctionName;
  nlohmann::ordered_json FunctionParameter = nlohmann::ordered_json::object();
  bool GeneratePlayStreamEvent = false;
};

struct ExecuteFunctionResult {
  std::string FunctionName;
  // The function's result as parsed JSON; none when it returned nothing.
  std::optional<nlohmann::ordered_json> FunctionResult;
  bool FunctionResultTooLarge = false;
  int ExecutionTimeMilliseconds = 0;
};

// What a sign-in answers.
struct LoginResult {
  std::string PlayFabId;
  EntityKey Entity;
  bool NewlyCreated = false;
  // The player's combined information: UserData, UserReadOnlyData, UserInventory, ...
  nlohmann::ordered_json InfoResultPayload = nlohmann::ordered_json::object();
};

}  // namespace platform::backend
