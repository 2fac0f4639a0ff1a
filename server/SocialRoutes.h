#pragma once
// The social endpoints: the friends list, other players' profiles and the chat channels.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Api.h"

namespace quenzo_server {

using SocialHandler = std::function<nlohmann::json(Context&, const nlohmann::json& body)>;
using AddRoute = std::function<void(const std::string& path, bool write, const SocialHandler& handler)>;

// A route that only reads: its handler runs in a read transaction beside the writers and
// may leave a `followUp` write.
using AddReadRoute = std::function<void(const std::string& path, const SocialHandler& handler)>;

void AddSocialRoutes(const AddRoute& add, const AddReadRoute& addRead);

// Writes the caller's blocked ids, comma-separated, into its read-only "blocked-players".
void SyncBlockedPlayers(Context& c);

// The channel names a player may read and write; refusals are thrown as ApiError.
void CheckChannelAccess(Context& c, const std::string& channel, bool publish);

}  // namespace quenzo_server
