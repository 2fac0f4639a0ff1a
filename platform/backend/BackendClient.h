#pragma once
// The game backend's client. Offline (the default) every call answers at once through its
// error callback with a connection error, so every flow that asks the backend gets an
// answer and goes on. Configured with a service address it talks HTTP/JSON to
// quenzo-server: it signs in with the install's own secret, names its session token in
// every call, and gives every write a request id so a retry is applied once.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/backend/BackendRecords.h"

namespace platform::backend {

// The records that carry JSON are in BackendCalls.h.
struct ExecuteFunctionRequest;
struct ExecuteFunctionResult;
struct LoginResult;

class BackendClient {
 public:
  using ErrorCallback = std::function<void(const BackendError&)>;
  using DataCallback = std::function<void(const nlohmann::ordered_json& data)>;

  // Online mode against the service at `url` (http://host:port); an empty url is offline.
  // The install's credential lives in `dataDir`, made on the first start.
  static void Configure(const std::string& url, const std::string& dataDir);
  static bool IsConfigured();
  static const std::string& Url();

  static bool IsClientLoggedIn();
  // The signed-in player's entity; empty offline.
  static const EntityKey& Entity();
  // The signed-in player's master id; empty offline.
  static const std::string& PlayerId();

  // Whether the service answered the last call or check. A call made while it is
  // unreachable fails at once, sending nothing, until a reachability check succeeds.
  static bool IsReachable();
  // Asks the service's health endpoint; true when it answered.
  static bool CheckReachability();
  // Forced offline: every call fails at once as if offline, until cleared.
  static void SetForcedOffline(bool forced);

  // Signs the install in (making its account when `createAccount`).
  static void LoginWithDevice(bool createAccount, const std::function<void(const LoginResult&)>& onResult,
                              const ErrorCallback& onError);
  // Signs in as the player the platform's games account is linked to (its server auth
  // code proves the account). A refusal keeps the session in hand.
  static void LoginWithGoogleAccount(const std::string& serverAuthCode,
                                     const std::function<void(const LoginResult&)>& onResult,
                                     const ErrorCallback& onError);
  // Links the games account to the signed-in player; `forceLink` takes it from another.
  static void LinkGoogleAccount(const std::string& serverAuthCode, bool forceLink, const std::function<void()>& onDone,
                                const ErrorCallback& onError);
  // Links this install (its device id, proved by its own secret) to the signed-in player,
  // so that its next sign-in opens that player; `forceLink` takes it from another.
  static void LinkAndroidDeviceID(bool forceLink, const std::function<void()>& onDone, const ErrorCallback& onError);
  // Forgets the session only: the next sign-in is the install's, with its credential.
  static void SignOut();
  // Forgets the session and the install's credential (an account deleted).
  static void ForgetCredentials();

  // One call of the service. Exactly one callback answers. A write carries a request id
  // (the body's "RequestId", made when absent) and is retried with it after a lost
  // connection, so the service applies it once.
  static void Post(const std::string& path, nlohmann::ordered_json body, bool write, const DataCallback& onData,
                   const ErrorCallback& onError);
  // The bytes at a service address ("/content/...") or a full http(s) address.
  static void Download(const std::string& address, const std::function<void(const std::string&)>& onBytes,
                       const ErrorCallback& onError);

  static void ExecuteFunction(const ExecuteFunctionRequest& request,
                              const std::function<void(const ExecuteFunctionResult&)>& onResult,
                              const ErrorCallback& onError);
  // Any other remote operation by name (GetUserInventory, GetCatalogItems, ...) that has no
  // online half here: answered the offline way.
  static void Call(const std::string& operation, const ErrorCallback& onError);

  // The error every call gets offline.
  static BackendError OfflineError(const std::string& operation);
  // Back to offline with no session (tests).
  static void Reset();

 private:
  friend class BackendPoller;
  // The session token a call off the main loop takes with it (never logged).
  static const std::string& SessionToken();
  // An answer the poller got, settled on the main loop as Post settles its own: no answer
  // takes the client offline, and a refused session is forgotten if it is still the one in
  // hand.
  static void Settle(const std::string& token, bool answered, const BackendError& error);
};

// The backend's user data as the client's records take it.
UserDataMap ToUserDataMap(const nlohmann::ordered_json& data);

}  // namespace platform::backend
