#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Quenzo {

// One analytics event as it left the game: its name and its properties in the order
// they were added.
struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
};

}  // namespace Quenzo
