#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsProperties.h"

namespace platform::analytics {
class EventStream;
}

namespace Quenzo::Analytics {

// The raw event feed: one JSON record per event with the game's number, the device's
// identity (a salted hash: the identifier itself never leaves the machine) and the super
// properties merged with the event's own. Records are written off the game's thread to an
// outbox in the data folder and sent on to the backend's event endpoint while online,
// in order, so a run played offline reaches the service with the next online run.
class AnalyticsPlatformAWS : public AnalyticsPlatform {
 public:
  static constexpr const char* cOutboxFile = "analytics-outbox.jsonl";
  static constexpr const char* cEndpoint = "/Analytics/PutRecords";

  AnalyticsPlatformAWS();
  ~AnalyticsPlatformAWS() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init(std::shared_ptr<const AnalyticsConfig> analyticsConfig) override;
  void SetNickname(const std::string& userID) override;
  void TrackEvent(const std::string& eventName, const SharedProperties& properties) override;
  void SetSuperProperties(const AnalyticsProperties& properties) override;

  // The record exactly as it goes out (compact JSON).
  static std::string BuildRecord(const std::string& eventName, int gameId, const std::string& deviceId,
                                 const std::string& nickname, const AnalyticsProperties& merged);
  // Super properties first, then the event's own; an event key equal to a super key
  // replaces its value in place. An absent event map sends no super property.
  static AnalyticsProperties Merge(const AnalyticsProperties& superProperties, const AnalyticsProperties* properties);

  // Where the outbox lives (the data folder); set before `Init`.
  void SetDataDir(const std::string& dir) { _dataDir = dir; }
  platform::analytics::EventStream& Stream() { return *_stream; }
  // Sends the outbox now when the backend is signed in; the number of records sent.
  std::size_t FlushToService();
  // Seconds of real time between flushes while online.
  static constexpr float cFlushInterval = 2.0f;

 private:
  void LogCompletions();
  // The super properties as they are now when they changed since they were last handed to
  // the stream; null when they did not.
  SharedProperties ChangedSuperProperties();

  // What every record of this run names; shared with the stream's thread.
  struct Identity {
    int gameId = 0;
    std::string deviceId, nickname;
    std::string text;  // as every record writes it
  };
  // Read and written only by the record makers. They run one at a time in the order they
  // were put, so a record takes the super properties of the last change put before it.
  struct StreamSide {
    SharedProperties superProperties = std::make_shared<const AnalyticsProperties>();
    // Each super property as a record writes it ("key":value), back to back, made once a
    // change: most records write every one of them as it stands.
    std::string written;
    std::vector<std::size_t> ends;
    void Take(SharedProperties changed);
  };
  // The record of a merged map, written without building the merged map.
  static std::string BuildRecordOf(const std::string& eventName, const Identity& identity, const StreamSide& side,
                                   const AnalyticsProperties* properties);

  std::string _streamName = "GameEvents";
  std::string _dataDir;
  std::unique_ptr<platform::analytics::EventStream> _stream;
  const AnalyticsProperties* _superProperties = nullptr;
  AnalyticsProperties _ownSuperProperties;
  std::uint64_t _handedRevision = 0;  // of the super properties the stream has
  std::unique_ptr<StreamSide> _streamSide = std::make_unique<StreamSide>();
  std::unique_ptr<const Identity> _identity;
  float _sinceFlush = 0;
  bool _warnedUninitialised = false;
  bool _open = false;  // the outbox is there
};

}  // namespace Quenzo::Analytics
