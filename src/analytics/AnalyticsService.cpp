/*
 * Turns calls from the game into named analytics events. The static Track operations find the
 * registered instance, build an insertion-ordered map from the game context and their own
 * arguments, and pass it to Dispatch, which refreshes the super properties, hands the event to the
 * Analytics component and keeps it in a bounded list. Awake must have registered the instance
 * before an event can go out, and until PostLoadInit the context reads as that of no game. Maps
 * pushed out of the full list are reused for later events once no platform holds them. Exceptions
 * end in the log, so a failed event does not stop the gameplay code that reported it.
 */
#include "analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <map>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsValueStore.h"
#include "analytics/TimeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "platform/device/DeviceInfo.h"
#include "platform/publisher/Orvane.h"

namespace Quenzo::Analytics {

using platform::publisher::Orvane;

namespace {

// Without a game (tests, tools) every value is absent.
const AnalyticsGameContext& NoGame() {
  // A function-local static is built on first use and lives until the program ends, so Context can
  // hand out a reference to it without anybody owning it.
  static const AnalyticsGameContext none;
  return none;
}

// Builds one event's map from the context, in the order the keys are added.
class EventBuilder {
 public:
  // The context is held by reference, so a builder must not outlive the call that made it;
  // QZ_TRACK keeps it on the stack of one lambda. Reserving 16 entries spares a fresh map from
  // growing step by step, and does nothing for a reused map that already has that much room.
  EventBuilder(const AnalyticsGameContext& c, std::shared_ptr<AnalyticsProperties> map) : _c(c), _p(std::move(map)) {
    _p->Reserve(16);
  }

  // The key type can only be made at compile time, so a key costs a pointer and no copy. Returning
  // the builder allows chaining, and the order of the chain is the order in which a platform
  // renders the properties. After a duplicate the chain goes on and the event is still sent, with
  // the first value and one logged error.
  template <class V>
  EventBuilder& Add(AnalyticsKey::Literal key, V&& value) {
    // A key added twice is a fault of the catalogue: the first value stays.
    if (!_p->Add(AnalyticsKey(key), std::forward<V>(value)))
      engine::Log::Error(fmt::format("[AnalyticsService] The key '{}' was added twice", key.text));
    return *this;
  }
  // An absent text becomes the four-letter string "null", not a JSON null, so the key is present
  // in the event with or without a game. With no quest running, "Quest ID" therefore arrives as
  // the text "null".
  EventBuilder& Text(AnalyticsKey::Literal key, std::optional<std::string> v) {
    return Add(key, std::move(v).value_or("null"));
  }
  // An absent number becomes 0, so whoever reads the data can't tell "no value" from a real zero:
  // "Turn" is 0 both outside a battle context and when the context itself reports 0.
  EventBuilder& Int(AnalyticsKey::Literal key, const std::optional<int>& v) {
    return Add(key, static_cast<int32_t>(v.value_or(0)));
  }

  // These shorthands fix the spelling and value kind of the shared keys in one place. Changing a
  // key here renames it in the events of all operations that chain it. Each one reads the context
  // when it is called, so the values are those of the moment the event is built.
  EventBuilder& QuestID() { return Text("Quest ID", _c.QuestID()); }
  EventBuilder& QuestName() { return Text("Quest Name", _c.QuestName()); }
  EventBuilder& QuestNumber() { return Int("Quest Number", _c.QuestNumber()); }
  EventBuilder& LevelID() { return Text("Level ID", _c.LevelID()); }
  EventBuilder& LevelInQuest() { return Int("Level In Quest", _c.LevelInQuest()); }
  EventBuilder& BattleInQuest() { return Int("Battle In Quest", _c.BattleInQuest()); }
  EventBuilder& BattleSectionID() { return Text("Battle Section ID", _c.BattleSectionID()); }
  // The battle type and the level part fall back to "none", unlike the texts that go through Text
  // and fall back to "null". Filters on the collected data depend on which of the two a key uses.
  EventBuilder& BattleType() { return Add("BattleType", _c.BattleType().value_or("none")); }
  EventBuilder& LevelPart() { return Add("LevelPart", _c.LevelPart().value_or("none")); }
  EventBuilder& Turn() { return Int("Turn", _c.Turn()); }
  EventBuilder& CurrentHighScore() { return Int("Current High Score", _c.CurrentHighScore()); }
  EventBuilder& Points() { return Int("Points", _c.Points()); }
  EventBuilder& StarsEarned() { return Int("Stars Earned", _c.StarsEarned()); }
  EventBuilder& AverageFPS() { return Int("Average FPS", _c.AverageFPS()); }
  // The two balances share one helper that takes a pointer to the member to read. The keys also
  // exist among the super properties, but there an unknown balance leaves the key as it was, while
  // here it is sent as 0.
  EventBuilder& SoftCurrency() { return Add("Soft Currency", Balance(&AnalyticsGameContext::Balances::Soft)); }
  EventBuilder& HardCurrency() { return Add("Hard Currency", Balance(&AnalyticsGameContext::Balances::Hard)); }
  // The region comes from the device and not from the game context, so it has a real value even
  // before the main scene is loaded.
  EventBuilder& Region() { return Add("Region", platform::device::CultureName()); }
  // The key is a parameter because events name the same value differently: the card level-up sends
  // it as "Current Quest", the other card events as "Quest Name".
  EventBuilder& NewMetaQuestName(AnalyticsKey::Literal key) { return Text(key, _c.NewMetaQuestName()); }
  // This reads a different context value from LevelInQuest and has its own key, so one event could
  // hold both without a clash.
  EventBuilder& CurrentLevelInQuest() { return Int("Current Level In Quest", _c.CurrentLevelInQuestNewMeta()); }

  // Direct access for keys known only at run time, which Add can't take because it needs a
  // literal. Claimed Level Reward uses it for store ids.
  AnalyticsProperties& Map() { return *_p; }
  // The map as it is sent; nothing adds to it after this.
  std::shared_ptr<AnalyticsProperties> Sent() const { return _p; }

