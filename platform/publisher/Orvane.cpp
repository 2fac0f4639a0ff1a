#include "platform/publisher/Orvane.h"

#include "engine/core/Prefs.h"

namespace platform::publisher {

namespace {
struct PublisherState {
  std::string cohort;
  std::deque<CustomEvent> events;
  std::deque<GameHook> hooks;
};
PublisherState& Publisher() {
  static PublisherState s;
  return s;
}
template <class T>
void Keep(std::deque<T>& list, T item) {
  if (list.size() >= Orvane::cKept) list.pop_front();
  list.push_back(std::move(item));
}
}  // namespace

const std::string& Orvane::CohortName() { return Publisher().cohort; }

void Orvane::AssignCohort(const std::string& cohort) {
  if (cohort.empty())
    engine::PlayerPrefs::DeleteKey(cCohortPrefsKey);
  else
    engine::PlayerPrefs::SetString(cCohortPrefsKey, cohort);
  engine::PlayerPrefs::Save();
  Publisher().cohort = cohort;
}

void Orvane::Initialize() { Publisher().cohort = engine::PlayerPrefs::GetString(cCohortPrefsKey, ""); }

void Orvane::TrackCustomEvent(std::string eventName, std::vector<std::pair<std::string, std::string>> properties,
                              std::string eventType, const std::vector<AnalyticsProvider>& providers) {
  Keep(Publisher().events, CustomEvent{std::move(eventName), std::move(properties), std::move(eventType), providers});
}

void Orvane::OnGameStarted(int levelNumber) { Keep(Publisher().hooks, GameHook{true, false, 0, levelNumber}); }

void Orvane::OnGameFinished(bool levelComplete, float score, int levelNumber) {
  Keep(Publisher().hooks, GameHook{false, levelComplete, score, levelNumber});
}

const std::deque<CustomEvent>& Orvane::CustomEvents() { return Publisher().events; }
const std::deque<GameHook>& Orvane::GameHooks() { return Publisher().hooks; }
void Orvane::SetCohortName(std::string cohort) { Publisher().cohort = std::move(cohort); }

void Orvane::Reset() {
  auto& s = Publisher();
  s.cohort.clear();
  s.events.clear();
  s.hooks.clear();
}

}  // namespace platform::publisher
