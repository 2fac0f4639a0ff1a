#pragma once
// Stand-in for the game backend's client SDK. This build plays offline: every call answers
// at once through its error callback with a connection error, so every flow that asks the
// backend gets an answer and goes on. A later backend answers the same calls for real.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform::backend {

// The backend's error codes travel as numbers; 2 is a connection error.
inline constexpr int cConnectionError = 2;

struct BackendError {
  int Error = cConnectionError;
  int HttpCode = 0;
  std::string ErrorMessage;
  // One readable line: the message and the code.
  std::string GenerateErrorReport() const;
};

struct EntityKey {
  std::string Id;
  std::string Type;
};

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

// One user-data value as the backend keeps it.
struct UserDataRecord {
  std::string Value;
};
using UserDataMap = std::map<std::string, UserDataRecord>;

class BackendClient {
 public:
  using ErrorCallback = std::function<void(const BackendError&)>;

  static bool IsClientLoggedIn() { return false; }
  // The signed-in player's entity; empty offline.
  static const EntityKey& Entity();

  static void ExecuteFunction(const ExecuteFunctionRequest& request,
                              const std::function<void(const ExecuteFunctionResult&)>& onResult,
                              const ErrorCallback& onError);
  // Any other remote operation by name (GetUserInventory, GetCatalogItems, ...): answered
  // offline the same way.
  static void Call(const std::string& operation, const ErrorCallback& onError);

  // The error every call gets in this build.
  static BackendError OfflineError(const std::string& operation);
};

}  // namespace platform::backend

namespace platform::backend {

// One item the player owns, as the backend's inventory lists it. Dates are kept as the
// backend's text.
struct ItemInstance {
  std::optional<std::string> Annotation;
  std::optional<std::vector<std::string>> BundleContents;
  std::optional<std::string> BundleParent;
  std::optional<std::string> CatalogVersion;
  std::optional<std::map<std::string, std::string>> CustomData;
  std::optional<std::string> DisplayName;
  std::optional<std::string> Expiration;
  std::optional<std::string> ItemClass;
  std::optional<std::string> ItemId;
  std::optional<std::string> ItemInstanceId;
  std::optional<std::string> PurchaseDate;
  std::optional<int> RemainingUses;
  std::optional<std::string> UnitCurrency;
  int64_t UnitPrice = 0;
  std::optional<int> UsesIncrementedBy;
};

// One item of the backend's catalogue, as far as the game reads it.
struct CatalogItem {
  std::string ItemId;
  std::optional<std::string> ItemClass;
  bool HasBundle = false;
  bool HasContainer = false;
};

}  // namespace platform::backend