 private:
  // The member pointer picks the field, so one function serves both currencies. Without balances
  // in the context the result is 0.
  int32_t Balance(int AnalyticsGameContext::Balances::*field) const {
    const auto balances = _c.Currencies();
    return balances ? (*balances).*field : 0;
  }
  const AnalyticsGameContext& _c;
  std::shared_ptr<AnalyticsProperties> _p;
};

// The section id is text, and atoi reads the digits it starts with: "12" gives 12, "12b" also
// gives 12, and "boss" gives 0. An absent id gives 0 as well.
int SectionNumber(const AnalyticsGameContext& c) {
  const auto id = c.BattleSectionID();
  return id ? std::atoi(id->c_str()) : 0;
}

}  // namespace

AnalyticsService::AnalyticsService() = default;

// Destruction also unregisters the service, so Instance does not go on handing out a dead object
// when the engine has not called OnDestroy beforehand. When it has, Unregister is reached a second
// time for the same object.
AnalyticsService::~AnalyticsService() { OnDestroy(); }

// Registering makes the static Track operations start to work. The Analytics component is added
// when the game object lacks one, while the value store is only looked up and may stay null, so
// code that uses it has to check.
void AnalyticsService::Awake() {
  Service<AnalyticsService>::Register(this);
  _analytics = GetComponent<Analytics>();
  if (!_analytics) _analytics = gameObject().AddComponent<Analytics>();
  _valueStore = GetComponent<AnalyticsValueStore>();
}

void AnalyticsService::OnDestroy() { Service<AnalyticsService>::Unregister(this); }

// The result is null while no service is registered. Track operations test for that and do
// nothing, so gameplay code can call them in tools and tests without setting up analytics.
AnalyticsService* AnalyticsService::Instance() { return Service<AnalyticsService>::Get(); }

// Callers get a usable reference in every case, so they need no null check; a missing game shows
// up as absent values instead. The reference should be used at once and not stored, since a later
// call may choose another source.
const AnalyticsGameContext& AnalyticsService::Context() const {
  // Before the main scene is loaded the game's services count as absent.
  if (!_postLoadInitDone) return NoGame();
  // The override wins over the registered context, but it is reached only after the load flag is
  // set. A test that supplies its own context must therefore call PostLoadInit first, or it will
  // see absent values.
  if (_contextOverride) return *_contextOverride;
  const auto* context = Service<AnalyticsGameContext>::Get();
  return context ? *context : NoGame();
}

// Needs Awake to have run, because that is where the component is found or added. Before that the
// pointer is empty and the call does nothing.
void AnalyticsService::Init() {
  if (_analytics) _analytics->Init();
}

// Opens the game's values to analytics: from here on Context looks past its empty fallback and the
// super properties include the play times. Calling it before the game's services are ready would
// let events read them too early. Repeating the call changes nothing.
void AnalyticsService::PostLoadInit() { _postLoadInitDone = true; }

void AnalyticsService::SetAllowMixpanelTracking(bool allowed) {
  _useMixpanelTracking = allowed;
  engine::Log::Info(fmt::format("AnalyticsService: Mixpanel tracking set to '{0}'", allowed ? "True" : "False"));
}

// Codes 1 and 9 share one text, so the reason can't be turned back into a code. A code without a
// case, negative ones included, gives "Unknown".
std::string AnalyticsService::GetGAErrorCode(int errorCode) {
  switch (errorCode) {
    case 0:
      return "InvalidRequest";
    case 1:
    case 9:
      return "NoFill";
    case 2:
      return "Offline";
    case 11:
      return "InternalError";
    default:
      return "Unknown";
  }
}

// The map lives as long as the service and is updated in place. A value the context can't supply
// now is skipped, not removed, so the last known one keeps going out with later events. Setting an
// equal value leaves the map's revision alone, which lets a reader see that nothing changed.
// Keeping the calls in a steady order also helps Set, which first looks where the previous refresh
// left off.
void AnalyticsService::UpdateSuperProperties() {
  auto& sp = _superProperties;
  try {
    // A named string lets the choice below yield a reference to one of two existing strings. With
    // a literal in its place the expression would build a temporary string on each refresh, even
    // when the cohort has not changed.
    static const std::string cNoCohort = "none";
    const std::string& cohort = Orvane::CohortName();
    sp.Set("AB Cohort"_key, cohort.empty() ? cNoCohort : cohort);
    // The tracker follows the same rule as Context: before PostLoadInit it counts as absent, and
    // the three time properties are left untouched.
    auto* time = _postLoadInitDone ? Service<TimeTracker>::Get() : nullptr;
    if (time) {
      sp.Set("Seconds Since Install"_key, static_cast<int32_t>(time->GetSecondsSinceInstall()));
      sp.Set("Total Seconds Played"_key, static_cast<int32_t>(time->GetTotalSecondsPlayed()));
      // Whole hours, with the rest dropped: 7199 seconds give 1 and 7200 give 2.
      sp.Set("Total Hours Played"_key, static_cast<int32_t>(time->GetTotalSecondsPlayed() / 3600));
    }
    const auto& c = Context();
    if (auto version = c.FirstTimeAppVersion()) sp.Set("First Time App Version"_key, std::move(*version));
    // The name and the number travel together because platforms differ: JSON shows an enumeration
    // by number, plain text shows it by name.
    auto language = platform::device::SystemLanguage();
    sp.Set("System Language"_key, AnalyticsEnum{std::move(language.Name), language.Number});
    if (auto health = c.PlayerHealth()) sp.Set("Player Health"_key, *health);
    if (auto level = c.CharacterLevel()) sp.Set("Character Level"_key, static_cast<int32_t>(*level));
    if (auto graphics = c.GraphicsLevel()) sp.Set("Graphics Level"_key, std::move(*graphics));
    // The three balances come from one read of the context, so they belong to the same moment.
    // Without balances none of the three is touched.
    if (auto balances = c.Currencies()) {
      sp.Set("Soft Currency"_key, static_cast<int32_t>(balances->Soft));
      sp.Set("Hard Currency"_key, static_cast<int32_t>(balances->Hard));
      sp.Set("Star Currency"_key, static_cast<int32_t>(balances->Star));
    }
    if (auto inQuest = c.InQuest()) sp.Set("In Quest"_key, std::move(*inQuest));
    if (auto stats = c.CharacterMaxStats()) {
      sp.Set("Character Max Attack"_key, static_cast<int32_t>(stats->Attack));
      sp.Set("Character Max Health"_key, static_cast<int32_t>(stats->Health));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error in UpdateSuperProperties..") + e.what());
  }
}

// Keeps the latest events for RecordedEvents and EventsNamed and drops the oldest one when the
// list is full. The map is shared with the platforms and not copied, so it must not be changed
// once it is in the list.
void AnalyticsService::Record(const std::string& name, std::shared_ptr<AnalyticsProperties> properties) {
  // The test runs before the new event is added, so the list does not grow past the limit. The
  // limit must be above zero, because a full list is expected to have a front element.
  if (_recorded.size() >= cMaxRecordedEvents) {
    Kept& oldest = _recorded.front();
    // Held by nobody else (a platform may keep a map for a while, on any thread): the
    // fence orders its last reads of the map before this thread's reuse.
    if (!_spareMap && oldest.properties && oldest.properties.use_count() == 1) {
      std::atomic_thread_fence(std::memory_order_acquire);
      // Just one map is kept in reserve. If one is waiting already, or a platform still holds the
      // oldest map, the list merely gives up its reference below and the map is freed when its
      // last holder lets go.
      _spareMap = std::move(oldest.properties);
    }
    _recorded.pop_front();
  }
  _recorded.push_back(Kept{name, std::move(properties)});
}

// Taking the spare leaves the member null, so two maps being built at the same time can't be the
// same object; the second call allocates. Once the list is full and the platforms let go of their
// maps, each recorded event frees the map for a following one and allocation mostly stops.
std::shared_ptr<AnalyticsProperties> AnalyticsService::NewEventMap() {
  if (!_spareMap) return std::make_shared<AnalyticsProperties>();
  std::shared_ptr<AnalyticsProperties> map = std::move(_spareMap);
  // The old entries must go before the map is filled again, or the new event's keys would be
  // refused as duplicates. Clear keeps the storage, which is the gain of reusing the map.
  map->Clear();
  return map;
}

// The JSON trees are built here, when somebody asks, so recording an event stays cheap. Events
// come oldest first. One sent without a map gets an empty object and a false flag, which tells it
// apart from an event whose map was empty.
std::vector<AnalyticsEvent> AnalyticsService::RecordedEvents() const {
  std::vector<AnalyticsEvent> out;
  out.reserve(_recorded.size());
  for (const auto& kept : _recorded)
    out.push_back(AnalyticsEvent{kept.name,
                                 kept.properties ? ToJson(*kept.properties) : nlohmann::ordered_json::object(),
                                 kept.properties != nullptr});
  return out;
}

// The refresh comes before the event so that the event goes out with current super properties.
// Without an Analytics component the event is still recorded, which lets it be examined with no
// platform present. A standard exception is logged and ends here, so the caller's next statements
// still run.
void AnalyticsService::Dispatch(const std::string& name, std::shared_ptr<AnalyticsProperties> properties,
                                bool refresh) {
  try {
    if (refresh) {
      UpdateSuperProperties();
      if (_analytics) _analytics->SetSuperProperties(_superProperties);
    }
    // The map is still needed after this call, so it is moved from only in the next statement.
    // Swapping the two would send a null map. If sending throws, the event is not recorded.
    if (_analytics) _analytics->TrackEvent(name, properties);
    Record(name, std::move(properties));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[AnalyticsService] The event '{}' was not sent: {}", name, e.what()));
  }
}

// Covers what Dispatch does not: building the map, reading the context and the work that follows
// the sending. The name serves only the log. An error logged here doesn't prove that the event was
// lost, since a later statement of the same body may have thrown after the event went out.
void AnalyticsService::Guarded(const char* name, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[AnalyticsService] {} failed: {}", name, e.what()));
  } catch (...) {
    engine::Log::Error(fmt::format("[AnalyticsService] {} failed", name));
  }
}

// The name must match exactly, case included. Comparing before converting means that only matching
// events pay for a JSON tree.
std::vector<AnalyticsEvent> AnalyticsService::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> found;
  for (const auto& kept : _recorded)
    if (kept.name == name)
      found.push_back(AnalyticsEvent{name,
                                     kept.properties ? ToJson(*kept.properties) : nlohmann::ordered_json::object(),
                                     kept.properties != nullptr});
  return found;
}

