#pragma once
// What the endpoints and the cloud functions share: the request context, the error a
// handler throws to refuse, and the content the service serves.
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"

namespace quenzo_server {

// The error numbers the client sees; 2 is the client's own connection error.
namespace Codes {
inline constexpr int Unknown = 1;
inline constexpr int InvalidParams = 1000;
inline constexpr int AccountNotFound = 1001;
inline constexpr int NotAuthenticated = 1074;
inline constexpr int NotAuthorized = 1089;
inline constexpr int InvalidCredentials = 1097;
inline constexpr int RequestTooLarge = 1140;
inline constexpr int TooManyRequests = 1199;
inline constexpr int ItemNotFound = 1047;
inline constexpr int UsersAlreadyFriends = 1183;
inline constexpr int FunctionNotFound = 1300;
}  // namespace Codes

struct ApiError {
  int httpStatus = 400;
  int code = Codes::InvalidParams;
  std::string message;
};

struct Content {
  std::string titleDataText;  // the title data record as JSON text
  nlohmann::json titleData;   // the same, parsed
  nlohmann::json catalog;     // {"CatalogVersion":..,"Items":[..]}
  nlohmann::json news;        // list of {Id,Title,Body,Timestamp}
  std::string filesDir;       // downloadable content files
  const nlohmann::json* FindItem(const std::string& itemId) const;
};

// A request held open: it waits up to `wait` for a message on one of `channels`, then
// reads again.
struct Hold {
  std::vector<std::string> channels;
  std::chrono::milliseconds wait{0};
};

struct Context {
  Connection& db;
  const Content& content;
  std::string playerId;  // the signed-in caller; empty for sign-in
  long long now = 0;     // seconds since 1970
  // Set by a read-only handler that has something to write: it runs after the read, in a
  // write transaction of its own.
  std::function<void(Context&)> followUp = nullptr;
  // Set by a read that found nothing new and may be held open.
  Hold hold{};
  // Channels written to: their held readers are woken once the write is committed.
  std::vector<std::string> publishedTo{};
};

// Reads a required text parameter; refuses a missing, non-text or over-long one.
std::string TextParam(const nlohmann::json& body, const char* key, size_t maxLength = 256);
std::string NewId();
long long NowSeconds();
std::string IsoNow();

// The inventory rows of one player, as item instances.
nlohmann::json InventoryOf(Context& c);
// Grants one item; the new instance.
nlohmann::json GrantItem(Context& c, const std::string& itemId, const std::string& annotation);
void AddCurrency(Context& c, const std::string& code, long long amount);
nlohmann::json UserDataOf(Context& c, bool readOnly);
void SetUserData(Context& c, bool readOnly, const std::string& key, const std::string& value);
std::optional<std::string> GetUserData(Context& c, bool readOnly, const std::string& key);
// The read-only player record ("data"), made with defaults when missing.
nlohmann::json ReadOnlyRecord(Context& c);
void SaveReadOnlyRecord(Context& c, const nlohmann::json& record);

// The cloud functions: one table of handlers by name. A handler answers the game's common
// reply ({success, quenzoErrorCode, playFabErrorCode, errorMessage, data, hardCurrencyAwarded}).
using CloudFunction = nlohmann::json (*)(Context&, const nlohmann::json& parameters);
const std::map<std::string, CloudFunction>& CloudFunctions();
nlohmann::json Reply(bool success, const std::string& data = "", long long hardCurrency = 0);
nlohmann::json Refusal(int quenzoErrorCode, const std::string& message);

}  // namespace quenzo_server
