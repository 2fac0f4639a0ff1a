/*
 * Carries the game's calls to the backend service over HTTP/JSON and keeps one session for the
 * whole process in a single State object. Most calls go through Post, which refuses at once while
 * offline, sends through Exchange and HttpExchange, repeats lost writes, and runs its callback on
 * the calling thread before it returns. TakeSession stores what a sign-in answers, and later Posts
 * carry that token until it is refused, replaced or cleared. Configure has to come first, since
 * without an address calls get an offline error. A lost connection marks the service unreachable,
 * and Post then sends nothing until that mark is set again.
 */
#include "platform/backend/BackendClient.h"

#include <httplib.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/HttpExchange.h"

namespace platform::backend {

namespace {

// Counts the first send too: a write that keeps losing its connection waits 100 ms, then 200 ms,
// and gives up after the third failure.
constexpr int cWriteAttempts = 3;
constexpr int cRetryDelayMs = 100;
constexpr const char* cCredentialFile = "backend-install.json";

// No lock guards these fields. An empty url means offline mode and an empty token means signed
// out; IsConfigured and IsClientLoggedIn test just that.
struct State {
  std::string url;
  std::string dataDir;
  std::string token;  // kept in memory only, never logged
  std::string playerId;
  EntityKey entity;
  // Set by the reachability check, which runs off the main thread.
  std::atomic<bool> reachable = true;
  // Kept apart from `reachable`, so an answer or a successful check does not lift a forced
  // offline.
  bool forcedOffline = false;
  // Made by Http() on first use and dropped by Reset, since a client stays bound to the address it
  // was built with.
  std::unique_ptr<httplib::Client> http;
};

State& S() {
  static State s;
  return s;
}

// Gives two lowercase digits per byte, high half first: the byte 0xAF becomes "af", and 16 bytes
// become 32 characters. Throws when OpenSSL has no random bytes to give, rather than returning a
// predictable id or secret.
std::string RandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("no random bytes");
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : buffer) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// The install's device id and secret: made once, kept readable by the owner only.
std::pair<std::string, std::string> InstallCredential() {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(S().dataDir) / cCredentialFile;
  {
    // Parsing without exceptions turns a damaged file into a value that is not an object, so it is
    // treated like a missing one and a new credential is made. The pairs made below have 32 and 64
    // characters, well over the minimum lengths asked here.
    std::ifstream in(path);
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (j.is_object() && j.value("DeviceId", "").size() >= 16 && j.value("InstallSecret", "").size() >= 32)
      return {j["DeviceId"], j["InstallSecret"]};
  }
  const std::string device = RandomHex(16);
  const std::string secret = RandomHex(32);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Written beside the real file and renamed over it, so that an interrupted write does not leave
  // half a credential under the real name.
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << nlohmann::json{{"DeviceId", device}, {"InstallSecret", secret}}.dump();
  }
  ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
  fs::rename(tmp, path, ec);
  if (ec) engine::Log::Error("[BackendClient] Cannot keep the install's credential: " + ec.message());
  return {device, secret};
}

// One connection is kept alive and shared by Post and by Download for service paths. The timeouts
// are in seconds and bound how long a call can block its caller.
httplib::Client& Http() {
  auto& s = S();
  if (!s.http) {
    s.http = std::make_unique<httplib::Client>(s.url);
    s.http->set_connection_timeout(2, 0);
    s.http->set_read_timeout(10, 0);
    s.http->set_write_timeout(10, 0);
    s.http->set_keep_alive(true);
    s.http->set_tcp_nodelay(true);
  }
  return *s.http;
}

// HttpCode is not set, since no HTTP status came back.
BackendError Unreachable(const std::string& why) {
  BackendError e;
  e.Error = cConnectionError;
  e.ErrorMessage = "The backend is not reachable: " + why;
  return e;
}