// Forgets the recorded events but leaves the spare map in place. The dropped maps are not put
// aside for reuse; those a platform still holds live on until it releases them.
void AnalyticsService::ClearRecordedEvents() { _recorded.clear(); }

// Every operation below: nothing without a service; the body builds the map from the
// game's context and dispatches it.
#define QZ_TRACK(NAME, ...)                                 \
  do {                                                      \
    auto* self = Instance();                                \
    if (!self) return;                                      \
    self->Guarded(NAME, [&] {                               \
      EventBuilder e(self->Context(), self->NewEventMap()); \
      (void)e;                                              \
      __VA_ARGS__;                                          \
    });                                                     \
  } while (false)

// Works only inside the body of QZ_TRACK, which declares both self and e. It has to come after the
// last Add: from here on a platform may be reading the map on another thread. Statements placed
// after it may read the context but must leave the map alone.
#define QZ_SEND(NAME) self->Dispatch(NAME, e.Sent())

// ---------------------------------------------------------------- loading

void AnalyticsService::TrackLoadStart() {
  // Passes false so that the super properties are neither gathered nor handed over for this event.
  // The null map marks it as an event without properties.
  if (auto* self = Instance()) self->Dispatch("Load Start", nullptr, false);
}

void AnalyticsService::TrackLoadEnd(float loadTime) {
  // The load time is sent as text, not as a number: 1.5 becomes the string "1.5". Sending the
  // float itself would change the property's kind for whoever reads the data.
  QZ_TRACK("Load End", e.Add("Load Time", fmt::format("{}", loadTime)); QZ_SEND("Load End"));
}

void AnalyticsService::TrackLevelLoadStart() {
  // Has no map either, but leaves the refresh argument at its default, where Load Start switches
  // the refresh off.
  if (auto* self = Instance()) self->Dispatch("Level Load Start", nullptr);
}

void AnalyticsService::TrackLevelLoadEnd(float loadTime) {
  QZ_TRACK("Level Load End", e.Add("Load Time", fmt::format("{}", loadTime)); QZ_SEND("Level Load End"));
}

void AnalyticsService::TrackSavedLevelHashMismatch(const std::string& savedHash, const std::string& generatedHash) {
  QZ_TRACK("Saved Level Hash Mismatch", e.Add("Saved Parts Hash", savedHash).Add("Generated Parts Hash", generatedHash);
           QZ_SEND("Saved Level Hash Mismatch"));
}

// ---------------------------------------------------------------- quest and level flow

void AnalyticsService::TrackOpenedQuestInfo(const std::string& questId) {
  // The quest id is the caller's and not the context's, and it is sent as given: an empty id stays
  // empty here, while Quest Abandoned turns it into "null".
  QZ_TRACK("Opened Quest Info", e.Add("Quest ID", questId); QZ_SEND("Opened Quest Info"));
}

void AnalyticsService::TrackQuestBeginScreenShown(const std::string& questId) {
  QZ_TRACK("Quest Begin Screen Shown", e.Add("Quest ID", questId); QZ_SEND("Quest Begin Screen Shown"));
}

void AnalyticsService::TrackPressedPlayInQuestInfo(const std::string& questId) {
  QZ_TRACK("Pressed Play In Quest Info", e.Add("Quest ID", questId); QZ_SEND("Pressed Play In Quest Info"));
}

void AnalyticsService::TrackClosedQuestInfo(const std::string& questId) {
  QZ_TRACK("Closed Quest Info", e.Add("Quest ID", questId); QZ_SEND("Closed Quest Info"));
}

void AnalyticsService::TrackQuestBegin(const std::string& questId) {
  QZ_TRACK("Quest Begin", e.Add("Quest ID", questId); QZ_SEND("Quest Begin"));
}

void AnalyticsService::TrackQuestComplete(const std::string& questId) {
  QZ_TRACK("Quest Complete", e.Add("Quest ID", questId); QZ_SEND("Quest Complete"));
}

void AnalyticsService::TrackQuestAbandoned(const std::string& questId, const std::string& levelId, int levelInQuest) {
  // An empty quest id is replaced by the same "null" text that the builder uses for an absent one,
  // so both cases look alike in the data. After the event, Orvane is told that the game ended,
  // with the points as a float (0 when unknown) and the number the level id starts with: "12"
  // gives 12.
  QZ_TRACK("Quest Abandoned", e.Add("Quest ID", questId.empty() ? std::string("null") : questId)
                                  .Add("Level ID", levelId)
                                  .Add("Level In Quest", static_cast<int32_t>(levelInQuest));
           QZ_SEND("Quest Abandoned"); Orvane::OnGameFinished(
               false, static_cast<float>(self->Context().Points().value_or(0)), std::atoi(levelId.c_str())));
}

