// Links of games accounts and installs to players. A games account is proved by its code;
// an install by its own secret, so a device id alone moves nothing.
#include "AccountRoutes.h"

#include <cctype>

#include "Crypto.h"

namespace quenzo_server {

using nlohmann::json;

namespace {

constexpr const char* cGooglePlatform = "google";
constexpr size_t cMinimumSecret = 32;
// The service's numbers for a games account or an install that is another player's.
constexpr int cLinkedAccountAlreadyClaimed = 1012;
constexpr int cLinkedDeviceAlreadyClaimed = 1013;

// Takes 1 to 64 letters, digits, '-' or '_'. The characters are read as unsigned because
// `std::isalnum` is undefined for negative values.
bool PlainId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (unsigned char ch : id)
    if (!std::isalnum(ch) && ch != '-' && ch != '_') return false;
  return true;
}

// The player that holds the install now, and the hash of its secret.
std::optional<LinkedDevice> DeviceHolder(Connection& db, const std::string& deviceId) {
  // A linked row wins over the `accounts` row. Linking leaves `accounts` untouched, so after a
  // move that table still names the earlier player for the device.
  if (auto linked = LinkedDeviceOf(db, deviceId)) return linked;
  auto row = db.One("SELECT player_id, secret_hash FROM accounts WHERE device_id = $1", {deviceId});
  if (!row) return std::nullopt;
  return LinkedDevice{*(*row)[0], *(*row)[1]};
}

// Links the proved games account to the caller. Linking it again to the same player changes
// nothing and succeeds; taking it from another player needs `ForceLink`.
json LinkGoogleAccount(Context& c, const json& body) {
  const PlatformCode code = ParseServerAuthCode(body);
  const bool force = body.value("ForceLink", false);
  const std::string proofHash = Sha256Hex(code.proof);
  auto row = c.db.One("SELECT player_id, secret_hash FROM platform_links WHERE platform = $1 AND platform_user = $2",
                      {cGooglePlatform, code.user});
  if (row) {
    // The proof is checked before the owner, so `ForceLink` can't replace it, and a caller with a
    // wrong proof gets 401 whoever holds the account.
    if (!SameText(*(*row)[1], proofHash))
      throw ApiError{401, Codes::InvalidCredentials, "the Google account's code is not valid"};
    if (*(*row)[0] == c.playerId) return json::object();
    if (!force) throw ApiError{409, cLinkedAccountAlreadyClaimed, "the Google account is linked to another player"};
  }
  // One Google account a player, and one player a Google account.
  c.db.Exec("DELETE FROM platform_links WHERE platform = $1 AND (platform_user = $2 OR player_id = $3)",
            {cGooglePlatform, code.user, c.playerId});
  c.db.Exec(
      "INSERT INTO platform_links (platform, platform_user, player_id, secret_hash, linked_at) "
      "VALUES ($1, $2, $3, $4, $5)",
      {cGooglePlatform, code.user, c.playerId, proofHash, c.now});
  return json::object();
}

// Moves or adds an install to the caller. A device with no holder is linked straight away, and the
// secret sent now becomes the one later calls must match.
json LinkAndroidDeviceID(Context& c, const json& body) {
  const std::string device = TextParam(body, "DeviceId", 128);
  const std::string secret = TextParam(body, "InstallSecret", 256);
  if (secret.size() < cMinimumSecret) throw ApiError{400, Codes::InvalidParams, "install secret too short"};
  const bool force = body.value("ForceLink", false);
  const std::string secretHash = Sha256Hex(secret);
  if (auto holder = DeviceHolder(c.db, device)) {
    // Only the install itself may move: its secret, not its id, proves it.
    if (!SameText(holder->secretHash, secretHash))
      throw ApiError{401, Codes::InvalidCredentials, "this device is signed in elsewhere with another secret"};
    // Also true when the caller holds the device through `accounts` alone; no linked row is
    // written then.
    if (holder->playerId == c.playerId) return json::object();
    if (!force) throw ApiError{409, cLinkedDeviceAlreadyClaimed, "the device is linked to another player"};
  }
  // Removes an earlier link of this device, so the insert leaves one row for it. Other devices of
  // the caller stay linked, unlike games accounts, which are one a player.
  c.db.Exec("DELETE FROM linked_devices WHERE device_id = $1", {device});
  c.db.Exec("INSERT INTO linked_devices (device_id, player_id, secret_hash, linked_at) VALUES ($1, $2, $3, $4)",
            {device, c.playerId, secretHash, c.now});
  return json::object();
}

}  // namespace

PlatformCode ParseServerAuthCode(const json& body) {
  const std::string code = TextParam(body, "ServerAuthCode", 400);
  const auto colon = code.find(':');
  PlatformCode parsed;
  // Without a colon both parts stay empty and the check below refuses the code. Only the first
  // colon splits: "ab:x:y" gives user "ab" and proof "x:y", whose length must still reach
  // `cMinimumSecret`.
  if (colon != std::string::npos) {
    parsed.user = code.substr(0, colon);
    parsed.proof = code.substr(colon + 1);
  }
  if (!PlainId(parsed.user) || parsed.proof.size() < cMinimumSecret)
    throw ApiError{400, Codes::InvalidParams, "not a server auth code"};
  return parsed;
}

// Takes an already parsed code and needs no signed-in caller. An unknown account answers 404, a
// known one with the wrong proof 401.
std::string PlayerOfGoogleAccount(Connection& db, const PlatformCode& code) {
  auto row = db.One("SELECT player_id, secret_hash FROM platform_links WHERE platform = $1 AND platform_user = $2",
                    {cGooglePlatform, code.user});
  if (!row) throw ApiError{404, Codes::AccountNotFound, "no player is linked to this Google account"};
  if (!SameText(*(*row)[1], Sha256Hex(code.proof)))
    throw ApiError{401, Codes::InvalidCredentials, "the Google account's code is not valid"};
  return *(*row)[0];
}

// Returns the hash without checking any secret; the caller must compare it before acting on the
// player id.
std::optional<LinkedDevice> LinkedDeviceOf(Connection& db, const std::string& deviceId) {
  auto row = db.One("SELECT player_id, secret_hash FROM linked_devices WHERE device_id = $1", {deviceId});
  if (!row) return std::nullopt;
  return LinkedDevice{*(*row)[0], *(*row)[1]};
}

void AddAccountRoutes(const AddAccountRoute& add) {
  // Both handlers change link rows, so they are registered with `write` set.
  add("/Client/LinkGoogleAccount", true, LinkGoogleAccount);
  add("/Client/LinkAndroidDeviceID", true, LinkAndroidDeviceID);
}

}  // namespace quenzo_server
