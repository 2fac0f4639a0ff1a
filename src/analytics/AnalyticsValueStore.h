#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quenzo::Analytics {

// Integer counters kept in the preferences store under "vs-" and the counter's name.
class AnalyticsValueStore : public engine::Component {
 public:
  static std::string GetKey(const std::string& key) { return "vs-" + key; }
  void SetValue(const std::string& key, int value);
  int GetValue(const std::string& key) const;
  void IncrementValue(const std::string& key);
};

}  // namespace Quenzo::Analytics
