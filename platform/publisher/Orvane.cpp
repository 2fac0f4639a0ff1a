#include "platform/publisher/Orvane.h"

namespace platform::publisher {

namespace {
struct State {
  std::string cohort;
  std::deque<CustomEvent> events;
  std::deque<GameHook> hooks;
};
State& S() {
  static State s;
  return s;
}
template <class T>
void Keep(std::deque<T>& list, T item) {
  if (list.size() >= Orvane::cKept) list.pop_front();
  list.push_back(std::move(item));
}
}  // namespace

const std::string& Orvane::CohortName() { return S().cohort; }

void Orvane::TrackCustomEvent(std::string eventName, std::vector<std::pair<std::string, std::string>> properties,
                              std::string eventType, const std::vector<AnalyticsProvider>& providers) {
  Keep(S().events, CustomEvent{std::move(eventName), std::move(properties), std::move(eventType), providers});
}

void Orvane::OnGameStarted(int levelNumber) { Keep(S().hooks, GameHook{true, false, 0, levelNumber}); }

void Orvane::OnGameFinished(bool levelComplete, float score, int levelNumber) {
  Keep(S().hooks, GameHook{false, levelComplete, score, levelNumber});
}

const std::deque<CustomEvent>& Orvane::CustomEvents() { return S().events; }
const std::deque<GameHook>& Orvane::GameHooks() { return S().hooks; }
void Orvane::SetCohortName(std::string cohort) { S().cohort = std::move(cohort); }

void Orvane::Reset() {
  auto& s = S();
  s.cohort.clear();
  s.events.clear();
  s.hooks.clear();
}

}  // namespace platform::publisher