// One exchange of the main loop's calls: an answer says the service is there, and a
// refused session is forgotten.
bool Exchange(const std::string& path, const std::string& body, nlohmann::ordered_json& data, BackendError& error) {
  auto& s = S();
  // On a lost connection `reachable` is left alone here, because Post may still try again and
  // marks the service offline only after its last attempt.
  if (!HttpExchange(Http(), s.token, path, body, data, error)) return false;
  s.reachable = true;
  if (error.Error == cNotAuthenticated) {
    s.token.clear();
    s.playerId.clear();
    s.entity = {};
  }
  return true;  // answered: the call is over, even though it may have failed
}

}  // namespace

// Returns false only when no HTTP response came, and true for any response, a refusal included;
// the caller tells success by an HttpCode of 0. It works only on its arguments and leaves State
// alone, so BackendPoller can run it on its own thread with its own client.
bool HttpExchange(httplib::Client& http, const std::string& token, const std::string& path, const std::string& body,
                  nlohmann::ordered_json& data, BackendError& error) {
  httplib::Headers headers;
  // Without a session the header is left out, which is why the sign-ins clear the token before
  // they post.
  if (!token.empty()) headers.emplace("X-Authorization", token);
  auto res = http.Post(path, headers, body, "application/json");
  if (!res) {
    error = Unreachable(httplib::to_string(res.error()));
    return false;
  }
  // A body that is not JSON gives a discarded value instead of an exception, and the object tests
  // below then fail.
  auto reply = nlohmann::ordered_json::parse(res->body, nullptr, false);
  if (res->status == 200 && reply.is_object() && reply.contains("data")) {
    data = reply["data"];
    // Wipes what an earlier lost attempt left in `error`, as Post reuses the same object for its
    // retries.
    error = {};
    error.Error = 0;
    return true;
  }
  // A 200 without "data" also lands here: HttpCode becomes 200, which is not 0, so Post reports it
  // as an error. The code falls back to 1 when the reply names none.
  error.HttpCode = res->status;
  error.Error = reply.is_object() ? reply.value("errorCode", 1) : 1;
  error.ErrorMessage = reply.is_object() ? reply.value("errorMessage", std::string("error")) : "unreadable reply";
  return true;
}

std::string BackendError::GenerateErrorReport() const { return ErrorMessage + " (code " + std::to_string(Error) + ")"; }

// Records without a text "Value" are skipped rather than failing the whole map: with a = {"Value":
// "x"} and b = {"Value": 2}, only a is kept. Anything but an object gives an empty map.
UserDataMap ToUserDataMap(const nlohmann::ordered_json& data) {
  UserDataMap map;
  if (!data.is_object()) return map;
  for (const auto& [key, record] : data.items())
    if (record.is_object() && record.contains("Value") && record["Value"].is_string())
      map[key] = UserDataRecord{record["Value"].get<std::string>()};
  return map;
}

void BackendClient::Configure(const std::string& url, const std::string& dataDir) {
  // The HTTP library writes without MSG_NOSIGNAL: a connection the service or a stopped poll
  // has closed would end the whole game with SIGPIPE instead of failing the one call.
  if (!url.empty()) std::signal(SIGPIPE, SIG_IGN);
  // Has to run before the new address is stored, because it clears the url; it also drops the old
  // client and session.
  Reset();
  auto& s = S();
  // Request paths start with a slash, so trailing ones are cut off the address to avoid a double
  // slash.
  s.url = url;
  while (!s.url.empty() && s.url.back() == '/') s.url.pop_back();
  s.dataDir = dataDir;
}

bool BackendClient::IsConfigured() { return !S().url.empty(); }
const std::string& BackendClient::Url() { return S().url; }
bool BackendClient::IsClientLoggedIn() { return !S().token.empty(); }
const EntityKey& BackendClient::Entity() { return S().entity; }
const std::string& BackendClient::PlayerId() { return S().playerId; }
bool BackendClient::IsReachable() { return IsConfigured() && S().reachable && !S().forcedOffline; }
void BackendClient::SetForcedOffline(bool forced) { S().forcedOffline = forced; }
const std::string& BackendClient::SessionToken() { return S().token; }

