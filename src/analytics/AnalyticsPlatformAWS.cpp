/*
 * Turns analytics events into JSON records, stores them in an outbox through an event stream and
 * posts them to the backend in batches. TrackEvent queues a closure on the game's thread; the
 * stream's thread runs it to merge the super properties with the event's own and build the text.
 * Update logs finished records and flushes at an interval, and pausing or quitting flushes as
 * well. Init must run first, since it makes the identity that the closures read and opens the
 * outbox. The closures hold plain pointers to that identity and to the stream-side cache, so the
 * queue has to be emptied before either goes away.
 */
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

namespace {
// What follows the event's name in every record up to its properties: written straight as
// text, the same bytes as the JSON library's compact form.
std::string IdentityText(int gameId, const std::string& deviceId, const std::string& nickname) {
  // Starts with a comma and ends at the open "Properties" value, so it fits only between the
  // event's name and the property object.
  std::string text = ",\"Game ID\":" + std::to_string(gameId) + ",\"Device ID\":";
  AppendJsonString(text, deviceId);
  text += ",\"Nickname\":";
  AppendJsonString(text, nickname);
  text += ",\"Properties\":";
  return text;
}

std::string RecordHead(const std::string& eventName, const std::string& identityText, std::size_t entries) {
  std::string record;
  // A size estimate to save reallocations, not a limit: 10 entries reserve 656 bytes.
  record.reserve(256 + entries * 40);
  record += "{\"Event Name\":";
  AppendJsonString(record, eventName);
  record += identityText;
  return record;
}
}  // namespace

AnalyticsPlatformAWS::AnalyticsPlatformAWS()
    : _stream(std::make_unique<platform::analytics::EventStream>()), _superProperties(&_ownSuperProperties) {}

// The stream's thread writes what is queued before it ends, and those records read the
// identity: the stream goes first.
AnalyticsPlatformAWS::~AnalyticsPlatformAWS() { _stream.reset(); }

// Can be called again: the queue is drained before the identity is replaced. A folder already set
// is kept; otherwise the application's own is used.
void AnalyticsPlatformAWS::Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) {
  _analyticsConfig = std::move(analyticsConfig);
  if (_dataDir.empty()) _dataDir = engine::Application::persistentDataPath();
  if (!_dataDir.empty()) platform::device::SetDataDir(_dataDir);
  // Queued records read the identity they were made with.
  _stream->Drain();
  Identity identity{_analyticsConfig ? _analyticsConfig->GameID : 0,
                    platform::device::HashedIdentifier(),
                    platform::device::DeviceName(),
                    {}};
  // The identity part is the same for every record until the next Init, so it is written once
  // here.
  identity.text = IdentityText(identity.gameId, identity.deviceId, identity.nickname);
  // This frees the old identity, to which queued closures may still point; the Drain above has to
  // stay ahead of it.
  _identity = std::make_unique<const Identity>(std::move(identity));
  if (_dataDir.empty()) {
    engine::Log::Info("[AnalyticsPlatformAWS] No data folder: events are not streamed in this run");
    return;
  }
  _stream->Open(std::filesystem::path(_dataDir) / cOutboxFile);
  // TrackEvent drops events until this is set.
  _open = true;
}

// Does nothing: the record's nickname is the device name read in Init.
void AnalyticsPlatformAWS::SetNickname(const std::string& /*userID*/) {}

// Keeps the address, not a copy. Later changes to the map are noticed through its revision number.
void AnalyticsPlatformAWS::SetSuperProperties(const AnalyticsProperties& properties) { _superProperties = &properties; }

// Super properties come first and the event's value wins on a shared key: {a:1, b:2} with {b:3,
// c:4} gives {a:1, b:3, c:4}. An event without properties gets an empty map, without the super
// properties.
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
  std::string record = RecordHead(eventName, IdentityText(gameId, deviceId, nickname), merged.Size());
  AppendJsonText(record, merged);
  record += '}';
  return record;
}

// Writes every super property once as JSON text without separating commas, noting where each entry
// stops. For a:1 and b:22 the text is "a":1"b":22 and the ends are 5 and 11.
void AnalyticsPlatformAWS::StreamSide::Take(SharedProperties changed) {
  superProperties = std::move(changed);
  written.clear();
  ends.clear();
  for (const auto& [key, value] : *superProperties) {
    AppendJsonKey(written, key);
    written += ':';
    AppendJsonValue(written, value);
    ends.push_back(written.size());
  }
}