void AnalyticsService::TrackQuestFailed(const std::string& questId) {
  // The level comes from the context here, as the caller passes only the quest. Without a level
  // the text "0" is converted, giving 0. The temporary string lives until the whole call is
  // finished, so the pointer taken from it stays valid.
  QZ_TRACK("Quest Failed", e.Add("Quest ID", questId); QZ_SEND("Quest Failed"); const auto& c = self->Context();
           Orvane::OnGameFinished(false, static_cast<float>(c.Points().value_or(0)),
                                  std::atoi(c.LevelID().value_or("0").c_str())));
}

void AnalyticsService::TrackReachedCheckpoint(int checkpointNumber) {
  QZ_TRACK("Reached Checkpoint",
           e.QuestID().QuestName().Add("Checkpoint Number", static_cast<int32_t>(checkpointNumber));
           QZ_SEND("Reached Checkpoint"));
}

void AnalyticsService::TrackLevelBegin() {
  QZ_TRACK("Level Begin", e.QuestID().LevelID().LevelInQuest().CurrentHighScore(); QZ_SEND("Level Begin"));
}

void AnalyticsService::TrackLevelComplete() {
  // The high score goes out under a key of its own, "High Score In Level", where other events use
  // "Current High Score". That is why the general Int is called and not the shorthand.
  QZ_TRACK("Level Complete", e.QuestID().LevelID().LevelInQuest().Points().StarsEarned().Int(
                                 "High Score In Level", self->Context().CurrentHighScore());
           QZ_SEND("Level Complete"));
}

void AnalyticsService::TrackLevelCompleteScreenShown() {
  QZ_TRACK("Level Complete Screen Shown", e.QuestID().LevelID().AverageFPS(); QZ_SEND("Level Complete Screen Shown"));
}

// The continue action has its own name, so shown screens are counted once.
void AnalyticsService::TrackLevelCompleteScreenContinue() {
  QZ_TRACK("Level Complete Screen Continue", e.QuestID().LevelID().AverageFPS();
           QZ_SEND("Level Complete Screen Continue"));
}

// ---------------------------------------------------------------- battle

void AnalyticsService::TrackBattleBegin() {
  // Orvane is told of the start after the event has been dispatched, and gets the section id as a
  // number, 0 when there is none. Because Dispatch handles standard exceptions itself, Orvane is
  // told even if sending failed that way.
  QZ_TRACK("Battle Begin", e.QuestID()
                               .QuestName()
                               .LevelID()
                               .BattleType()
                               .LevelPart()
                               .BattleSectionID()
                               .LevelInQuest()
                               .BattleInQuest()
                               .CurrentHighScore();
           QZ_SEND("Battle Begin"); Orvane::OnGameStarted(SectionNumber(self->Context())));
  // The macro's own self ends with its block, so the instance is fetched again. Without a service
  // the macro has already returned from this whole function, and the boss check is not reached.
  auto* self = Instance();
  if (self && self->Context().IsBossLevel()) TrackBossBattleBegin();
}

void AnalyticsService::TrackBossBattleBegin() {
  QZ_TRACK(
      "Boss Battle Begin",
      e.QuestID().QuestName().LevelPart().LevelID().BattleSectionID().LevelInQuest().BattleInQuest().CurrentHighScore();
      QZ_SEND("Battle Begin"); Orvane::OnGameStarted(SectionNumber(self->Context())));
}

void AnalyticsService::TrackBattleTurnStart() {
  QZ_TRACK("Battle Turn Start", e.QuestID()
                                    .QuestName()
                                    .LevelID()
                                    .BattleType()
                                    .LevelPart()
                                    .BattleSectionID()
                                    .LevelInQuest()
                                    .BattleInQuest()
                                    .Turn()
                                    .AverageFPS();
           QZ_SEND("Battle Turn Start"));
}

void AnalyticsService::TrackBattleTurnEnd() {
  // The turn's tally is copied once, so the hits, the destroyed count and the damage describe the
  // same moment. Reading it separately for each property could mix two states.
  QZ_TRACK("Battle Turn End", const auto tally = self->Context().ThisTurn();
           e.QuestID()
               .QuestName()
               .LevelID()
               .BattleType()
               .LevelPart()
               .BattleSectionID()
               .LevelInQuest()
               .BattleInQuest()
               .Add("Hits", static_cast<int32_t>(tally.Hits))
               .Add("Damageables Destroyed", static_cast<int32_t>(tally.DamageablesDestroyed))
               .Add("Damage", tally.Damage)
               .AverageFPS()
               .Turn()
               .Add("Percentage of Bricks Broken", self->Context().PercentageOfBricksBroken());
           QZ_SEND("Battle Turn End"));
}

void AnalyticsService::TrackBattleComplete() {
  // Of the operations here, this is the one that passes true to OnGameFinished. The points become
  // a float, which holds whole numbers exactly up to 16777216; larger scores may be rounded for
  // Orvane, while the event itself carries the exact integer.
  QZ_TRACK("Battle Complete", e.QuestID()
                                  .QuestName()
                                  .BattleType()
                                  .LevelID()
                                  .LevelPart()
                                  .BattleSectionID()
                                  .LevelInQuest()
                                  .BattleInQuest()
                                  .Points()
                                  .StarsEarned()
                                  .Turn()
                                  .AverageFPS();
           QZ_SEND("Battle Complete"); const auto& c = self->Context();
           Orvane::OnGameFinished(true, static_cast<float>(c.Points().value_or(0)), SectionNumber(c)));
}

void AnalyticsService::TrackBattleFailed() {
  QZ_TRACK("Battle Failed",
           e.QuestID().LevelID().BattleSectionID().LevelPart().LevelInQuest().BattleInQuest().Turn().CurrentHighScore();
           QZ_SEND("Battle Failed"); const auto& c = self->Context();
           Orvane::OnGameFinished(false, static_cast<float>(c.CurrentHighScore().value_or(0)), SectionNumber(c)));
}

void AnalyticsService::TrackMaxAllowedTimeForTurnExceeded() {
  QZ_TRACK("TrackMaxAllowedTimeForTurnExceeded", e.QuestID()
                                                     .QuestName()
                                                     .BattleType()
                                                     .LevelID()
                                                     .LevelPart()
                                                     .BattleSectionID()
                                                     .LevelInQuest()
                                                     .BattleInQuest()
                                                     .Points()
                                                     .StarsEarned()
                                                     .Turn();
           QZ_SEND("TrackMaxAllowedTimeForTurnExceeded"));
}

void AnalyticsService::TrackPlayerDied() {
  QZ_TRACK("Player Died", e.QuestID()
                              .LevelID()
                              .LevelPart()
                              .BattleType()
                              .BattleSectionID()
                              .LevelInQuest()
                              .BattleInQuest()
                              .Turn()
                              .Points()
                              .StarsEarned();
           QZ_SEND("Player Died"));
}

