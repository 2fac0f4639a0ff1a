#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Quenzo {

// One analytics event as it left the game: its name and its properties as JSON in the
// order they were added (enumerations by number); `hasProperties` is false for an event
// sent without a map.
struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  bool hasProperties = true;
};

}  // namespace Quenzo
