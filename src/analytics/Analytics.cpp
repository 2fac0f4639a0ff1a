/*
 * Passes analytics calls on to a list of platforms and keeps a failure in one of them from
 * reaching the others or the caller. Init, events, super properties and nicknames all go through
 * ForEachPlatform, which catches and logs per platform. The configuration must be set before Init,
 * which does nothing but log without one.
 */
#include "analytics/Analytics.h"

#include <fmt/format.h>

#include <exception>

#include "analytics/AnalyticsProperties.h"
#include "config/ConfigFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/TypeName.h"

namespace Quenzo::Analytics {

// Gives null when either the finder or its asset is absent; Init reports that case.
std::shared_ptr<const AnalyticsConfig> LoadAnalyticsConfig() {
  auto* finder = ConfigFinder::Instance();
  const AnalyticsConfig* config = finder ? finder->AnalyticsConfig() : nullptr;
  return config ? std::make_shared<const AnalyticsConfig>(*config) : nullptr;
}

void Analytics::AddPlatform(AnalyticsPlatform* platform) {
  if (platform) _platforms.emplace_back(platform);
}

// An entry whose platform no longer exists reads as null and is left out.
std::vector<AnalyticsPlatform*> Analytics::Platforms() const {
  std::vector<AnalyticsPlatform*> out;
  for (const auto& p : _platforms)
    if (p) out.push_back(p.Get());
  return out;
}

// `operation` is used only in the log text. typeid on the dereferenced pointer names the concrete
// platform, not the base class.
template <class F>
void Analytics::ForEachPlatform(const char* operation, F&& call) {
  // By index, re-reading the length: a platform may be added while delivering.
  for (std::size_t i = 0; i < _platforms.size(); ++i) {
    // Fetched anew on each pass, because an added platform can move the vector's storage.
    AnalyticsPlatform* platform = _platforms[i].Get();
    if (!platform) continue;
    try {
      call(*platform);
    } catch (const std::exception& e) {
      engine::Log::Error(
          fmt::format("[Analytics] {} failed on {}: {}", operation, TypeName::Simple(typeid(*platform)), e.what()));
    } catch (...) {
      engine::Log::Error(fmt::format("[Analytics] {} failed on {}", operation, TypeName::Simple(typeid(*platform))));
    }
  }
}

void Analytics::Init() {
  if (!_analyticsConfig) {
    engine::Log::Error("Cant find Analytics Config, analytics not initiating.");
    return;
  }
  // Reaches the platforms in the list at this time; one added afterwards has to be initialised by
  // its owner.
  ForEachPlatform("Init", [&](AnalyticsPlatform& p) { p.Init(_analyticsConfig); });
}

void Analytics::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  if (_consoleLine) {
    // Rendering the map is the costly part, so it is skipped along with the line.
    const std::string rendered = properties ? ToJsonText(*properties, 2) : "null";
    engine::Log::Info(fmt::format("AnalyticsEvent: name = '{0}', properties = {1}", eventName, rendered));
  }
  ForEachPlatform("TrackEvent", [&](AnalyticsPlatform& p) { p.TrackEvent(eventName, properties); });
}

void Analytics::SetSuperProperties(const AnalyticsProperties& props) {
  // Handed on by reference, so the caller's map has to outlive the platforms that keep it.
  ForEachPlatform("SetSuperProperties", [&](AnalyticsPlatform& p) { p.SetSuperProperties(props); });
}

void Analytics::SetNickname(const std::string& nickname) {
  ForEachPlatform("SetNickname", [&](AnalyticsPlatform& p) { p.SetNickname(nickname); });
}

}  // namespace Quenzo::Analytics