void AnalyticsService::TrackRecallBalls() {
  QZ_TRACK("Recall Balls Pressed", e.QuestID().LevelID().BattleSectionID().LevelInQuest().BattleInQuest().AverageFPS();
           QZ_SEND("Recall Balls Pressed"));
}

void AnalyticsService::TrackBasicRevive() {
  // The balance is the one the context reports at this call, so whether it already lacks the price
  // of the revive depends on when the caller reports it. An unknown number of revives is sent as
  // 0.
  QZ_TRACK("Basic Revive", e.QuestID()
                               .LevelID()
                               .BattleSectionID()
                               .LevelInQuest()
                               .BattleInQuest()
                               .Int("Number Of Revives During Quest", self->Context().RevivesDuringQuest())
                               .HardCurrency();
           QZ_SEND("Basic Revive"));
}

void AnalyticsService::TrackSuperRevive() {
  QZ_TRACK("Super Revive", e.QuestID()
                               .LevelID()
                               .BattleSectionID()
                               .LevelInQuest()
                               .BattleInQuest()
                               .Int("Number Of Revives During Quest", self->Context().RevivesDuringQuest())
                               .HardCurrency();
           QZ_SEND("Super Revive"));
}

// ---------------------------------------------------------------- combat

void AnalyticsService::TrackPlayerTookDamage(int damageType, float damage) {
  // The damage type is an index into this table, so the order of the texts matters. A new type
  // needs both a text here and a higher bound in the check below.
  static constexpr const char* cTypes[] = {"None", "Brick", "Enemy"};
  // A value outside 0 to 2, such as -1 or 3, is reported as "None" and does not read past the
  // table.
  const char* type = damageType >= 0 && damageType <= 2 ? cTypes[damageType] : "None";
  // "Damage Percent" is a fraction of the starting health: 25 damage from 100 gives 0.25, not 25.
  // A starting health that is absent or zero gives 0, which avoids a division by zero that would
  // put an infinite or undefined number in the event.
  QZ_TRACK("Took Damage", const auto& c = self->Context(); const float start = c.StartingHealth().value_or(0);
           e.QuestID()
               .LevelID()
               .BattleSectionID()
               .LevelInQuest()
               .BattleInQuest()
               .Add("Damage Type", std::string(type))
               .Add("Damage", damage)
               .Add("Damage Percent", start > 0 ? damage / start : 0.0f)
               .AverageFPS();
           QZ_SEND("Took Damage"));
}

void AnalyticsService::TrackEnemyKilled(const std::string& enemyId, const std::string& battleSectionId, int turn) {
  // The section and the turn come from the caller, so the builder's shorthands for those two keys
  // must not be chained as well: the second one would be refused and logged as a duplicate. An
  // empty section becomes "null", as the shorthand would have it.
  QZ_TRACK("Enemy Killed",
           e.Add("Enemy ID", enemyId)
               .QuestID()
               .LevelID()
               .Add("Battle Section ID", battleSectionId.empty() ? std::string("null") : battleSectionId)
               .BattleInQuest()
               .LevelInQuest()
               .Add("Turn", static_cast<int32_t>(turn));
           QZ_SEND("Enemy Killed"));
}

void AnalyticsService::TrackEnemyDrop(const std::string& enemyId, const std::string& itemId, int quantity,
                                      const std::string& battleSectionId, const std::string& battleType,
                                      const std::string& levelPart) {
  // The battle type, level part and section are the caller's texts, sent without the fallbacks
  // that the shorthands apply. An empty argument therefore arrives as an empty text, not as "none"
  // or "null".
  QZ_TRACK("Enemy Dropped Item", e.Add("Enemy ID", enemyId)
                                     .Add("Item ID", itemId)
                                     .Add("Item Quantity", static_cast<int32_t>(quantity))
                                     .QuestID()
                                     .QuestName()
                                     .LevelID()
                                     .Add("BattleType", battleType)
                                     .Add("LevelPart", levelPart)
                                     .Add("Battle Section ID", battleSectionId)
                                     .LevelInQuest()
                                     .BattleInQuest()
                                     .CurrentHighScore();
           QZ_SEND("Enemy Dropped Item"));
}

void AnalyticsService::TrackBrokeBreakable(const std::string& breakableId, const std::string& worldResource) {
  // A breakable without a resource is reported as "None" with a capital, a different text from the
  // "none" and "null" used for absent context values.
  QZ_TRACK("Broke Breakable", e.Add("Breakable ID", breakableId)
                                  .Add("World Resource", worldResource.empty() ? std::string("None") : worldResource);
           QZ_SEND("Broke Breakable"));
}

// ---------------------------------------------------------------- settings

namespace {
// Shared by the music and sound events. Both branches add "In Overworld", so the flag can be
// relied on to tell which other keys to expect: the furthest completed quest in the overworld, or
// the quest, level and battle position elsewhere.
void Muted(EventBuilder& e, const AnalyticsGameContext& c, AnalyticsKey::Literal key, bool isMuted) {
  e.Add(key, isMuted);
  if (c.InOverworld()) {
    // Before the first completed quest there is none to name.
    e.Add("Furthest Completed Quest ID", c.FurthestCompletedQuestID().value_or("none")).Add("In Overworld", true);
  } else {
    e.QuestID().LevelID().LevelInQuest().BattleInQuest().Add("In Overworld", false);
  }
}
}  // namespace

void AnalyticsService::TrackMusicMuted(bool isMuted) {
  QZ_TRACK("Music Muted", Muted(e, self->Context(), "Music Muted", isMuted); QZ_SEND("Music Muted"));
}

void AnalyticsService::TrackSoundMuted(bool isMuted) {
  QZ_TRACK("Sound Muted", Muted(e, self->Context(), "Sound Muted", isMuted); QZ_SEND("Sound Muted"));
}

// ---------------------------------------------------------------- cards and boosters

void AnalyticsService::TrackCardLevelUp(const std::string& cardId, int cardLevel, bool fromRV) {
  QZ_TRACK("Levelled Up Card", e.Add("Card ID", cardId)
                                   .Add("Card Level", static_cast<int32_t>(cardLevel))
                                   .Add("From RV", fromRV)
                                   .NewMetaQuestName("Current Quest")
                                   .CurrentLevelInQuest();
           QZ_SEND("Levelled Up Card"));
}

void AnalyticsService::TrackCardEquipped(const std::string& cardId, int cardLevel) {
  QZ_TRACK("Card Equipped", e.Add("Card ID", cardId)
                                .Add("Card Level", static_cast<int32_t>(cardLevel))
                                .NewMetaQuestName("Quest Name")
                                .CurrentLevelInQuest();
           QZ_SEND("Card Equipped"));
}

void AnalyticsService::TrackViewedCardInfo(const std::string& cardId, int cardLevel) {
  QZ_TRACK("Viewed Card Info", e.Add("Card ID", cardId)
                                   .Add("Card Level", static_cast<int32_t>(cardLevel))
                                   .NewMetaQuestName("Quest Name")
                                   .CurrentLevelInQuest();
           QZ_SEND("Viewed Card Info"));
}

