#pragma once
// The backend's plain records, which the save and inventory records hold: no JSON here, so
// the many sources that only read them don't compile the JSON library.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::backend {

// The backend's error codes travel as numbers; 2 is a connection error.
inline constexpr int cConnectionError = 2;
// The service refused the session token (expired or unknown): sign in again.
inline constexpr int cNotAuthenticated = 1074;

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

// One user-data value as the backend keeps it.
struct UserDataRecord {
  std::string Value;
};
using UserDataMap = std::map<std::string, UserDataRecord>;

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
