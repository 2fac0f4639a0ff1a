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

// The stream's thread writes what is queued before it ends, and those records read the
// identity: the stream goes first.
AnalyticsPlatformAWS::~AnalyticsPlatformAWS() { _stream.reset(); }

void AnalyticsPlatformAWS::Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) {
  _analyticsConfig = std::move(analyticsConfig);
  if (_dataDir.empty()) _dataDir = engine::Application::persistentDataPath();
  if (!_dataDir.empty()) platform::device::SetDataDir(_dataDir);
  // Queued records read the identity they were made with.
  _stream->Drain();
  _identity =
      std::make_unique<const Identity>(Identity{_analyticsConfig ? _analyticsConfig->GameID : 0,
                                                platform::device::HashedIdentifier(), platform::device::DeviceName()});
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
  // Written straight as text: the same bytes as the JSON library's compact form.
  std::string record;
  record.reserve(256 + merged.Size() * 40);
  record += "{\"Event Name\":";
  AppendJsonString(record, eventName);
  record += ",\"Game ID\":" + std::to_string(gameId) + ",\"Device ID\":";
  AppendJsonString(record, deviceId);
  record += ",\"Nickname\":";
  AppendJsonString(record, nickname);
  record += ",\"Properties\":";
  AppendJsonText(record, merged);
  record += '}';
  return record;
}

const SharedProperties& AnalyticsPlatformAWS::SuperSnapshot() {
  if (!_superSnapshot || *_superSnapshot != *_superProperties)
    _superSnapshot = std::make_shared<const AnalyticsProperties>(*_superProperties);
  return _superSnapshot;
}

void AnalyticsPlatformAWS::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  if (!_analyticsConfig || !_open) {
    // Never initialised (no configuration): there is no game number to write.
    if (!_analyticsConfig && !_warnedUninitialised)
      engine::Log::Warning("[AnalyticsPlatformAWS] Not initialised: events are not streamed in this run");
    _warnedUninitialised = true;
    return;
  }
  // The game's thread only hands over shared, unchanging maps: the merge and the record
  // are made on the stream's thread.
  SharedProperties super = properties ? SuperSnapshot() : nullptr;
  _stream->PutRecord(eventName, [eventName, identity = _identity.get(), super = std::move(super), properties] {
    const AnalyticsProperties none;
    return BuildRecord(eventName, identity->gameId, identity->deviceId, identity->nickname,
                       Merge(super ? *super : none, properties.get()));
  });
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