void AnalyticsService::TrackOpenedCardPack(const std::string& packTierName) {
  QZ_TRACK("Opened Card Pack", e.Add("Pack Tier", packTierName); QZ_SEND("Opened Card Pack"));
}

void AnalyticsService::TrackRedeemedExtraBallBooster(int totalCount, bool fromRV) {
  QZ_TRACK("Redeemed Ball Booster", e.Add("Count Redeemed", static_cast<int32_t>(totalCount)).Add("From RV", fromRV);
           QZ_SEND("Redeemed Ball Booster"));
}

void AnalyticsService::TrackDoubledRewards(const std::string& fromViewModel, int /*reward*/) {
  QZ_TRACK("Doubled Rewards",
           e.Add("From View Model", fromViewModel).NewMetaQuestName("Quest Name").CurrentLevelInQuest();
           QZ_SEND("Doubled Rewards"));
}

// ---------------------------------------------------------------- screens and tutorials

#define QZ_EMPTY_EVENT(OP, NAME) \
  void AnalyticsService::OP() { QZ_TRACK(NAME, QZ_SEND(NAME)); }

// These events carry an empty map, not a null one, so they are recorded as having properties even
// though there are none. Load Start, which passes null, is recorded as having no map.
QZ_EMPTY_EVENT(TrackViewedArmory, "Viewed Armory Screen")
QZ_EMPTY_EVENT(TrackViewedShop, "Viewed Armory Shop")
QZ_EMPTY_EVENT(TrackViewedEquipmentScreen, "Viewed Equipment Screen")
QZ_EMPTY_EVENT(TrackStartedEquipmentTutorial, "Started Equipment Tutorial")
QZ_EMPTY_EVENT(TrackCompletedEquipmentTutorial, "Completed Equipment Tutorial")
QZ_EMPTY_EVENT(TrackStartedEquipmentChestKeyTutorial, "Started Equipment Chest Tutorial")
QZ_EMPTY_EVENT(TrackEndedEquipmentChestKeyTutorial, "Completed Equipment Chest Tutorial")
QZ_EMPTY_EVENT(TrackViewedEquipmentFuseScreen, "Viewed Fuse Screen")

// ---------------------------------------------------------------- skills and abilities

void AnalyticsService::TrackOfferedSkillItemFromChest(const std::string& skillID) {
  // The balances are part of the event itself here, so they are the values at the time of the
  // offer. When the context has none they are sent as 0, even if the super properties still hold
  // an earlier amount.
  QZ_TRACK("Offered Skill Item From Chest",
           e.Add("Skill ID", skillID).QuestID().QuestName().LevelID().SoftCurrency().HardCurrency();
           QZ_SEND("Offered Skill Item From Chest"));
}

void AnalyticsService::TrackSkillSelected(const std::string& bundleID, const std::string& skillID, bool isUpgrade,
                                          int currentLevel) {
  QZ_TRACK("Skill Selected", e.Add("Buindle ID", bundleID)
                                 .Add("Skill ID", skillID)
                                 .QuestID()
                                 .LevelID()
                                 .SoftCurrency()
                                 .HardCurrency()
                                 .Add("Is Upgrade", isUpgrade)
                                 .Add("Skill Level", static_cast<int32_t>(currentLevel));
           QZ_SEND("Skill Selected"));
}

void AnalyticsService::TrackUpgradedSkill(const std::string& skillId, const std::string& skillName, int newLevel) {
  QZ_TRACK("Skill Upgraded", e.QuestID()
                                 .LevelID()
                                 .LevelInQuest()
                                 .Add("Skill ID", skillId)
                                 .Add("Skill Name", skillName)
                                 .Add("Upgraded Level", static_cast<int32_t>(newLevel));
           QZ_SEND("Skill Upgraded"));
}

void AnalyticsService::TrackAbilityEarned(const std::string& abilityID) {
  QZ_TRACK("Ability Earned", e.Add("Ability ID", abilityID).SoftCurrency().HardCurrency(); QZ_SEND("Ability Earned"));
}

void AnalyticsService::TrackAbilityPurchasedInBattleBar(const std::string& abilityID, int hcCost) {
  QZ_TRACK("Ability Purchased In Battle Bar", e.Add("Ability ID", abilityID)
                                                  .Add("HC Cost", static_cast<int32_t>(hcCost))
                                                  .QuestNumber()
                                                  .QuestID()
                                                  .LevelID()
                                                  .BattleSectionID();
           QZ_SEND("Ability Purchased In Battle Bar"));
}

void AnalyticsService::TrackAbilityUsed(const std::string& abilityID, int hcCost) {
  QZ_TRACK("Ability Used", e.Add("Ability ID", abilityID)
                               .Add("HC Cost", static_cast<int32_t>(hcCost))
                               .QuestNumber()
                               .QuestID()
                               .LevelID()
                               .BattleSectionID()
                               .BattleInQuest()
                               .LevelInQuest()
                               .Turn();
           QZ_SEND("Ability Used"));
}

// ---------------------------------------------------------------- equipment

namespace {
// Puts the place in the quest first and the item after it. The chest events share this function,
// so a key added here appears both when equipment is offered and when it is selected.
void ChestEquipment(EventBuilder& e, const AnalyticsService::Equipment& item) {
  e.QuestID()
      .LevelID()
      .LevelInQuest()
      .Add("Equipment ID", item.Id)
      .Add("Equipment Name", item.Name)
      .Add("Equipment Tier", item.Tier);
}
// For events from the equipment screens, which carry the item's level but no quest or level keys.
// Opened, equipped and unequipped items share it, so their properties stay comparable.
void ScreenEquipment(EventBuilder& e, const AnalyticsService::Equipment& item, int level) {
  e.Add("Equipment ID", item.Id)
      .Add("Equipment Name", item.Name)
      .Add("Equipment Tier", item.Tier)
      .Add("Equipment Level", static_cast<int32_t>(level));
}
}  // namespace

void AnalyticsService::TrackOfferedEquipmentFromChest(const Equipment& equipment) {
  QZ_TRACK("Offered Equipment From Chest", ChestEquipment(e, equipment); QZ_SEND("Offered Equipment From Chest"));
}

void AnalyticsService::TrackSelectedEquipmentFromChest(const Equipment& equipment) {
  QZ_TRACK("Selected Equipment From Chest", ChestEquipment(e, equipment); QZ_SEND("Selected Equipment From Chest"));
}

void AnalyticsService::TrackEquipmentInfoOpened(const Equipment& equipment, int level) {
  QZ_TRACK("Equipment Info Popup Opened", ScreenEquipment(e, equipment, level); QZ_SEND("Equipment Info Popup Opened"));
}

void AnalyticsService::TrackEquipedItem(const Equipment& equipment, int level) {
  QZ_TRACK("Equiped Item", ScreenEquipment(e, equipment, level); QZ_SEND("Equiped Item"));
}

