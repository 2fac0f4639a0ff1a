/*
 * Checks how an analytics event, a name with an ordered property map, leaves the game through
 * three platform components. The AWS one merges the event over the super properties and queues a
 * JSON line on an EventStream, whose own thread writes it to an outbox file; the Playfab and
 * Brazik ones reshape names, keys and values for their back ends. Tests that read the outbox
 * therefore call Drain first. Orvane and the device information hold process-wide state, so tests
 * that depend on it reset it before they start. The last test drives AnalyticsService and the
 * Analytics dispatcher end to end, with two platforms listening to the same events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsPlatformAWS.h"
#include "analytics/AnalyticsPlatformBrazik.h"
#include "analytics/AnalyticsPlatformPlayfab.h"
#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "platform/analytics/EventStream.h"
#include "platform/device/DeviceInfo.h"
#include "platform/publisher/Orvane.h"
#include "support/TempPath.h"

namespace Quenzo::Analytics {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes that run at the same time out of each other's directories.
// Wiping before creating matters because a reused id, or an earlier run stopped by an ASSERT
// before its cleanup, would leave old outbox lines that break the line counts.
fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("quenzo-analytics-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A missing file gives an empty list rather than an error, so callers assert the line count before
// they index. A last line without a newline is still returned.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Super properties come first and keep their places; an event key of the same name replaces the
// value where it stands, and new keys follow in event order. Here "Hard Currency" stays second but
// goes from 5 to 9. An enum is written as its number, so {"High", 2} becomes 2, and an empty value
// stays as null instead of being left out.
TEST(EventStreamRecord, TheRecordHasItsFiveMembersCompactAndTypedValues) {
  AnalyticsProperties super{
      {"AB Cohort", std::string("none")}, {"Hard Currency", int32_t{5}}, {"Graphics Level", AnalyticsEnum{"High", 2}}};
  AnalyticsProperties event{{"Quest ID", std::string("q1")},
                            {"Hard Currency", int32_t{9}},
                            {"Damage", 2.5f},
                            {"From RV", true},
                            {"Nothing", std::monostate{}}};
  const auto merged = AnalyticsPlatformAWS::Merge(super, &event);
  EXPECT_EQ(AnalyticsPlatformAWS::BuildRecord("Basic Revive", 7411, "abc", "Linux x86_64", merged),
            R"({"Event Name":"Basic Revive","Game ID":7411,"Device ID":"abc","Nickname":"Linux x86_64",)"
            R"("Properties":{"AB Cohort":"none","Hard Currency":9,"Graphics Level":2,"Quest ID":"q1",)"
            R"("Damage":2.5,"From RV":true,"Nothing":null}})");
  // No event map: no super property either.
  EXPECT_EQ(AnalyticsPlatformAWS::Merge(super, nullptr).Size(), 0u);
}

TEST(EventStreamRecord, RecordsGoToTheOutboxInOrderWithTheDevicesHashNotItsIdentifier) {
  engine::Harness harness;
  const fs::path dir = TempDir("outbox");
  // The identifier and its hash are process-wide, so they are reset on entry and again at the end
  // to keep this test from affecting others.
  platform::device::ResetForTests();
  auto* object = engine::GameObject::Create("Analytics");
  auto* aws = object->AddComponent<AnalyticsPlatformAWS>();
  aws->SetDataDir(dir.string());
  auto config = std::make_shared<AnalyticsConfig>();
  config->GameID = 42;
  aws->Init(config);
  AnalyticsProperties super{{"AB Cohort", std::string("none")}};
  aws->SetSuperProperties(super);
  AnalyticsProperties a{{"Quest ID", std::string("q1")}};
  // A null map is valid: the event is still recorded, with "Properties" as an empty object and no
  // super properties, even though some are set.
  aws->TrackEvent("Load Start", nullptr);
  aws->TrackEvent("Quest Begin", std::make_shared<const AnalyticsProperties>(a));
  // TrackEvent only queues the record. Without the drain the file could be read before the
  // stream's thread has written both lines.
  aws->Stream().Drain();
  const auto lines = Lines(dir / AnalyticsPlatformAWS::cOutboxFile);
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(first["Event Name"], "Load Start");
  EXPECT_EQ(first["Properties"], nlohmann::ordered_json::object());
  const auto second = nlohmann::ordered_json::parse(lines[1]);
  EXPECT_EQ(second["Game ID"], 42);
  // Compared as text rather than as a JSON value so that key order is checked too: super
  // properties first, then the event's own.
  EXPECT_EQ(second["Properties"].dump(), R"({"AB Cohort":"none","Quest ID":"q1"})");
  // Checks both sides: the hash is present under "Device ID", and the raw identifier occurs
  // nowhere in the line, whichever field it might have slipped into.
  const std::string id = platform::device::UniqueIdentifier();
  EXPECT_EQ(second["Device ID"], platform::device::HashedIdentifier());
  EXPECT_EQ(lines[1].find(id), std::string::npos) << "the identifier left in clear";
  // The success line is expected from the harness step, after the stream has finished the write,
  // so the capture has to be open before Step runs. "Quest Begin" was the second record put, hence
  // sequence number 2.
  engine::LogCapture log;
  harness.Step();
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Info, "Successfully send event 'Quest Begin' to kinesis with sequence number 2"))
      << log.Dump();
  platform::device::ResetForTests();
  fs::remove_all(dir);
}

// The record is written as text without the JSON tree: every kind of value must come out
// as the JSON library writes it (escapes, bad UTF-8, float forms, empty values).
TEST(EventStreamRecord, TheTextWrittenIsTheJsonLibrarysCompactFormForEveryKindOfValue) {
  using J = nlohmann::ordered_json;
  const auto library = [](const AnalyticsProperties& map) {
    return ToJson(map).dump(-1, ' ', false, J::error_handler_t::replace);
  };
  // The smallest int32_t is spelled -2147483647 - 1 because 2147483648 does not fit an int, so
  // negating it would give a wider type that cannot be narrowed inside the braces. NaN and
  // infinity have no JSON number form; the library writes them as null, and the hand-written text
  // has to agree.
  const std::vector<std::pair<const char*, AnalyticsValue>> cases{
      {"plain", std::string("quest-1")},
      {"empty", std::string()},
      {"quote and backslash", std::string("a\"b\\c")},
      {"controls", std::string("line\nnext\ttab\x01\x1f")},
      {"delete", std::string("\x7f")},
      {"accents", std::string("caf\xc3\xa9 \xe2\x82\xac")},
      {"bad utf-8", std::string("ok\xff\xfe end")},
      {"cut utf-8", std::string("\xc3")},
      {"int", int32_t{-2147483647 - 1}},
      {"zero", int32_t{0}},
      {"float", 0.1f},
      {"whole float", 80.0f},
      {"big float", 3.0e20f},
      {"tiny float", 1.5e-7f},
      {"negative zero", -0.0f},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"double", 1234567.891},
      {"tiny double", 1e-300},
      {"true", true},
      {"false", false},
      {"enum", AnalyticsEnum{"High", 2}},
      {"null", std::monostate{}},
      {"some double", std::optional<double>(2.25)},
      {"no double", std::optional<double>()},
      {"some int", std::optional<int32_t>(7)},
      {"no int", std::optional<int32_t>()},
  };
  // Each value is first tried in a map of its own, so that a mismatch names the one label at
  // fault.
  for (const auto& [label, value] : cases) {
    const AnalyticsProperties one{{label, value}};
    std::string text;
    AppendJsonText(text, one);
    EXPECT_EQ(text, library(one)) << label;
  }
  // Keys are escaped the same way, and the whole map keeps its order.
  AnalyticsProperties all;
  // With all values in one map the separators between members are covered as well, which the
  // single-entry maps above cannot show.
  for (const auto& [label, value] : cases) all.Add(label, value);
  // The key is split into two literals because a hexadecimal escape takes every hex digit that
  // follows it: written in one piece, \xff would swallow the "e" of "ey" and be out of range.
  all.Add(
      "k\xff"
      "ey \"q\"",
      int32_t{1});
  // An empty key is legal JSON and must come out as "" with its value, not be skipped.
  all.Add("", int32_t{2});
  std::string text;
  AppendJsonText(text, all);
  EXPECT_EQ(text, library(all));
  // Cleared so that the next comparison sees nothing but the output for an empty map.
  text.clear();
  AppendJsonText(text, AnalyticsProperties());
  EXPECT_EQ(text, "{}");
  // The whole record against the tree the record was once built from.
  J record;
  // The event name needs quote escaping and the device text holds an invalid byte, so the fields
  // outside "Properties" are held to the same escaping rules. No literal split is needed in the
  // device text, since "v" is not a hex digit and ends the escape.
  record["Event Name"] = "Battle \"Turn\" End";
  record["Game ID"] = 7411;
  record["Device ID"] = "d\xffvice";
  record["Nickname"] = "Linux";
  record["Properties"] = ToJson(all);
  EXPECT_EQ(AnalyticsPlatformAWS::BuildRecord("Battle \"Turn\" End", 7411, "d\xffvice", "Linux", all),
            record.dump(-1, ' ', false, J::error_handler_t::replace));
}

// The record is made later on the stream's thread: it must carry the super properties of
// the event's moment, not those of when the thread gets to it.
TEST(EventStreamRecord, ARecordKeepsTheSuperPropertiesOfItsMomentWhateverChangesAfter) {
  engine::Harness harness;
  const fs::path dir = TempDir("moment");
  auto* aws = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsPlatformAWS>();
  aws->SetDataDir(dir.string());
  aws->Init(std::make_shared<AnalyticsConfig>());
  AnalyticsProperties super{{"Soft Currency", int32_t{100}}};
  // Handed over once, before the loop, yet every record must show later changes to it. The
  // platform thus has to follow this very object, and super must outlive the events tracked with
  // it.
  aws->SetSuperProperties(super);
  auto event = std::make_shared<AnalyticsProperties>(AnalyticsProperties{{"Turn", int32_t{1}}});
  for (int i = 0; i < 200; ++i) {
    super.Set("Soft Currency", int32_t{100 + i});
    // "Turn Seen" changes on every third turn only, so records alternate between a changed and an
    // unchanged key. For i = 5 the last write was at i = 3, which is 5 - 5 % 3. The key first
    // appears at i = 0, so every record has it.
    if (i % 3 == 0) super.Set("Turn Seen", int32_t{i});
    aws->TrackEvent("Battle Turn End", event);
  }
  // The drain comes only after all 200 changes, which gives records still waiting in the queue the
  // chance to pick up a wrong, later value.
  aws->Stream().Drain();
  const auto lines = Lines(dir / AnalyticsPlatformAWS::cOutboxFile);
  ASSERT_EQ(lines.size(), 200u);
  for (int i = 0; i < 200; ++i) {
    const auto properties = nlohmann::ordered_json::parse(lines[static_cast<size_t>(i)])["Properties"];
    EXPECT_EQ(properties["Soft Currency"], 100 + i) << i;
    EXPECT_EQ(properties["Turn Seen"], i - i % 3) << i;
    EXPECT_EQ(properties["Turn"], 1);
  }
  fs::remove_all(dir);
}

// Lines are flushed in groups on the stream's thread: an outbox flush taken in between
// must still see every line written, and lose none.
TEST(EventStreamOutbox, AFlushRightAfterPutsSendsEveryLineOnceInOrder) {
  const fs::path dir = TempDir("interleaved");
  platform::analytics::EventStream stream;
  stream.Open(dir / "out.jsonl");
  std::vector<std::string> got;
  const auto take = [&](const std::vector<std::string>& lines) {
    got.insert(got.end(), lines.begin(), lines.end());
    return true;
  };
  int next = 0;
  for (int round = 0; round < 20; ++round) {
    // The counter is captured by value because the text is made later on the stream's thread; a
    // reference would read whatever next had become by then.
    for (int i = 0; i < 300; ++i, ++next) stream.PutRecord("e", [next] { return std::to_string(next); });
    // There is deliberately no Drain before this flush: lines may be queued, written or not yet
    // flushed to disk at this point, and each must still reach take exactly once.
    stream.Flush(take);
  }
  stream.Drain();
  stream.Flush(take);
  ASSERT_EQ(got.size(), 6000u);
  // ASSERT rather than EXPECT, so one lost or repeated line stops the test at the first shifted
  // index instead of reporting thousands of failures.
  for (int i = 0; i < 6000; ++i) ASSERT_EQ(got[static_cast<size_t>(i)], std::to_string(i));
  EXPECT_EQ(stream.PendingLines(), 0u);
  const auto done = stream.TakeCompletions();
  ASSERT_EQ(done.size(), 4096u);  // the kept completions are bounded
  // Of 6000 completions the first 4096 are kept and the later 1904 dropped, which is why sequence
  // numbers run from 1 without a gap. The bound applies to completions alone; all the lines
  // themselves were delivered above.
  for (std::size_t i = 0; i < done.size(); ++i) {
    EXPECT_TRUE(done[i].Ok);
    EXPECT_EQ(done[i].SequenceNumber, static_cast<long long>(i + 1));
  }
  fs::remove_all(dir);
}

TEST(EventStreamOutbox, AFlushSendsOldestFirstAndARefusedBatchStays) {
  const fs::path dir = TempDir("flush");
  platform::analytics::EventStream stream;
  stream.Open(dir / "out.jsonl");
  for (int i = 0; i < 5; ++i) stream.PutRecord("e", [i] { return std::to_string(i); });
  stream.Drain();
  std::vector<std::string> got;
  int calls = 0;
  const auto sent = stream.Flush(
      [&](const std::vector<std::string>& lines) {
        if (++calls == 2) return false;  // the second batch is refused
        got.insert(got.end(), lines.begin(), lines.end());
        return true;
      },
      2);
  EXPECT_EQ(sent, 2u);
  EXPECT_EQ(got, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(Lines(dir / "out.jsonl"), (std::vector<std::string>{"2", "3", "4"}));
  // A record put after a refusal has to queue behind the refused lines, so the next flush delivers
  // 2, 3, 4 and then 5.
  stream.PutRecord("e", [] { return std::string("5"); });
  stream.Drain();
  got.clear();
  EXPECT_EQ(stream.Flush([&](const std::vector<std::string>& lines) {
    got.insert(got.end(), lines.begin(), lines.end());
    return true;
  }),
            4u);
  EXPECT_EQ(got, (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(stream.PendingLines(), 0u);
  fs::remove_all(dir);
}

// Event names are lowercased with underscores for spaces, while body keys just lose their spaces
// and keep their capitals.
TEST(PlayfabPlatform, NamesAndBodyKeysFollowTheBackendsForm) {
  EXPECT_EQ(AnalyticsPlatformPlayfab::EventName("Battle Turn End"), "battle_turn_end");
  EXPECT_EQ(AnalyticsPlatformPlayfab::EventName("Charater Leveled Up"), "charater_leveled_up");
  EXPECT_EQ(AnalyticsPlatformPlayfab::PlayfabStyleKey("Percentage of Bricks Broken"), "PercentageofBricksBroken");
  AnalyticsProperties super{{"AB Cohort", std::string("none")}, {"Hard Currency", int32_t{5}}};
  AnalyticsProperties event{{"HardCurrency", int32_t{9}}};
  // Keys are compared after reshaping: the super property "Hard Currency" turns into
  // "HardCurrency", the same as the event's key. The two become one entry with the event's value
  // 9, which leaves two entries, not three.
  const auto body = AnalyticsPlatformPlayfab::Body(super, &event);
  ASSERT_EQ(body.Size(), 2u);
  EXPECT_EQ(std::get<int32_t>(*body.Find("HardCurrency")), 9);
  // As with the AWS merge, no event map means no super properties in the body.
  EXPECT_EQ(AnalyticsPlatformPlayfab::Body(super, nullptr).Size(), 0u);
}

TEST(PlayfabPlatform, OfflineItSignsInToNothingAndDropsEvents) {
  engine::Harness harness;
  auto* playfab = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsPlatformPlayfab>();
  // The capture opens before Init, because silence is what is checked here: neither the sign-in
  // attempt nor the tracked event may log a line.
  engine::LogCapture log;
  playfab->Init(std::make_shared<AnalyticsConfig>());
  AnalyticsProperties event{{"Quest ID", std::string("q")}};
  playfab->TrackEvent("Quest Begin", std::make_shared<const AnalyticsProperties>(event));
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

// Every value arrives as text: 25.0f as "25", true as "True", and an enum by its name "Rare",
// where the AWS record carries its number. An empty value is left out, so twelve properties give
// eleven pairs. Keys are lowercased and lose spaces and underscores.
TEST(PublisherPlatform, TookDamageArrivesAsACustomEventOfTexts) {
  engine::Harness harness;
  // The SDK's event list is static and would otherwise still hold events from earlier tests,
  // breaking the count of one.
  platform::publisher::Orvane::Reset();
  auto* brazik = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsPlatformBrazik>();
  brazik->Init(std::make_shared<AnalyticsConfig>());
  AnalyticsProperties event{{"Quest ID", std::string("q1")},
                            {"Level ID", std::string("l")},
                            {"Battle Section ID", std::string("12")},
                            {"Level In Quest", int32_t{2}},
                            {"Battle In Quest", int32_t{3}},
                            {"Damage Type", std::string("Enemy")},
                            {"Damage", 25.0f},
                            {"Damage Percent", 0.25f},
                            {"Average FPS", int32_t{60}},
                            {"From RV", true},
                            {"Tier", AnalyticsEnum{"Rare", 2}},
                            {"Gone", std::monostate{}}};
  brazik->TrackEvent("Took Damage", std::make_shared<const AnalyticsProperties>(event));
  const auto& events = platform::publisher::Orvane::CustomEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "tookdamage");
  EXPECT_EQ(events[0].Type, "custom");
  ASSERT_EQ(events[0].Providers.size(), 2u);
  std::vector<std::string> keys, values;
  for (const auto& [k, v] : events[0].Properties) {
    keys.push_back(k);
    values.push_back(v);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"questid", "levelid", "battlesectionid", "levelinquest", "battleinquest",
                                            "damagetype", "damage", "damagepercent", "averagefps", "fromrv", "tier"}));
  EXPECT_EQ(values, (std::vector<std::string>{"q1", "l", "12", "2", "3", "Enemy", "25", "0.25", "60", "True", "Rare"}));
  EXPECT_EQ(AnalyticsPlatformBrazik::ToBrazikFormatString("TrackMaxAllowedTimeForTurnExceeded"),
            "trackmaxallowedtimeforturnexceeded");
  EXPECT_EQ(AnalyticsPlatformBrazik::ToBrazikFormatString("Buindle_ID"), "buindleid");
  // A null map still publishes the event, with no properties. CustomEvents is called again instead
  // of reusing the earlier reference, because the texts are brought up to date by the call.
  brazik->TrackEvent("Load Start", nullptr);
  EXPECT_TRUE(platform::publisher::Orvane::CustomEvents().back().Properties.empty());
}

// The SDK keeps its last events in storage it reuses, and an event map's texts are written
// when they are read. Past the bound each kept event still has its own name and texts, one
// read early sees the later events on the next read, and twin keys are logged at the event.
TEST(PublisherPlatform, PastItsBoundTheSdkKeepsTheLastEventsEachWithItsOwnTexts) {
  using platform::publisher::Orvane;
  engine::Harness harness;
  engine::LogCapture log;
  Orvane::Reset();
  auto* brazik = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsPlatformBrazik>();
  brazik->Init(std::make_shared<AnalyticsConfig>());
  const auto send = [&](int i) {
    // Every fifth event has the keys "A B" and "AB", which both format to "ab". The first one
    // wins, so the value is i and not i + 1, and the clash is logged as an error. Mixing two
    // shapes of event also shows up texts left behind in reused storage.
    if (i % 5 == 0)
      brazik->TrackEvent("Twin Keys", std::make_shared<const AnalyticsProperties>(
                                          AnalyticsProperties{{"A B", int32_t{i}}, {"AB", int32_t{i + 1}}}));
    else
      brazik->TrackEvent("Level Up", std::make_shared<const AnalyticsProperties>(AnalyticsProperties{
                                         {"New Level", int32_t{i}}, {"Gone", std::monostate{}}, {"Tier", 0.5f}}));
  };
  // Forty more than the SDK keeps, so events 0 to 39 must fall out.
  const int total = static_cast<int>(Orvane::cKept) + 40;
  for (int i = 0; i < 100; ++i) send(i);
  // Reading in the middle forces the texts of the first 100 events to be written, so the final
  // read has to replace texts that already exist as well as add new ones.
  const auto& early = Orvane::CustomEvents();
  ASSERT_EQ(early.size(), 100u);
  for (int i = 100; i < total; ++i) send(i);
  const auto& events = Orvane::CustomEvents();
  // Both calls return the same container, so a reference held across later events sees its
  // contents change after the next read.
  EXPECT_EQ(&events, &early);
  ASSERT_EQ(events.size(), Orvane::cKept);
  using Texts = std::vector<std::pair<std::string, std::string>>;
  for (std::size_t k = 0; k < events.size(); ++k) {
    // Maps a kept slot back to the event number: slot 0 is event 40, and the last slot is event
    // total - 1.
    const int i = total - static_cast<int>(Orvane::cKept) + static_cast<int>(k);
    const bool twins = i % 5 == 0;
    EXPECT_EQ(events[k].Name, twins ? "twinkeys" : "levelup") << i;
    EXPECT_EQ(events[k].Type, "custom") << i;
    EXPECT_EQ(events[k].Providers.size(), 2u) << i;
    const Texts expected =
        twins ? Texts{{"ab", std::to_string(i)}} : Texts{{"newlevel", std::to_string(i)}, {"tier", "0.5"}};
    EXPECT_EQ(events[k].Properties, expected) << i;
  }
  // Counts the multiples of five below total, rounding up because event 0 is one of them: a total
  // of 11 would give 0, 5 and 10, and (11 + 4) / 5 = 3. Events that have fallen out count too, and
  // reading the list must not log a clash a second time.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), (total + 4) / 5) << log.Dump();
  brazik->TrackEvent("Load Start", nullptr);
  EXPECT_TRUE(Orvane::CustomEvents().back().Properties.empty());
  EXPECT_EQ(Orvane::CustomEvents().back().Name, "loadstart");
}

// The platforms keep what repeats from one event to the next (the super properties handed
// to the stream, the publisher's formatted keys): a value or a key list that changed must
// still reach the very next event, on each platform.
TEST(AnalyticsOnTheGamesPath, WhatChangedBetweenTwoEventsReachesTheSecondOnEveryPlatform) {
  // Returns the balances as they are at the time of the call, so assigning to the field between
  // two events is enough to change what the next one reports.
  struct Changing : Quenzo::Analytics::testing::FullContext {
    std::optional<Balances> Currencies() const override { return balances; }
    Balances balances{100, 25, 3};
  };
  engine::Harness harness;
  const fs::path dir = quenzo_test::ThisTestsTempPath("quenzo-analytics");
  fs::remove_all(dir);
  platform::publisher::Orvane::Reset();
  auto* object = engine::GameObject::Create("Analytics");
  auto* dispatcher = object->AddComponent<Analytics>();
  dispatcher->SetConfig(std::make_shared<AnalyticsConfig>());
  dispatcher->SetConsoleLineEnabled(false);
  auto* aws = object->AddComponent<AnalyticsPlatformAWS>();
  aws->SetDataDir(dir.string());
  // Both platforms are attached before the service starts, so each receives every event and the
  // two outputs can be compared index by index.
  dispatcher->AddPlatform(aws);
  dispatcher->AddPlatform(object->AddComponent<AnalyticsPlatformBrazik>());
  auto* service = object->AddComponent<AnalyticsService>();
  Changing context;
  // The service works from the address, not a snapshot, which is what lets the assignments below
  // reach later events. The context must stay alive as long as events are tracked.
  service->SetGameContext(&context);
  service->Init();
  service->PostLoadInit();

  AnalyticsService::TrackBattleTurnEnd();
  // Changes one super property and one event property together, so a stale copy of either kind
  // shows up in the second record.
  context.balances.Soft = 7;
  context.section = "13";
  AnalyticsService::TrackBattleTurnEnd();
  AnalyticsService::TrackBattleTurnEnd();  // nothing changed
  // One event name, two key lists: in a battle, then on the map.
  AnalyticsService::TrackMusicMuted(true);
  // The same event name now needs a different key list, and needs the first one again after the
  // switch back. A key list remembered by event name alone would be wrong for the second or the
  // third call.
  context.overworld = true;
  context.furthest = "quest-3";
  AnalyticsService::TrackMusicMuted(false);
  context.overworld = false;
  AnalyticsService::TrackMusicMuted(true);

  aws->Stream().Drain();
  const auto lines = Lines(dir / AnalyticsPlatformAWS::cOutboxFile);
  ASSERT_EQ(lines.size(), 6u);
  const std::vector<std::pair<int, std::string>> turns{{100, "12"}, {7, "13"}, {7, "13"}};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const auto properties = nlohmann::ordered_json::parse(lines[i])["Properties"];
    EXPECT_EQ(properties["Soft Currency"], turns[i].first) << i;
    EXPECT_EQ(properties["Battle Section ID"], turns[i].second) << i;
  }
  // The last record is the super properties of its moment (nothing changed since) with
  // the event's own keys put over them.
  const auto recorded = service->RecordedEvents();
  ASSERT_EQ(recorded.size(), 6u);
  auto merged = ToJson(service->SuperProperties());
  // Assigning to an existing key keeps its place and a new key goes to the end, the same order the
  // platform's merge gives. That makes the comparison of the dumped texts below valid, order
  // included.
  for (const auto& [key, item] : recorded[5].properties.items()) merged[key] = item;
  EXPECT_EQ(nlohmann::ordered_json::parse(lines[5])["Properties"].dump(), merged.dump());

  const auto& published = platform::publisher::Orvane::CustomEvents();
  ASSERT_EQ(published.size(), 6u);
  // A missing key gives "(none)", a text none of the checks expects, so it fails with a readable
  // message.
  const auto value = [](const platform::publisher::CustomEvent& event, const std::string& key) {
    for (const auto& [k, v] : event.Properties)
      if (k == key) return v;
    return std::string("(none)");
  };
  EXPECT_EQ(value(published[0], "battlesectionid"), "12");
  EXPECT_EQ(value(published[1], "battlesectionid"), "13");
  EXPECT_EQ(value(published[2], "battlesectionid"), "13");
  const auto keys = [](const platform::publisher::CustomEvent& event) {
    std::vector<std::string> out;
    for (const auto& [k, v] : event.Properties) out.push_back(k);
    return out;
  };
  const std::vector<std::string> inBattle{"musicmuted",   "questid",       "levelid",
                                          "levelinquest", "battleinquest", "inoverworld"};
  EXPECT_EQ(keys(published[3]), inBattle);
  // On the map the quest, level and battle keys give way to the furthest completed quest, between
  // the same first and last key.
  EXPECT_EQ(keys(published[4]), (std::vector<std::string>{"musicmuted", "furthestcompletedquestid", "inoverworld"}));
  EXPECT_EQ(value(published[4], "furthestcompletedquestid"), "quest-3");
  // Back in battle the list must equal that of the first muted event exactly, with nothing left
  // over from the map.
  EXPECT_EQ(keys(published[5]), inBattle);
  EXPECT_EQ(published[0].Name, "battleturnend");
  EXPECT_EQ(published[5].Name, "musicmuted");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Quenzo::Analytics
