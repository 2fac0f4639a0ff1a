/*
 * Counters go straight to the preferences with no copy in memory, so one never set reads as 0 and
 * its first increment stores 1.
 */
#include "analytics/AnalyticsValueStore.h"

#include "engine/core/Prefs.h"

namespace Quenzo::Analytics {

void AnalyticsValueStore::SetValue(const std::string& key, int value) {
  engine::PlayerPrefs::SetInt(GetKey(key), value);
}

int AnalyticsValueStore::GetValue(const std::string& key) const { return engine::PlayerPrefs::GetInt(GetKey(key), 0); }

void AnalyticsValueStore::IncrementValue(const std::string& key) { SetValue(key, GetValue(key) + 1); }

}  // namespace Quenzo::Analytics