void AnalyticsService::TrackUnequipedItem(const Equipment& equipment, int level) {
  QZ_TRACK("Unequiped Item", ScreenEquipment(e, equipment, level); QZ_SEND("Unequiped Item"));
}

void AnalyticsService::TrackUpgradedItem(const Equipment& equipment, int level, int cost) {
  // Does not use ScreenEquipment because the level has another key here, "Upgrade Level" in place
  // of "Equipment Level".
  QZ_TRACK("Upgraded Equipment", e.Add("Equipment ID", equipment.Id)
                                     .Add("Equipment Name", equipment.Name)
                                     .Add("Equipment Tier", equipment.Tier)
                                     .Add("Upgrade Level", static_cast<int32_t>(level))
                                     .Add("Cost", static_cast<int32_t>(cost));
           QZ_SEND("Upgraded Equipment"));
}

void AnalyticsService::TrackRecycledItem(const std::string& equipmentId, const std::string& tierName, int itemLevel) {
  QZ_TRACK("Recycled Equipment", e.Add("Equipment ID", equipmentId)
                                     .Add("Equipment Tier", tierName)
                                     .Add("Item Level", static_cast<int32_t>(itemLevel));
           QZ_SEND("Recycled Equipment"));
}

void AnalyticsService::TrackSelectedEquipmentToFuse(const SavedItem& item) {
  QZ_TRACK("Selected Equipment To Fuse", e.Add("Selected Item ID", item.UniqueID)
                                             .Add("Selected Item Level", static_cast<int32_t>(item.Level))
                                             .Add("Selected Item Tier", item.Tier);
           QZ_SEND("Selected Equipment To Fuse"));
}

void AnalyticsService::TrackFusedEquipment(const std::vector<SavedItem>& fusedItems, const SavedItem& awardedItem) {
  // The levels of the fused items are joined with commas in list order: levels 3, 3 and 4 give
  // "3,3,4". An empty string marks the first item, which works because a number's text is at least
  // one character long. The id and tier are taken from the first item alone, and for an empty list
  // a default item supplies them, with an empty level text.
  QZ_TRACK("Fused Equipment", std::string levels;
           for (const auto& item
                : fusedItems) levels += (levels.empty() ? "" : ",") + std::to_string(item.Level);
           const SavedItem first = fusedItems.empty() ? SavedItem{} : fusedItems.front();
           e.Add("Fused Items ID", first.UniqueID)
               .Add("Fused Items Level", levels)
               .Add("Fused Items Tier", first.Tier)
               .Add("Awarded Item ID", awardedItem.UniqueID)
               .Add("Awarded Item Level", static_cast<int32_t>(awardedItem.Level))
               .Add("Awarded Item Tier", awardedItem.Tier);
           QZ_SEND("Fused Equipment"));
}

// ---------------------------------------------------------------- encounters and traders

#define QZ_ENCOUNTER_EVENT(OP, NAME) \
  void AnalyticsService::OP() { QZ_TRACK(NAME, e.QuestID().LevelID().LevelInQuest(); QZ_SEND(NAME)); }

// The macro gives these events the same three properties and uses one name both for the log and
// for the event, so the two can't drift apart. An event that needs another property has to be
// written out as its own function, as the ones below are.
QZ_ENCOUNTER_EVENT(TrackVisitedSkillUpgradeTrader, "Visited Skill Upgrade Trader")
QZ_ENCOUNTER_EVENT(TrackVisitedMsMammetHealthTrader, "Visited Ms Mammet Trader")
QZ_ENCOUNTER_EVENT(TrackVisitedMsMammetAttackTrader, "Visited Ms Mammet Attack Trader")
QZ_ENCOUNTER_EVENT(TrackVisitedWheelOfFortuneTrader, "Visited Wheel Of Fortune Trader")
QZ_ENCOUNTER_EVENT(TrackViewedAbilityAngel, "Viewed Ability Angel")
QZ_ENCOUNTER_EVENT(TrackViewedWheelOfFortune, "Viewed Wheel Of Fortune")
QZ_ENCOUNTER_EVENT(TrackFreeSpinWheelOfFortune, "Free Spin Wheel Of Fortune")
QZ_ENCOUNTER_EVENT(TrackBonuSpinWheelOfFortune, "Bonus Spin Wheel Of Fortune")
QZ_ENCOUNTER_EVENT(TrackViewedTradeOfferDevil, "Viewed Trade Offer Devil")

void AnalyticsService::TrackWonWheelOfFortuneReward(const std::string& rewardId, int quantity) {
  QZ_TRACK("Won Wheel Of Fortune", e.QuestID()
                                       .LevelID()
                                       .LevelInQuest()
                                       .Add("Reward", rewardId)
                                       .Add("Reward Quantity", static_cast<int32_t>(quantity));
           QZ_SEND("Won Wheel Of Fortune"));
}

void AnalyticsService::TrackSoldResourcesToUpgradeTrader(int sellValue) {
  QZ_TRACK("Sold Resources To Upgrade Trader",
           e.QuestID().LevelID().LevelInQuest().Add("Sell Value", static_cast<int32_t>(sellValue));
           QZ_SEND("Sold Resources To Upgrade Trader"));
}

void AnalyticsService::TrackClosedSellResourcesToUpgradeTraderPopup(int sellValue) {
  QZ_TRACK("Closed Sell Resources To Upgrade Trader Popup",
           e.QuestID().LevelID().LevelInQuest().Add("Sell Value", static_cast<int32_t>(sellValue));
           QZ_SEND("Closed Sell Resources To Upgrade Trader Popup"));
}

void AnalyticsService::TrackAcceptedDevilTradeOffer(const std::string& resourceIdOffered, float healthForfeit) {
  QZ_TRACK("Accepted Devil Trade Offer", e.Add("Resource ID Offered", resourceIdOffered)
                                             .Add("Health Percengage Forfeit", healthForfeit)
                                             .QuestID()
                                             .LevelID()
                                             .LevelInQuest();
           QZ_SEND("Viewed Trade Offer Devil"));
}

void AnalyticsService::TrackDeclinedDevilTradeOffer(const std::string& resourceIdOffered, float healthForfeit) {
  QZ_TRACK("Declined Devil Trade Offer", e.Add("Resource ID Offered", resourceIdOffered)
                                             .Add("Health Percengage Forfeit", healthForfeit)
                                             .QuestID()
                                             .LevelID()
                                             .LevelInQuest();
           QZ_SEND("Viewed Trade Offer Devil"));
}

// ---------------------------------------------------------------- character

void AnalyticsService::TrackCharacterLeveledUp(int newLevel) {
  QZ_TRACK("Charater Leveled Up", e.Add("New Level", static_cast<int32_t>(newLevel)); QZ_SEND("Charater Leveled Up"));
}

void AnalyticsService::TrackMigratedCharacterLevel(int oldLevel, int newLevel) {
  QZ_TRACK("Migrated Character Level", e.Add("Old Character Level", static_cast<int32_t>(oldLevel))
                                           .Add("New Character Level", static_cast<int32_t>(newLevel));
           QZ_SEND("Migrated Character Level"));
}