// The poller's counterpart to the end of Post. `token` is the one the call was sent with, which
// may no longer be the current one.
void BackendClient::Settle(const std::string& token, bool answered, const BackendError& error) {
  auto& s = S();
  s.reachable = answered;
  if (!answered) engine::Log::Warning("[BackendClient] " + error.ErrorMessage + "; going offline");
  // A refusal counts only against the session that was refused: if a call left with token A and a
  // sign-in has since stored B, B stays.
  if (answered && error.Error == cNotAuthenticated && token == s.token) SignOut();
}

void BackendClient::Reset() {
  auto& s = S();
  s.http.reset();
  s.url.clear();
  s.token.clear();
  s.playerId.clear();
  s.entity = {};
  // Starts as true because IsReachable would otherwise refuse the first call after Configure
  // before anything was sent.
  s.reachable = true;
  s.forcedOffline = false;
}

// Changes only `reachable`, in both directions; the session is untouched. It can return true while
// IsReachable still says false, when offline is forced.
bool BackendClient::CheckReachability() {
  if (!IsConfigured()) return false;
  // A client of its own: the check may run on another thread than the calls.
  httplib::Client http(S().url);
  http.set_connection_timeout(2, 0);
  http.set_read_timeout(5, 0);
  auto res = http.Get("/health");
  const bool reached = res && res->status == 200;
  S().reachable = reached;
  return reached;
}

BackendError BackendClient::OfflineError(const std::string& operation) {
  BackendError e;
  e.Error = cConnectionError;
  e.ErrorMessage = IsConfigured() ? "Offline: the backend did not answer (" + operation + ")"
                                  : "Offline: the backend is not reachable in this build (" + operation + ")";
  return e;
}

// Blocks the caller for the whole exchange, including the waits between attempts.
void BackendClient::Post(const std::string& path, nlohmann::ordered_json body, bool write, const DataCallback& onData,
                         const ErrorCallback& onError) {
  auto fail = [&](const BackendError& e) {
    if (onError)
      onError(e);
    else
      engine::Log::Warning("[BackendClient] " + e.ErrorMessage + "; nobody was waiting for the answer");
  };
  if (!IsReachable()) {
    fail(OfflineError(path));
    return;
  }
  // A request id can only be added to an object, so any other body is replaced by an empty one.
  if (!body.is_object()) body = nlohmann::ordered_json::object();
  if (write && !body.contains("RequestId")) body["RequestId"] = RandomHex(16);
  // Turned into text once, before the loop, so each attempt sends the same bytes with the same
  // RequestId. An id made per attempt would make a retry look like a new write.
  const std::string text = body.dump();
  nlohmann::ordered_json data;
  BackendError error;
  for (int attempt = 1;; ++attempt) {
    if (Exchange(path, text, data, error)) break;
    // A lost connection may have lost the reply only: a write goes again with its id.
    if (!write || attempt >= cWriteAttempts) {
      // From here on IsReachable is false, so later calls fail at once instead of each waiting for
      // its own timeout.
      S().reachable = false;
      engine::Log::Warning("[BackendClient] " + error.ErrorMessage + " (" + path + "); going offline");
      fail(error);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(cRetryDelayMs * attempt));
  }
  // The service answered but refused, or its reply had no usable data. Such a call is not
  // repeated, even if it is a write.
  if (error.HttpCode != 0) {
    fail(error);
    return;
  }
  if (onData) onData(data);
}

