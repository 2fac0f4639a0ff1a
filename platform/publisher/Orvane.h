#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::publisher {

// The publisher SDK's analytics providers.
enum class AnalyticsProvider { BrazikAnalytics = 0, GameAnalytics = 1, FirebaseAnalytics = 2, Adjust = 3 };

struct CustomEvent {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Properties;
  std::string Type;
  std::vector<AnalyticsProvider> Providers;
};

using CustomProperties = std::vector<std::pair<std::string, std::string>>;

// Properties of a custom event written when they are first read: `write` gets `source` and
// `extra`, which the SDK holds until then and nobody changes.
struct DeferredProperties {
  using Writer = void (*)(const void* source, const void* extra, CustomProperties& out);
  std::shared_ptr<const void> source, extra;
  Writer write = nullptr;
};

struct GameHook {
  bool Started = false;  // true: game started; false: game finished
  bool LevelComplete = false;
  float Score = 0;
  int LevelNumber = 0;
};

// A local stand-in of the publisher SDK's analytics side: no publisher service is on this
// machine, so custom events and the game hooks are kept (the last few hundred) where the
// tests and the developer tools read them. The player's cohort is the one last assigned on
// this device (none until then), kept in the preferences as the SDK keeps its own.
class Orvane {
 public:
  static constexpr std::size_t cKept = 512;

  static constexpr const char* cCohortPrefsKey = "orvane_cohort";

  // The A/B cohort name; empty for none.
  static const std::string& CohortName();
  // Puts the player in `cohort` from now on, this start and the later ones (saved at once);
  // an empty name takes the player out of every cohort.
  static void AssignCohort(const std::string& cohort);
  // The SDK's start: takes up the cohort kept on this device.
  static void Initialize();
  static void TrackCustomEvent(std::string eventName, std::vector<std::pair<std::string, std::string>> properties,
                               std::string eventType, const std::vector<AnalyticsProvider>& providers);
  // The same with the properties' text written when `CustomEvents` is next asked for.
  static void TrackCustomEvent(std::string_view eventName, DeferredProperties properties, std::string_view eventType,
                               const std::vector<AnalyticsProvider>& providers);
  static void OnGameStarted(int levelNumber);
  static void OnGameFinished(bool levelComplete, float score, int levelNumber);

  // Writes what is deferred first; a reference held across later events sees them only
  // after the next call.
  static const std::deque<CustomEvent>& CustomEvents();
  static const std::deque<GameHook>& GameHooks();
  // Test seams.
  static void SetCohortName(std::string cohort);
  static void Reset();
};

}  // namespace platform::publisher
