#pragma once
#include <memory>

#include "config/ConfigJson.h"

namespace Quenzo {

class BrickConfig;

// A brick kind with its weight in a quest's brick list.
struct IncludeWeighting {
  std::shared_ptr<Quenzo::BrickConfig> BrickConfig;
  float Weighting = 1;
};

// {"BrickConfig": "<resource name>", "Weighting": 1}
void from_json(const nlohmann::json& j, IncludeWeighting& w);

}  // namespace Quenzo
