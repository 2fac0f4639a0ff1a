#pragma once
// The backend client's one HTTP exchange, shared by the main loop's calls and the poller's
// thread. Touches no client state, so any thread may use it with a connection of its own.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/backend/BackendRecords.h"

namespace httplib {
class Client;
}

namespace platform::backend {

// Posts `body` to `path` with the session `token`. True when the service answered: `data`
// holds the reply's "data", or `error` its refusal (HttpCode set). False when no answer came.
bool HttpExchange(httplib::Client& http, const std::string& token, const std::string& path, const std::string& body,
                  nlohmann::ordered_json& data, BackendError& error);

}  // namespace platform::backend
