#pragma once
#include <memory>

#include "config/ConfigRecord.h"

namespace Quenzo {

class BrickConfig;

// A brick kind with its weight in a quest's brick list.
struct IncludeWeighting {
  std::shared_ptr<Quenzo::BrickConfig> BrickConfig;
  float Weighting = 1;
  static constexpr auto Members() {
    return MemberTable(Field("BrickConfig", &IncludeWeighting::BrickConfig),
                       Field("Weighting", &IncludeWeighting::Weighting));
  }
};

// {"BrickConfig": "<resource name>", "Weighting": 1}

}  // namespace Quenzo