namespace {
// The session a sign-in answered becomes the client's.
LoginResult TakeSession(const nlohmann::ordered_json& data) {
  // Missing fields fall back to empty values instead of throwing, so a reply without a
  // SessionTicket leaves the client signed out.
  auto& s = S();
  s.token = data.value("SessionTicket", std::string());
  s.playerId = data.value("PlayFabId", std::string());
  // Each level defaults to an empty object, so a reply without "EntityToken" or "Entity" gives an
  // empty id and type.
  const auto entity =
      data.value("EntityToken", nlohmann::ordered_json::object()).value("Entity", nlohmann::ordered_json::object());
  s.entity = EntityKey{entity.value("Id", std::string()), entity.value("Type", std::string())};
  LoginResult result;
  result.PlayFabId = s.playerId;
  result.Entity = s.entity;
  result.NewlyCreated = data.value("NewlyCreated", false);
  result.InfoResultPayload = data.value("InfoResultPayload", nlohmann::ordered_json::object());
  return result;
}
}  // namespace

void BackendClient::LoginWithDevice(bool createAccount, const std::function<void(const LoginResult&)>& onResult,
                                    const ErrorCallback& onError) {
  // Tested before InstallCredential, so that offline mode creates no credential file.
  if (!IsConfigured()) {
    if (onError) onError(OfflineError("LoginWithDevice"));
    return;
  }
  const auto [device, secret] = InstallCredential();
  nlohmann::ordered_json body{{"DeviceId", device}, {"InstallSecret", secret}, {"CreateAccount", createAccount}};
  // The sign-in proves itself with the install's secret, so it goes out without the old session's
  // header.
  S().token.clear();
  Post(
      "/Client/LoginWithDevice", std::move(body), false,
      [onResult](const nlohmann::ordered_json& data) {
        // The session is stored before the callback runs, so `onResult` can already make calls as
        // the new player.
        const LoginResult result = TakeSession(data);
        if (onResult) onResult(result);
      },
      onError);
}

void BackendClient::LoginWithGoogleAccount(const std::string& serverAuthCode,
                                           const std::function<void(const LoginResult&)>& onResult,
                                           const ErrorCallback& onError) {
  if (!IsConfigured()) {
    if (onError) onError(OfflineError("LoginWithGoogleAccount"));
    return;
  }
  // The session in hand stays until the service has said who the code belongs to.
  const std::string previous = S().token;
  S().token.clear();
  Post(
      "/Client/LoginWithGoogleAccount", nlohmann::ordered_json{{"ServerAuthCode", serverAuthCode}}, false,
      [onResult](const nlohmann::ordered_json& data) {
        const LoginResult result = TakeSession(data);
        if (onResult) onResult(result);
      },
      [previous, onError](const BackendError& error) {
        // Also reached when Post refuses before sending, so trying this while unreachable does not
        // cost the player the token in hand.
        if (S().token.empty()) S().token = previous;
        if (onError) onError(error);
      });
}

void BackendClient::LinkGoogleAccount(const std::string& serverAuthCode, bool forceLink,
                                      const std::function<void()>& onDone, const ErrorCallback& onError) {
  if (!IsConfigured()) {
    if (onError) onError(OfflineError("LinkGoogleAccount"));
    return;
  }
  // Sent as a write, unlike the sign-ins, so it gets a request id and is repeated after a lost
  // connection.
  Post(
      "/Client/LinkGoogleAccount", nlohmann::ordered_json{{"ServerAuthCode", serverAuthCode}, {"ForceLink", forceLink}},
      true,
      [onDone](const nlohmann::ordered_json&) {
        if (onDone) onDone();
      },
      onError);
}

void BackendClient::LinkAndroidDeviceID(bool forceLink, const std::function<void()>& onDone,
                                        const ErrorCallback& onError) {
  if (!IsConfigured()) {
    if (onError) onError(OfflineError("LinkAndroidDeviceID"));
    return;
  }
  // Reads the same pair LoginWithDevice sends, or makes and stores one if there is none yet.
  const auto [device, secret] = InstallCredential();
  Post(
      "/Client/LinkAndroidDeviceID",
      nlohmann::ordered_json{{"DeviceId", device}, {"InstallSecret", secret}, {"ForceLink", forceLink}}, true,
      [onDone](const nlohmann::ordered_json&) {
        if (onDone) onDone();
      },
      onError);
}

