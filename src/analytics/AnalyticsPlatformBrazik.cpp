/*
 * Formats event names and keys for the publisher SDK and hands each event on by way of a key plan,
 * kept per event name. TrackEvent asks PlanFor for a plan that fits the event's keys, and a new
 * one is made when they differ. With a plain plan it passes the map, the plan and a writer
 * function, so the texts can be made later; otherwise it makes the texts at once and logs bad
 * keys. Init fills the provider list that each event is sent with, so it comes first.
 */
#include "analytics/AnalyticsPlatformBrazik.h"

#include <cctype>

#include "analytics/AnalyticsProperties.h"
#include "engine/core/Log.h"

namespace Quenzo::Analytics {

using platform::publisher::AnalyticsProvider;

void AnalyticsPlatformBrazik::Init(std::shared_ptr<const AnalyticsConfig> /*analyticsConfig*/) {
  _providers.push_back(AnalyticsProvider::BrazikAnalytics);
  _providers.push_back(AnalyticsProvider::GameAnalytics);
}

// Different names can end up equal: "AB Cohort" and "ab_cohort" both give abcohort. MakePlan looks
// for such twins among an event's keys.
std::string AnalyticsPlatformBrazik::ToBrazikFormatString(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Keys are compared in order, because the formatted texts are matched to the entries by index: the
// same keys in another order need a new plan. A null map counts as one with no keys.
bool AnalyticsPlatformBrazik::Fits(const KeyPlan& plan, const AnalyticsProperties* properties) {
  const std::size_t size = properties ? properties->Size() : 0;
  if (plan.keys.size() != size) return false;
  for (std::size_t i = 0; i < size; ++i)
    if (!(plan.keys[i] == properties->Entries()[i].first)) return false;
  return true;
}

AnalyticsPlatformBrazik::SharedPlan AnalyticsPlatformBrazik::MakePlan(const std::string& eventName,
                                                                      const AnalyticsProperties* properties) {
  auto plan = std::make_shared<KeyPlan>();
  plan->formattedName = ToBrazikFormatString(eventName);
  if (properties) {
    plan->keys.reserve(properties->Size());
    plan->formatted.reserve(properties->Size());
    for (const auto& [key, value] : *properties) {
      std::string formatted = ToBrazikFormatString(key);
      // Once false, the flag stays false. The comparison with all earlier keys is quadratic, but
      // is paid only when a plan is made.
      for (const auto& earlier : plan->formatted) plan->plain = plan->plain && earlier != formatted;
      plan->plain = plan->plain && !key.empty();
      plan->keys.push_back(key);
      plan->formatted.push_back(std::move(formatted));
    }
  }
  return plan;
}

const AnalyticsPlatformBrazik::SharedPlan& AnalyticsPlatformBrazik::PlanFor(const std::string& eventName,
                                                                            const AnalyticsProperties* properties) {
  auto found = _plans.find(eventName);
  // A new slot goes into the map empty before its plan is made, so it stays null if making the
  // plan throws; the null test lets the next event fill it.
  if (found != _plans.end() && found->second && Fits(*found->second, properties)) return found->second;
  // A new plan, not the old one changed: events kept with the old one still read it.
  SharedPlan* plan = &_uncached;
  // A known name keeps its slot even when the map is full. With 512 names held, each further name
  // gets a fresh plan in the one shared slot, which the next such name overwrites.
  if (found != _plans.end())
    plan = &found->second;
  else if (_plans.size() < cMaxPlans)
    plan = &_plans.emplace(eventName, nullptr).first->second;
  *plan = MakePlan(eventName, properties);
  return *plan;
}

// The casts rely on TrackEvent passing the map first and its plan second, and on the plan fitting
// that map, so that formatted[i] belongs to entries[i].
void AnalyticsPlatformBrazik::WritePlain(const void* properties, const void* plan,
                                         platform::publisher::CustomProperties& out) {
  const auto& entries = static_cast<const AnalyticsProperties*>(properties)->Entries();
  const auto& formatted = static_cast<const KeyPlan*>(plan)->formatted;
  out.reserve(entries.size());
  // No key to report and none to drop as a twin: only absent values are left out.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The text is written straight into the new pair, and the pair is taken back when the value is
    // absent: three entries with the second absent give two pairs.
    auto& entry = out.emplace_back(formatted[i], std::string());
    if (!AppendText(entry.second, entries[i].second)) out.pop_back();
  }
}

void AnalyticsPlatformBrazik::FillWithChecks(const std::string& eventName, const AnalyticsProperties& properties,
                                             const KeyPlan& plan,
                                             std::vector<std::pair<std::string, std::string>>& map) const {
  for (std::size_t i = 0; i < properties.Size(); ++i) {
    const auto& [key, value] = properties.Entries()[i];
    if (key.empty()) {
      engine::Log::Error("NULL KEY");
      continue;
    }
    auto text = ToText(value);
    // Absent values leave before the twin check and so claim no name: with "A B" absent and "a_b"
    // = 5, ab = 5 is sent and no error is logged.
    if (!text) continue;
    const std::string& formatted = plan.formatted[i];
    bool taken = false;
    for (const auto& entry : map) taken = taken || entry.first == formatted;
    if (taken) {
      engine::Log::Error("[AnalyticsPlatformBrazik] Two keys of '" + eventName + "' read '" + formatted +
                         "'; the first is kept");
      continue;
    }
    map.emplace_back(formatted, std::move(*text));
  }
}

void AnalyticsPlatformBrazik::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  const SharedPlan& plan = PlanFor(eventName, properties.get());
  if (properties && !plan->plain) {
    // Checked now, so what is wrong with the keys is logged at the event.
    std::vector<std::pair<std::string, std::string>> map;
    map.reserve(properties->Size());
    FillWithChecks(eventName, *properties, *plan, map);
    platform::publisher::Orvane::TrackCustomEvent(plan->formattedName, std::move(map), "custom", _providers);
    return;
  }
  // The map and the plan are never changed once sent, so the SDK may write the texts when
  // they are read: the same texts, not made on the game's thread for every event.
  platform::publisher::DeferredProperties deferred;
  if (properties) deferred = {properties, plan, &WritePlain};
  platform::publisher::Orvane::TrackCustomEvent(std::string_view(plan->formattedName), std::move(deferred), "custom",
                                                _providers);
}

}  // namespace Quenzo::Analytics