// ---------------------------------------------------------------- store, economy and rewards

namespace {
// The price text without its first character (the currency sign), as a number; 0 when it
// does not read as one. Thousands separators are allowed.
double PriceValue(const std::string& price) {
  // A text of fewer than two characters is either empty or just the sign, so there is no amount to
  // read. The check also guarantees that removing the first character is valid.
  if (price.size() < 2) return 0;
  std::string digits;
  for (char c : price.substr(1)) {
    // Separators are dropped before conversion because strtod would stop at the first one:
    // "$1,299.99" becomes "1299.99" and gives 1299.99.
    if (c == ',') continue;
    digits += c;
  }
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  // The first test catches text with no number at all, such as "$abc" or "$,". The second rejects
  // a number with something after it: "$5 off" gives 0 and not 5, so a half-read price is not
  // reported as a cost.
  if (end == digits.c_str() || *end != '\0') return 0;
  return value;
}
}  // namespace

void AnalyticsService::TrackCashStoreItemPurchased(const std::string& storeItemUniqueID,
                                                   const std::string& localizedPrice,
                                                   const std::string& viewModelOfPurchase) {
  // The price is sent both as the displayed text and as a number. When the text can't be read as a
  // number the cost is 0, and the text beside it still shows what the player saw.
  QZ_TRACK("Store Cash Item Purchased", e.Add("Store Item ID", storeItemUniqueID)
                                            .Add("Localized Price", localizedPrice)
                                            .Region()
                                            .Add("Cost", PriceValue(localizedPrice))
                                            .Add("Purchase ViewModel", viewModelOfPurchase);
           QZ_SEND("Store Cash Item Purchased"));
}

void AnalyticsService::TrackStoreItemPurchased(const std::string& storeItemUniqueID, double cost,
                                               const std::string& viewModelOfPurchase) {
  // The cost is a double in this event, so JSON writes five as 5.0, whereas "HC Cost" in the
  // ability events is an integer and is written as 5.
  QZ_TRACK("Store Item Purchased", e.Add("Store Item ID", storeItemUniqueID)
                                       .Add("HC Cost", cost)
                                       .Region()
                                       .Add("Purchase ViewModel", viewModelOfPurchase);
           QZ_SEND("Store Item Purchased"));
}

void AnalyticsService::TrackHardCurrencySpent(const std::string& viewModelOfPurchase, const std::string& item,
                                              int amount) {
  QZ_TRACK("HC Spent", e.Add("Item", item)
                           .Add("HC Cost", static_cast<int32_t>(amount))
                           .Region()
                           .Add("Purchase ViewModel", viewModelOfPurchase);
           QZ_SEND("HC Spent"));
}

void AnalyticsService::TrackEarnedVirtualCurrencyFirebase(const std::string& /*currencyName*/, int /*amount*/) {}

void AnalyticsService::TrackPressedLevelRewards(bool hasRewardsToClaim, int rewardsToClaim) {
  // Both values are sent as texts, "True" or "False" and for example "3", unlike flags such as
  // "From RV", which go out as real booleans. Changing the kind would split the property in the
  // collected data.
  QZ_TRACK("Pressed Level Rewards", e.Add("Has Rewards To Claim", std::string(hasRewardsToClaim ? "True" : "False"))
                                        .Add("Rewards To Claim", std::to_string(rewardsToClaim));
           QZ_SEND("Pressed Level Rewards"));
}

void AnalyticsService::TrackClaimedLevelReward(int questNumber, int levelInQuest,
                                               const std::vector<std::pair<std::string, int>>* items) {
  // A null item list is allowed: the event then carries just the quest number and the level. The
  // item keys are added after those two, in the order in which each id first appears.
  QZ_TRACK(
      "Claimed Level Reward", e.Add("Quest Number", static_cast<int32_t>(questNumber))
                                  .Add("Level In Quest", static_cast<int32_t>(levelInQuest));
      if (items) {
        // Two items of one store id are one key holding their sum.
        auto& map = e.Map();
        // The ids are run-time texts, so the map is used directly and copies each new id into the
        // key's own storage; the event can then outlive the caller's list. Quantities 5 and 3 for
        // one id store 5 first and then 8.
        for (const auto& [id, quantity] : *items) {
          // The pointer leads into the map's storage and may dangle once Set appends an entry, so
          // the sum is worked out before the map is changed.
          const AnalyticsValue* had = map.Find(id);
          const int32_t sum = (had && std::holds_alternative<int32_t>(*had) ? std::get<int32_t>(*had) : 0) + quantity;
          // Set replaces a value in place or appends a new key, where Add would refuse the second
          // quantity of the same id.
          map.Set(id, sum);
        }
      } QZ_SEND("Claimed Level Reward"));
}

// ---------------------------------------------------------------- advertising and errors

void AnalyticsService::TrackRewardedAdWatched(const std::string& offerLocation, const std::string& reward) {
  QZ_TRACK("Rewarded Ad Watched", e.Add("Reward", reward).Add("Offer Location", offerLocation).Region();
           QZ_SEND("Rewarded Ad Watched"));
}

void AnalyticsService::TrackRewardedAdClosedBeforeReward(const std::string& offerLocation, const std::string& reward) {
  QZ_TRACK("Rewarded Ad Closed Before Reward", e.Add("Reward", reward).Add("Offer Location", offerLocation).Region();
           QZ_SEND("Rewarded Ad Closed Before Reward"));
}

void AnalyticsService::TrackInterstitialShown(const std::string& adLocation) {
  QZ_TRACK("Interstitial Ad Watched", e.Add("Location", adLocation).Region(); QZ_SEND("Interstitial Ad Watched"));
}

void AnalyticsService::TrackRevenue(const ImpressionInfo& impression) {
  // Absent optionals are treated in two ways. The ad count and the loading time keep their keys
  // and show as null, because an empty optional number is itself a value kind of the map. The ad
  // unit format is left out altogether when there is none, so readers must expect that key to be
  // missing.
  QZ_TRACK("Ad Revenue",
           e.Add("Network", impression.Network)
               .Add("Placement", impression.Placement)
               .Add("Revenue", impression.Revenue)
               .Add("Currency", impression.Currency)
               .Add("AdCount", impression.AdCount ? std::optional<int32_t>(*impression.AdCount) : std::nullopt)
               .Add("AdLoadingTime",
                    impression.AdLoadingTime ? std::optional<int32_t>(*impression.AdLoadingTime) : std::nullopt)
               .Add("Creative", impression.Creative);
           if (impression.AdUnitFormat) e.Add("AdUnitFormat", *impression.AdUnitFormat); QZ_SEND("Ad Revenue"));
}

void AnalyticsService::TrackError(const std::string& errorDetails, bool isCritical) {
  // Sends an error reported by the game. Failures inside this service are written to the log and
  // not sent through here, so a failing dispatch can't set off further error events.
  QZ_TRACK("Error", e.Add("Details", errorDetails).Add("Critical", isCritical); QZ_SEND("Error"));
}

}  // namespace Quenzo::Analytics
