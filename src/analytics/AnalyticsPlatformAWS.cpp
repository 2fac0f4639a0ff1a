#include "analytics/AnalyticsPlatformAWS.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/EventStream.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/DeviceInfo.h"

namespace Quenzo::Analytics {

using platform::backend::BackendClient;

AnalyticsPlatformAWS::AnalyticsPlatformAWS()
    : _stream(std::make_unique<platform::analytics::EventStream>()), _superProperties(&_ownSuperProperties) {}

AnalyticsPlatformAWS::~AnalyticsPlatformAWS() = default;

void AnalyticsPlatformAWS::Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) {
  _analyticsConfig = std::move(analyticsConfig);
  if (_dataDir.empty()) _dataDir = engine::Application::persistentDataPath();
  if (!_dataDir.empty()) platform::device::SetDataDir(_dataDir);
  _deviceId = platform::device::HashedIdentifier();
  _nickname = platform::device::DeviceName();
  if (_dataDir.empty()) {
    engine::Log::Info("[AnalyticsPlatformAWS] No data folder: events are not streamed in this run");
    return;
  }
  _stream->Open(std::filesystem::path(_dataDir) / cOutboxFile);
  _open = true;
}

void AnalyticsPlatformAWS::SetNickname(const std::string& /*userID*/) {}

void AnalyticsPlatformAWS::SetSuperProperties(const AnalyticsProperties& properties) { _superProperties = &properties; }

AnalyticsProperties AnalyticsPlatformAWS::Merge(const AnalyticsProperties& superProperties,
                                                const AnalyticsProperties* properties) {
  AnalyticsProperties merged;
  if (!properties) return merged;
  merged.Reserve(superProperties.Size() + properties->Size());
  for (const auto& [key, value] : superProperties) merged.Set(key, value);
  for (const auto& [key, value] : *properties) merged.Set(key, value);
  return merged;
}

std::string AnalyticsPlatformAWS::BuildRecord(const std::string& eventName, int gameId, const std::string& deviceId,
                                              const std::string& nickname, const AnalyticsProperties& merged) {
  nlohmann::ordered_json record;
  record["Event Name"] = eventName;
  record["Game ID"] = gameId;
  record["Device ID"] = deviceId;
  record["Nickname"] = nickname;
  record["Properties"] = ToJson(merged);
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsPlatformAWS::TrackEvent(const std::string& eventName, const AnalyticsProperties* properties) {
  if (!_analyticsConfig || !_open) {
    // Never initialised (no configuration): there is no game number to write.
    if (!_analyticsConfig && !_warnedUninitialised)
      engine::Log::Warning("[AnalyticsPlatformAWS] Not initialised: events are not streamed in this run");
    _warnedUninitialised = true;
    return;
  }
  PutRecord(eventName, Merge(*_superProperties, properties));
}

void AnalyticsPlatformAWS::PutRecord(const std::string& eventName, AnalyticsProperties merged) {
  // The record is written on the stream's thread: the game's thread only hands the values over.
  _stream->PutRecord(eventName,
                     [eventName, gameId = _analyticsConfig->GameID, device = _deviceId, nickname = _nickname,
                      merged = std::move(merged)] { return BuildRecord(eventName, gameId, device, nickname, merged); });
}

void AnalyticsPlatformAWS::LogCompletions() {
  for (const auto& done : _stream->TakeCompletions()) {
    if (done.Ok)
      engine::Log::Info(fmt::format("Successfully send event '{0}' to kinesis with sequence number {1}", done.EventName,
                                    done.SequenceNumber));
    else
      engine::Log::Error(fmt::format("Error when sending event '{0}' to aws kinesis", done.EventName));
  }
}

std::size_t AnalyticsPlatformAWS::FlushToService() {
  if (!BackendClient::IsClientLoggedIn() || !BackendClient::IsReachable()) return 0;
  _stream->Drain();
  const std::size_t sent = _stream->Flush([this](const std::vector<std::string>& lines) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& line : lines) {
      auto record = nlohmann::ordered_json::parse(line, nullptr, false);
      // A line cut short by a crash is dropped, not sent.
      if (!record.is_discarded() && record.is_object()) records.push_back(std::move(record));
    }
    bool ok = false;
    BackendClient::Post(
        cEndpoint,
        nlohmann::ordered_json{{"StreamName", _streamName}, {"PartitionKey", "partitionKey"}, {"Records", records}},
        true, [&ok](const nlohmann::ordered_json&) { ok = true; },
        [](const platform::backend::BackendError& error) {
          // The report names the code and the service's message, never the body sent.
          engine::Log::Warning("[AnalyticsPlatformAWS] The event records stay in the outbox: " +
                               error.GenerateErrorReport());
        });
    return ok;
  });
  if (sent > 0) engine::Log::Info(fmt::format("[AnalyticsPlatformAWS] {} event records sent to the service", sent));
  return sent;
}

void AnalyticsPlatformAWS::Update() {
  LogCompletions();
  _sinceFlush += engine::Time::unscaledDeltaTime();
  if (_sinceFlush < cFlushInterval) return;
  _sinceFlush = 0;
  FlushToService();
}

void AnalyticsPlatformAWS::OnApplicationPause(bool paused) {
  if (paused) FlushToService();
}

void AnalyticsPlatformAWS::OnApplicationQuit() {
  _stream->Drain();
  LogCompletions();
  FlushToService();
}

}  // namespace Quenzo::Analytics
