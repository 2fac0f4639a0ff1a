/*
 * Keeps custom events, game hooks and the cohort name in one process-wide state. Events and hooks
 * sit in bounded queues that drop their oldest entry once `cKept` is reached. An event's
 * properties arrive either finished or as a writer that `CustomEvents` runs on the next read, so
 * `events` and `deferred` must be pushed and popped together. Only the cohort reaches the
 * preferences, from where `Initialize` takes it up again.
 */
#include "platform/publisher/Orvane.h"

#include "engine/core/Prefs.h"

namespace platform::publisher {

namespace {
struct PublisherState {
  std::string cohort;
  std::deque<CustomEvent> events;
  // One for each of `events`, in step: what is still to write of its properties.
  std::deque<DeferredProperties> deferred;
  // False means no writer is waiting. True may outlast the last waiting event if that one was
  // dropped; the next read then scans, finds nothing and clears it.
  bool anyDeferred = false;
  std::deque<GameHook> hooks;
};
PublisherState& Publisher() {
  static PublisherState s;
  return s;
}
template <class T>
void Keep(std::deque<T>& list, T item) {
  // With 512 items kept, the 513th pushes out the first.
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

namespace {
// The next kept event: the oldest one's storage once the list is full, so a steady stream
// of events allocates nothing.
CustomEvent& NextEvent(PublisherState& s, DeferredProperties deferred) {
  if (s.events.size() < Orvane::cKept) {
    s.deferred.push_back(std::move(deferred));
    return s.events.emplace_back();
  }
  // Moved out before the pop destroys it, so its strings and vectors keep their capacity for the
  // new event.
  CustomEvent reused = std::move(s.events.front());
  s.events.pop_front();
  s.deferred.pop_front();
  // The deferred overload doesn't set `Properties`, so the old event's pairs would otherwise
  // remain under the new name.
  reused.Properties.clear();
  s.deferred.push_back(std::move(deferred));
  return s.events.emplace_back(std::move(reused));
}
}  // namespace

void Orvane::TrackCustomEvent(std::string eventName, std::vector<std::pair<std::string, std::string>> properties,
                              std::string eventType, const std::vector<AnalyticsProvider>& providers) {
  CustomEvent& event = NextEvent(Publisher(), {});
  event.Name = std::move(eventName);
  event.Properties = std::move(properties);
  event.Type = std::move(eventType);
  event.Providers = providers;
}

void Orvane::TrackCustomEvent(std::string_view eventName, DeferredProperties properties, std::string_view eventType,
                              const std::vector<AnalyticsProvider>& providers) {
  auto& s = Publisher();
  // An event without a writer must not clear the flag while earlier ones still wait.
  s.anyDeferred = s.anyDeferred || properties.write;
  CustomEvent& event = NextEvent(s, std::move(properties));
  event.Name.assign(eventName);
  event.Type.assign(eventType);
  event.Providers.assign(providers.begin(), providers.end());
}

void Orvane::OnGameStarted(int levelNumber) { Keep(Publisher().hooks, GameHook{true, false, 0, levelNumber}); }

void Orvane::OnGameFinished(bool levelComplete, float score, int levelNumber) {
  Keep(Publisher().hooks, GameHook{false, levelComplete, score, levelNumber});
}

const std::deque<CustomEvent>& Orvane::CustomEvents() {
  auto& s = Publisher();
  if (s.anyDeferred) {
    for (std::size_t i = 0; i < s.events.size(); ++i) {
      auto& deferred = s.deferred[i];
      if (!deferred.write) continue;
      deferred.write(deferred.source.get(), deferred.extra.get(), s.events[i].Properties);
      // Releases `source` and `extra` and clears `write`, so a later read doesn't run the writer
      // again.
      deferred = {};
    }
    s.anyDeferred = false;
  }
  return s.events;
}
const std::deque<GameHook>& Orvane::GameHooks() { return Publisher().hooks; }
void Orvane::SetCohortName(std::string cohort) { Publisher().cohort = std::move(cohort); }

void Orvane::Reset() {
  auto& s = Publisher();
  // The stored preference stays, so a later `Initialize` brings an assigned cohort back.
  s.cohort.clear();
  s.events.clear();
  s.deferred.clear();
  s.anyDeferred = false;
  s.hooks.clear();
}

}  // namespace platform::publisher