void BackendClient::SignOut() {
  auto& s = S();
  s.token.clear();
  s.playerId.clear();
  s.entity = {};
}

// With the file gone, the next LoginWithDevice makes a new device id and secret, so the service
// sees another install.
void BackendClient::ForgetCredentials() {
  auto& s = S();
  s.token.clear();
  s.playerId.clear();
  s.entity = {};
  std::error_code ec;
  // An empty dataDir would turn the path into one relative to the working directory. A file that
  // is already missing is no error.
  if (!s.dataDir.empty()) std::filesystem::remove(std::filesystem::path(s.dataDir) / cCredentialFile, ec);
}

// Sends no session token and leaves `reachable` as it was, so a failed download does not take the
// client offline.
void BackendClient::Download(const std::string& address, const std::function<void(const std::string&)>& onBytes,
                             const ErrorCallback& onError) {
  if (!IsReachable()) {
    if (onError) onError(OfflineError("Download"));
    return;
  }
  // Service paths use the shared client; a full address gets a client that lives for this one
  // request.
  httplib::Result res = [&] {
    if (!address.empty() && address.front() == '/') return Http().Get(address);
    // A full address: split it into the server and the path.
    const auto scheme = address.find("://");
    // The search starts three characters after "://" begins, so the scheme's own slashes are not
    // taken for the path: with a four-letter scheme it starts at 7. With no further slash, the
    // whole address is the server and the path is "/".
    const auto slash = scheme == std::string::npos ? std::string::npos : address.find('/', scheme + 3);
    httplib::Client other(address.substr(0, slash));
    other.set_connection_timeout(2, 0);
    return other.Get(slash == std::string::npos ? "/" : address.substr(slash));
  }();
  if (!res || res->status != 200) {
    BackendError e;
    // 0 tells the caller that no response came at all, as opposed to a status other than 200.
    e.HttpCode = res ? res->status : 0;
    e.ErrorMessage = res ? "HTTP " + std::to_string(res->status) : httplib::to_string(res.error());
    if (onError) onError(e);
    return;
  }
  if (onBytes) onBytes(res->body);
}

void BackendClient::ExecuteFunction(const ExecuteFunctionRequest& request,
                                    const std::function<void(const ExecuteFunctionResult&)>& onResult,
                                    const ErrorCallback& onError) {
  // Goes through Call so that the offline error names the function rather than the service path.
  if (!IsConfigured()) {
    Call(request.FunctionName, onError);
    return;
  }
  nlohmann::ordered_json body{{"FunctionName", request.FunctionName},
                              {"FunctionParameter", request.FunctionParameter},
                              {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent}};
  // Posted as a write, since a function may change data: the request id lets a retry be
  // recognised.
  Post(
      "/CloudScript/ExecuteFunction", std::move(body), true,
      [onResult](const nlohmann::ordered_json& data) {
        ExecuteFunctionResult result;
        result.FunctionName = data.value("FunctionName", std::string());
        // A JSON null counts as no result, so the optional stays empty. The contains test must
        // come first, because indexing a const object with a missing key is undefined.
        if (data.contains("FunctionResult") && !data["FunctionResult"].is_null())
          result.FunctionResult = data["FunctionResult"];
        result.FunctionResultTooLarge = data.value("FunctionResultTooLarge", false);
        result.ExecutionTimeMilliseconds = data.value("ExecutionTimeMilliseconds", 0);
        if (onResult) onResult(result);
      },
      onError);
}

// Sends nothing, even when the client is configured and online.
void BackendClient::Call(const std::string& operation, const ErrorCallback& onError) {
  const BackendError error = OfflineError(operation);
  if (onError) {
    onError(error);
  } else {
    engine::Log::Warning("[BackendClient] " + error.ErrorMessage + "; nobody was waiting for the answer");
  }
}

}  // namespace platform::backend
