/*
 * Posts events and three player statistics to the backend. TrackEvent first checks the sign-in and
 * the connection, runs OnLoginSuccess on the first event that passes, posts the event with its
 * merged body, and then lets UpdateStatisitics post the counters if they changed. Nothing is
 * queued here: an event that fails a check is gone.
 */
#include "analytics/AnalyticsPlatformPlayfab.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/backend/BackendClient.h"

namespace Quenzo::Analytics {

using platform::backend::BackendClient;
using platform::backend::BackendError;

std::string AnalyticsPlatformPlayfab::EventName(const std::string& eventName) {
  std::string out = eventName;
  std::replace(out.begin(), out.end(), ' ', '_');
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string AnalyticsPlatformPlayfab::PlayfabStyleKey(std::string_view strIn) {
  std::string out;
  out.reserve(strIn.size());
  for (char c : strIn)
    if (c != ' ') out += c;
  return out;
}

// Keys are styled before they are set, so two that differ only in spaces meet: a super property
// "AB Cohort" = 1 and an event's "ABCohort" = 2 give one entry, ABCohort = 2, at the super
// property's place. A null event map gives an empty body, without the super properties.
AnalyticsProperties AnalyticsPlatformPlayfab::Body(const AnalyticsProperties& superProperties,
                                                   const AnalyticsProperties* properties) {
  AnalyticsProperties body;
  if (!properties) return body;
  for (const auto& [key, value] : superProperties) body.Set(PlayfabStyleKey(key), value);
  for (const auto& [key, value] : *properties) body.Set(PlayfabStyleKey(key), value);
  return body;
}

void AnalyticsPlatformPlayfab::Init(std::shared_ptr<const AnalyticsConfig> /*analyticsConfig*/) {
  // The device's one sign-in is the profile service's, made when the backend is named; the
  // platform reports under it from the first event after it, and drops events before it.
  _signedInSeen = false;
}

void AnalyticsPlatformPlayfab::OnLoginSuccess() {
  _signedInSeen = true;
  engine::Log::Info("Congratulations, you made your first successful API call!");
  UpdateStatisitics();
  // The account's public name is not set from the device: it may carry the owner's name.
}

void AnalyticsPlatformPlayfab::SetNickname(const std::string& /*userID*/) {}

void AnalyticsPlatformPlayfab::SetSuperProperties(const AnalyticsProperties& properties) {
  // Only the address is kept: later changes to the map show in the next event, and the map must
  // outlive its use here.
  _superProperties = &properties;
}

void AnalyticsPlatformPlayfab::UpdateStatisitics() {
  auto* source = Service<AnalyticsStatisticsSource>::Get();
  if (!BackendClient::IsClientLoggedIn() || !source) return;
  const std::array<int, 3> values{source->Level(), source->SectionAttempts(), source->TotalFails()};
  // All three go out when one differs. Before the first success the optional is empty and equals
  // no values.
  if (_sentStatistics == values) return;
  nlohmann::ordered_json stats = nlohmann::ordered_json::array();
  static constexpr const char* cNames[] = {"level", "level_attempts", "total_fails"};
  for (std::size_t i = 0; i < values.size(); ++i) stats.push_back({{"StatisticName", cNames[i]}, {"Value", values[i]}});
  BackendClient::Post(
      cStatisticsEndpoint, nlohmann::ordered_json{{"Statistics", stats}}, true,
      [this, values](const nlohmann::ordered_json&) {
        // Remembered only once the post succeeds, so after a failure the same values are tried
        // again at a later call.
        _sentStatistics = values;
        engine::Log::Info("User statistics updated");
      },
      [](const BackendError& error) { engine::Log::Error(error.GenerateErrorReport()); });
}

void AnalyticsPlatformPlayfab::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  if (!BackendClient::IsClientLoggedIn() || !BackendClient::IsReachable()) return;
  if (!_signedInSeen) OnLoginSuccess();
  const AnalyticsProperties body = Body(*_superProperties, properties.get());
  BackendClient::Post(cWriteEventEndpoint,
                      nlohmann::ordered_json{{"EventName", EventName(eventName)}, {"Body", ToJson(body)}}, true,
                      nullptr, [](const BackendError& error) {
                        engine::Log::Error("Error tracking event into playfab: " + error.GenerateErrorReport());
                      });
  UpdateStatisitics();
}

}  // namespace Quenzo::Analytics