// Must give the same bytes as BuildRecord on the result of Merge, which it calls itself for large
// events. The usual path copies ready-made text in place of building a merged map, so a change to
// either format has to be made in both.
std::string AnalyticsPlatformAWS::BuildRecordOf(const std::string& eventName, const Identity& identity,
                                                const StreamSide& side, const AnalyticsProperties* properties) {
  const AnalyticsProperties& superProperties = *side.superProperties;
  // One bit of `taken` stands for one event key, and shifting a 64-bit number by 64 or more is
  // undefined.
  constexpr std::size_t cMarked = 64;
  if (properties && properties->Size() > cMarked)
    return BuildRecord(eventName, identity.gameId, identity.deviceId, identity.nickname,
                       Merge(superProperties, properties));
  // What `Merge` gives: each super key in its place with the event's value when the event
  // has the key too, then the event's other keys in their order.
  std::string record =
      RecordHead(eventName, identity.text, superProperties.Size() + (properties ? properties->Size() : 0));
  record += '{';
  if (properties) {
    const auto& own = properties->Entries();
    std::uint64_t taken = 0;  // own keys already written in a super key's place
    bool first = true;
    const auto put = [&](const AnalyticsKey& key, const AnalyticsValue& value) {
      if (!first) record += ',';
      first = false;
      AppendJsonKey(record, key);
      record += ':';
      AppendJsonValue(record, value);
    };
    std::size_t begin = 0;
    for (std::size_t s = 0; s < superProperties.Size(); ++s) {
      const AnalyticsKey& key = superProperties.Entries()[s].first;
      const std::size_t end = side.ends[s];
      // The lookup comes first so that a super key the event lacks skips the scan; `i` equal to
      // own.size() means not found.
      std::size_t i = properties->Contains(key) ? 0 : own.size();
      while (i < own.size() && !(own[i].first == key)) ++i;
      if (i < own.size()) {
        taken |= std::uint64_t{1} << i;
        put(key, own[i].second);
      } else {
        if (!first) record += ',';
        first = false;
        // The cached text has no commas, so the one above is added by hand.
        record.append(side.written, begin, end - begin);
      }
      // Moves on for overridden keys as well, or the next entry copied would drag the replaced one
      // along.
      begin = end;
    }
    // With own keys b and c and a super key b, bit 0 is set and only c is written here.
    for (std::size_t i = 0; i < own.size(); ++i)
      if (!(taken & (std::uint64_t{1} << i))) put(own[i].first, own[i].second);
  }
  // Closes the property object and the record; an event without properties ends in an empty
  // object.
  record += "}}";
  return record;
}

// Null means the stream side already has this revision. Otherwise it takes a snapshot, as the live
// map can change while the stream's thread reads. The revision is marked as handed over at once,
// so the result has to reach Take or later records would use old values.
SharedProperties AnalyticsPlatformAWS::ChangedSuperProperties() {
  const std::uint64_t revision = _superProperties->Revision();
  if (revision == _handedRevision) return nullptr;
  _handedRevision = revision;
  return std::make_shared<const AnalyticsProperties>(*_superProperties);
}

void AnalyticsPlatformAWS::TrackEvent(const std::string& eventName, const SharedProperties& properties) {
  if (!_analyticsConfig || !_open) {
    // Never initialised (no configuration): there is no game number to write.
    if (!_analyticsConfig && !_warnedUninitialised)
      engine::Log::Warning("[AnalyticsPlatformAWS] Not initialised: events are not streamed in this run");
    // Limits the warning to one; later events are dropped silently.
    _warnedUninitialised = true;
    return;
  }
  // The game's thread only hands over shared, unchanging maps, and the super properties
  // only when they changed: the merge and the record are made on the stream's thread.
  SharedProperties changed = properties ? ChangedSuperProperties() : nullptr;
  // The name and the maps are held by the closure itself; `identity` and `side` are plain
  // pointers, kept valid by the Drain in Init and by the destructor ending the stream first.
  _stream->PutRecord(eventName, [eventName, identity = _identity.get(), side = _streamSide.get(),
                                 changed = std::move(changed), properties] {
    // The cache must be renewed before the record is built from it. This closure also relies on
    // earlier ones having run, since they may carry the last change.
    if (changed) side->Take(changed);
    return BuildRecordOf(eventName, *identity, *side, properties.get());
  });
}

// Takes the finished records from the stream, so each result is logged once.
void AnalyticsPlatformAWS::LogCompletions() {
  for (const auto& done : _stream->TakeCompletions()) {
    if (done.Ok)
      engine::Log::Info(fmt::format("Successfully send event '{0}' to kinesis with sequence number {1}", done.EventName,
                                    done.SequenceNumber));
    else
      engine::Log::Error(fmt::format("Error when sending event '{0}' to aws kinesis", done.EventName));
  }
}

// Returns the number of records sent, or 0 when signed out or the service cannot be reached;
// nothing is taken from the outbox in that case.
std::size_t AnalyticsPlatformAWS::FlushToService() {
  if (!BackendClient::IsClientLoggedIn() || !BackendClient::IsReachable()) return 0;
  // Lets records still queued go into this flush.
  _stream->Drain();
  const std::size_t sent = _stream->Flush([this](const std::vector<std::string>& lines) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& line : lines) {
      // Parsing without exceptions marks a broken line as discarded, so one bad line does not stop
      // the batch.
      auto record = nlohmann::ordered_json::parse(line, nullptr, false);
      // A line cut short by a crash is dropped, not sent.
      if (!record.is_discarded() && record.is_object()) records.push_back(std::move(record));
    }
    // Stays false unless the success callback runs. It is captured by reference and returned
    // straight after Post, so the callbacks have to run before Post returns.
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
  // Unscaled time keeps the interval the same when the game is slowed or paused through its time
  // scale.
  _sinceFlush += engine::Time::unscaledDeltaTime();
  if (_sinceFlush < cFlushInterval) return;
  // Reset before sending, so a failed flush waits a full interval before the next try.
  _sinceFlush = 0;
  FlushToService();
}

void AnalyticsPlatformAWS::OnApplicationPause(bool paused) {
  // A paused app may be ended by the system without a quit call, so records are sent on the way
  // out; resuming sends nothing.
  if (paused) FlushToService();
}

void AnalyticsPlatformAWS::OnApplicationQuit() {
  // Draining first lets the results of the last queued events be logged, and their records be part
  // of the final flush.
  _stream->Drain();
  LogCompletions();
  FlushToService();
}

}  // namespace Quenzo::Analytics
