#pragma once
// Recovering an account through the phone platform's games account: linking that account
// and more installs to a player, and finding the player a games account or an install
// belongs to.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Api.h"

namespace quenzo_server {

using AccountHandler = std::function<nlohmann::json(Context&, const nlohmann::json& body)>;
using AddAccountRoute = std::function<void(const std::string& path, bool write, const AccountHandler& handler)>;

// /Client/LinkGoogleAccount and /Client/LinkAndroidDeviceID, for the signed-in caller.
void AddAccountRoutes(const AddAccountRoute& add);

// The games account a server auth code stands for: its id and its proof. The platform's
// stand-in gives "id:proof"; a refused code throws.
struct PlatformCode {
  std::string user;
  std::string proof;
};
PlatformCode ParseServerAuthCode(const nlohmann::json& body);

// The player the games account is linked to; throws when none is, or the proof differs.
std::string PlayerOfGoogleAccount(Connection& db, const PlatformCode& code);

// The player an install linked by /Client/LinkAndroidDeviceID opens, with its secret's
// hash; none when the device was never linked so.
struct LinkedDevice {
  std::string playerId;
  std::string secretHash;
};
std::optional<LinkedDevice> LinkedDeviceOf(Connection& db, const std::string& deviceId);

}  // namespace quenzo_server
