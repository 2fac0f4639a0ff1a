// A cloud function's reply, as any bytes the network may bring: it becomes a result or an
// error value, never a crash, and a failure always carries an error.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/ServerResponse.h"
#include "engine/core/Log.h"
#include "platform/backend/BackendCalls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  auto tree = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
  if (tree.is_discarded()) return 0;
  platform::backend::ExecuteFunctionResult result;
  result.FunctionName = "Fuzz";
  result.FunctionResult = tree;
  Quenzo::QuenzoServerResponse response(result);
  if (!response.Success() && !response.QuenzoError()) std::abort();
  return 0;
}
