/*
 * Drives a behaviour graph, a state machine read from JSON, and compares what it did with a log.
 * Probe actions write a line to the shared list gCalls from their hooks, so a test can check both
 * which hooks ran and in what order. The fixture's Run parses the JSON, builds the graph on a new
 * GameObject and enters the start state; the test then sends events or steps frames through the
 * harness. Two tests work without the fixture: one parses broken graphs and matches the error
 * lines, the other reads graphs from a temporary content folder through the library.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/behaviour/BehaviourAction.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "platform/behaviour/BehaviourGraphAsset.h"

namespace {

using nlohmann::json;
using platform::BehaviourGraph;
using platform::BehaviourGraphAsset;

// Every hook any probe ran, in order, as "<tag> <hook>".
std::vector<std::string> gCalls;

// Records its life cycle; raises `OnEnterEvent` from its enter hook, and `FinishedEvent`
// after `Frames` frames of its routine (never, when Frames is negative).
class Probe : public platform::BehaviourAction {
 public:
  // Prefix of this probe's log lines. It is bound before OnInit runs, which is why even the init
  // line carries it.
  std::string Tag;
  platform::EventRef FinishedEvent, OnEnterEvent;
  // 0 still starts the routine, which then finishes without awaiting a frame.
  int Frames = -1;
  // Holds a plain number or a link to a graph variable, written {"var": name} in JSON. When
  // linked, Set changes the variable itself.
  platform::GraphFloat Speed;
  platform::AssetRef Kind;
  bool Physics = false;
  // Kept so that OnExit can stop a wait still in progress; Wait clears it once the frames have
  // passed.
  engine::RoutineHandle routine;

  // The quoted names are the JSON keys and the last argument of Plain and Float is the value used
  // when the key is absent. A key in the file that is not bound here is refused as "the action has
  // no such input".
  void BindInputs(platform::ActionInputs& in) override {
    in.Plain("Tag", Tag, std::string("probe"));
    in.Event("FinishedEvent", FinishedEvent);
    in.Event("OnEnterEvent", OnEnterEvent);
    in.Plain("Frames", Frames, -1);
    in.Float("Speed", Speed, 1.5f);
    in.Asset("Kind", Kind, false);
    in.Plain("Physics", Physics, false);
  }
  void OnInit() override { gCalls.push_back(Tag + " init"); }
  // The "entered" line comes after Raise on purpose: it shows that raising an event does not leave
  // the state in the middle of an enter hook.
  void OnEnter() override {
    gCalls.push_back(Tag + " enter");
    // Without this request OnFixedUpdate is not called; the physics test checks that with a second
    // probe.
    if (Physics) RequestFixedUpdate();
    if (Frames >= 0) routine = StartRoutine(Wait());
    Raise(OnEnterEvent);
    gCalls.push_back(Tag + " entered");
  }
  void OnUpdate() override { gCalls.push_back(Tag + " update"); }
  void OnFixedUpdate() override { gCalls.push_back(Tag + " fixed"); }
  void OnExit() override {
    gCalls.push_back(Tag + " exit");
    StopRoutine(routine);
  }
  engine::Routine Wait() {
    for (int i = 0; i < Frames; ++i) co_await engine::NextFrame();
    // Cleared before the event goes out, because FinishedEvent can lead to OnExit, which would
    // otherwise ask to stop the coroutine that is running at that moment.
    routine.Reset();
    gCalls.push_back(Tag + " done");
    Finish();
    Raise(FinishedEvent);
  }
};

// A routine that belongs to no state: it outlives the state that started it.
class Outliver : public platform::BehaviourAction {
 public:
  platform::EventRef LateEvent;
  void BindInputs(platform::ActionInputs& in) override { in.Event("LateEvent", LateEvent); }
  void OnEnter() override {
    // Hosted on the owner, not stopped on exit.
    engine::Ref<BehaviourGraph> graph(&Graph());
    // A copy of the input, so the coroutine needs nothing from this action when it resumes.
    const auto event = LateEvent;
    // The lambda captures nothing and takes both values as parameters. Parameters are copied into
    // the coroutine frame, while captures would live in the lambda temporary, which is gone long
    // before the three frames have passed.
    host->StartRoutine([](engine::Ref<BehaviourGraph> g, platform::EventRef e) -> engine::Routine {
      co_await engine::WaitFrames(3);
      // The graph may no longer exist after the wait, so it is looked up again. The event goes to
      // whatever state is active by then.
      if (auto* live = g.Get()) live->SendEvent(e.name);
    }(graph, event));
  }
  // Not a JSON input: Run sets it after Build and before Restart, since Restart can enter the
  // state whose OnEnter uses it.
  engine::Component* host = nullptr;
};

// An action that needs a value with no default.
class Needy : public platform::BehaviourAction {
 public:
  platform::GraphFloat Radius;
  void BindInputs(platform::ActionInputs& in) override { in.RequiredFloat("Radius", Radius); }
};

// An empty component beside the graph on the same object. A routine started on it belongs to
// neither the graph nor an action, so leaving a state does not end it.
class Host : public engine::Component {};

// Returns null for an unknown name, which the parser reports as "no action is registered under
// that name". Parsing gets this factory through Rules, and Build takes it directly.
std::unique_ptr<platform::BehaviourAction> Make(std::string_view name) {
  if (name == "Probe") return std::make_unique<Probe>();
  if (name == "Outliver") return std::make_unique<Outliver>();
  if (name == "Needy") return std::make_unique<Needy>();
  return nullptr;
}

// The three events may be used by a file without declaring them. Others must stand in the file's
// own "events" list, as FINISHED does in TwoStates; LAND and DONE are refused below for lack of
// that.
const platform::BehaviourGraphRules& Rules() {
  static const platform::BehaviourGraphRules rules{Make, {"KILLED", "TURN", "PING"}};
  return rules;
}

class BehaviourGraphRun : public ::testing::Test {
 protected:
  // gCalls is global, so lines from an earlier test would otherwise show up in this one.
  void SetUp() override { gCalls.clear(); }

  // Each call makes a new owner, and the reference returned points to a component of that object.
  // Enter hooks of the start state, and transitions they set off, have already happened when it
  // returns.
  BehaviourGraph& Run(const json& file) {
    std::vector<std::string> errors;
    auto asset = BehaviourGraphAsset::Parse(file, "test.json", Rules(), errors);
    EXPECT_NE(asset, nullptr) << (errors.empty() ? "" : errors.front());
    owner = engine::GameObject::Create("Owner");
    host = owner->AddComponent<Host>();
    auto* graph = owner->AddComponent<BehaviourGraph>();
    graph->Build(asset, Make);
    // Hands the host to the Outliver actions in every state; the cast gives null for other
    // actions, which are left alone.
    for (const auto& state : asset->States())
      for (auto* action : graph->ActionsOf(state.name))
        if (auto* outliver = dynamic_cast<Outliver*>(action)) outliver->host = host;
    graph->Restart();
    return *graph;
  }

  engine::testing::Harness harness;
  engine::GameObject* owner = nullptr;
  Host* host = nullptr;
};

// merge_patch adds or overwrites keys: tag "b" with {"Speed": 4} gives {"action": "Probe", "Tag":
// "b", "Speed": 4}. A null value in extra would remove its key.
json ProbeEntry(const std::string& tag, const json& extra = json::object()) {
  json a = {{"action", "Probe"}, {"Tag", tag}};
  a.merge_patch(extra);
  return a;
}

// A goes to B on TURN. B returns to A by itself when its probe's two frames are over and raise
// FINISHED. KILLED leads to Dead from either.
json TwoStates() {
  return {{"start", "A"},
          {"events", {"FINISHED"}},
          {"anyState", {{"KILLED", "Dead"}}},
          {"states",
           {{{"name", "A"}, {"actions", {ProbeEntry("a")}}, {"transitions", {{"TURN", "B"}}}},
            {{"name", "B"},
             {"actions", {ProbeEntry("b", {{"Frames", 2}, {"FinishedEvent", "FINISHED"}})}},
             {"transitions", {{"FINISHED", "A"}}}},
            {{"name", "Dead"}, {"actions", {ProbeEntry("dead")}}}}}};
}

TEST_F(BehaviourGraphRun, ActionsGoThroughInitEnterUpdateAndExitInOrder) {
  BehaviourGraph& graph = Run(TwoStates());
  // Init runs for the actions of all states in file order, even those not yet entered; only the
  // start state is entered.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a init", "b init", "dead init", "a enter", "a entered"}));
  EXPECT_EQ(graph.ActiveStateName(), "A");
  gCalls.clear();
  harness.Step(1);
  EXPECT_EQ(gCalls, std::vector<std::string>{"a update"});
  gCalls.clear();
  graph.SendEvent("TURN");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a exit", "b enter", "b entered"}));
  gCalls.clear();
  // Frame 1 updates b. Frame 2 updates b again, then the routine ends and A is entered. Frame 3
  // updates a.
  harness.Step(3);
  // The routine finishes on its second frame and its event leads back to A: B's per-frame
  // step ran until then and never after.
  EXPECT_EQ(graph.ActiveStateName(), "A");
  // Position of the first matching line, or gCalls.size() when there is none.
  const auto at = [&](const char* call) { return std::find(gCalls.begin(), gCalls.end(), call) - gCalls.begin(); };
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "b update"), 2);
  EXPECT_LT(at("b update"), at("b done"));
  // The +1 demands that nothing is logged in between: done, exit and the next enter follow each
  // other directly.
  EXPECT_EQ(at("b done") + 1, at("b exit"));
  EXPECT_EQ(at("b exit") + 1, at("a enter"));
  EXPECT_LT(at("a enter"), at("a update"));
}

TEST_F(BehaviourGraphRun, AnEventNoTransitionListensForChangesNothing) {
  BehaviourGraph& graph = Run(TwoStates());
  gCalls.clear();
  // PING is a permitted name that no state here listens for. FINISHED has a transition, but only
  // in B, which is not active.
  graph.SendEvent("PING");
  graph.SendEvent("FINISHED");
  EXPECT_EQ(graph.ActiveStateName(), "A");
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(BehaviourGraphRun, KilledLeadsToDeathFromEveryStateAndStopsTheRunningRoutine) {
  for (const char* from : {"A", "B"}) {
    SCOPED_TRACE(from);
    BehaviourGraph& graph = Run(TwoStates());
    if (std::string(from) == "B") graph.SendEvent("TURN");
    // Cleared just before the event, so that front() below is the first hook KILLED caused.
    gCalls.clear();
    graph.SendEvent("KILLED");
    EXPECT_EQ(graph.ActiveStateName(), "Dead");
    EXPECT_EQ(gCalls.front(), std::string(from == std::string("A") ? "a" : "b") + " exit");
    // Five frames are more than the two B's routine waits, so a routine left running would have
    // logged its end.
    harness.Step(5);
    // The routine of B was stopped: it never finished and never led back to A.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "b done"), 0);
    EXPECT_EQ(graph.ActiveStateName(), "Dead");
  }
}

TEST_F(BehaviourGraphRun, AnEventRaisedOnEnteringIsHandledAfterTheEnterHooksInTheSameFrame) {
  json file = {{"start", "A"},
               {"states",
                {{{"name", "A"},
                  {"actions", {ProbeEntry("a1", {{"OnEnterEvent", "PING"}}), ProbeEntry("a2")}},
                  {"transitions", {{"PING", "B"}}}},
                 {{"name", "B"}, {"actions", {ProbeEntry("b")}}}}}};
  BehaviourGraph& graph = Run(file);
  EXPECT_EQ(graph.ActiveStateName(), "B");
  // Both actions of A were entered before the event took the graph to B.
  const std::vector<std::string> expected = {"a1 enter", "a1 entered", "a2 enter", "a2 entered",
                                             "a1 exit",  "a2 exit",    "b enter",  "b entered"};
  // The log cannot be cleared between building and entering, as Run does both. It holds 11 lines,
  // three of them init, so the last 8 are the ones of interest.
  EXPECT_EQ(std::vector<std::string>(gCalls.end() - 8, gCalls.end()), expected);
}

TEST_F(BehaviourGraphRun, ALateEventFromAnOutlivedRoutineMeetsTheCurrentState) {
  // PING has a different target in each state: C would be reached from B, Wrong from A. The end
  // state therefore tells which state received the event.
  json file = {{"start", "A"},
               {"states",
                {{{"name", "A"},
                  {"actions", {{{"action", "Outliver"}, {"LateEvent", "PING"}}}},
                  {"transitions", {{"TURN", "B"}, {"PING", "Wrong"}}}},
                 {{"name", "B"}, {"transitions", {{"PING", "C"}}}},
                 {{"name", "C"}},
                 {{"name", "Wrong"}}}}};
  BehaviourGraph& graph = Run(file);
  graph.SendEvent("TURN");
  ASSERT_EQ(graph.ActiveStateName(), "B");
  // Enough for the three frames the Outliver waits after its state was left.
  harness.Step(5);
  EXPECT_EQ(graph.ActiveStateName(), "C");
}

TEST_F(BehaviourGraphRun, ALoopOfInstantTransitionsIsCutWithALogLine) {
  json file = {
      {"start", "A"},
      {"states",
       {{{"name", "A"}, {"actions", {ProbeEntry("a", {{"OnEnterEvent", "PING"}})}}, {"transitions", {{"PING", "B"}}}},
        {{"name", "B"},
         {"actions", {ProbeEntry("b", {{"OnEnterEvent", "PING"}})}},
         {"transitions", {{"PING", "A"}}}}}}};
  // Must exist before Run, because the loop already happens while the start state is being
  // entered.
  engine::LogCapture log;
  BehaviourGraph& graph = Run(file);
  EXPECT_TRUE(log.Contains("transitions in one frame without a wait, cut at 'PING'")) << log.Dump();
  // The extra one is the first entry into A, which no transition caused.
  EXPECT_EQ(graph.StatesEntered(), BehaviourGraph::cMaxInstantTransitions + 1);
  // The graph still runs and hears later events.
  graph.SendEvent("PING");
  EXPECT_TRUE(graph.IsRunning());
}

TEST_F(BehaviourGraphRun, RestartLeavesTheStateStopsRoutinesResetsVariablesAndEntersTheStart) {
  json file = TwoStates();
  file["variables"] = {{"Speed", {{"type", "float"}, {"value", 2.5}}}};
  // Index 1 is state B and its only action is the probe, whose Speed now reads the variable in
  // place of a number.
  file["states"][1]["actions"][0]["Speed"] = {{"var", "Speed"}};
  BehaviourGraph& graph = Run(file);
  auto* probe = dynamic_cast<Probe*>(graph.ActionsOf("B").front());
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->Speed.Get(), 2.5f);
  probe->Speed.Set(7);
  // Set went through the link and changed the graph's variable, not a private copy in the action.
  EXPECT_FLOAT_EQ(graph.Variable("Speed")->f, 7);
  graph.SendEvent("TURN");
  gCalls.clear();
  graph.Restart();
  // No init lines: a restart keeps the same action objects, so the probe pointer taken earlier is
  // still good below.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b exit", "a enter", "a entered"}));
  EXPECT_FLOAT_EQ(probe->Speed.Get(), 2.5f);
  harness.Step(4);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "b done"), 0);
}

TEST_F(BehaviourGraphRun, PhysicsStepsRunOnlyForActionsThatAskedAndRoutinesStopWithTheGraph) {
  json file = {{"start", "A"},
               {"states",
                {{{"name", "A"},
                  {"actions", {ProbeEntry("still"), ProbeEntry("moving", {{"Physics", true}, {"Frames", 10}})}}}}}};
  BehaviourGraph& graph = Run(file);
  gCalls.clear();
  harness.StepSeconds(0.1f);
  EXPECT_GT(std::count(gCalls.begin(), gCalls.end(), "moving fixed"), 0);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "still fixed"), 0);
  graph.SetEnabled(false);
  gCalls.clear();
  graph.SetEnabled(true);
  // Twelve frames exceed the ten the probe waits, so a routine that survived the disabling, or was
  // begun anew by the enabling, would log "moving done".
  harness.Step(12);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "moving done"), 0) << "the routine outlived its host";
}

TEST_F(BehaviourGraphRun, InputsTakeTheirDefaultsPlainValuesAndAssetIds) {
  json file = {
      {"start", "A"},
      {"states",
       {{{"name", "A"}, {"actions", {ProbeEntry("a"), ProbeEntry("b", {{"Speed", 4}, {"Kind", "brick-stone"}})}}}}}};
  BehaviourGraph& graph = Run(file);
  auto actions = graph.ActionsOf("A");
  auto* a = dynamic_cast<Probe*>(actions[0]);
  auto* b = dynamic_cast<Probe*>(actions[1]);
  ASSERT_TRUE(a && b);
  // The default given in Probe::BindInputs, as the file sets no Speed for this action.
  EXPECT_FLOAT_EQ(a->Speed.Get(), 1.5f);
  EXPECT_TRUE(a->Kind.empty());
  EXPECT_TRUE(a->FinishedEvent.empty());
  // A whole number in JSON is accepted for a float input.
  EXPECT_FLOAT_EQ(b->Speed.Get(), 4);
  EXPECT_EQ(b->Kind.id, "brick-stone");
}

// Broken files: each is refused with a line naming the file and the entry, never a crash.
TEST(BehaviourGraphFile, BrokenFilesAreRefusedWithTheFileAndEntryNamed) {
  // The state is always called "A", so a case with start "A" is sound apart from its one fault. In
  // the calls, {{{"action", "Fly"}}} becomes an array holding one object: the innermost pair is a
  // key and value, the next braces the object, the outer ones the list.
  auto state = [](json actions, json transitions = json::object()) {
    return json{{"name", "A"}, {"actions", std::move(actions)}, {"transitions", std::move(transitions)}};
  };
  struct Case {
    const char* what;
    json file;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"not an object", json::array(), "test.json: file: a graph is a JSON object"},
      {"no states", {{"start", "A"}}, "test.json: states: a graph needs a list of states"},
      {"no start state", {{"states", {state(json::array())}}}, "test.json: start: no start state"},
      {"unknown start",
       {{"start", "Z"}, {"states", {state(json::array())}}},
       "test.json: start: no start state: unknown state 'Z'"},
      {"unknown action",
       {{"start", "A"}, {"states", {state({{{"action", "Fly"}}})}}},
       "test.json: states[0] 'A' actions[0] 'Fly': no action is registered under that name"},
      {"unknown state",
       {{"start", "A"}, {"states", {state(json::array(), {{"TURN", "Nowhere"}})}}},
       "test.json: states[0] 'A' transitions: event 'TURN' leads to unknown state 'Nowhere'"},
      {"unknown event in a transition",
       {{"start", "A"}, {"states", {state(json::array(), {{"LAND", "A"}})}}},
       "test.json: states[0] 'A' transitions: unknown event 'LAND'"},
      {"unknown event in an input",
       {{"start", "A"}, {"states", {state({{{"action", "Probe"}, {"FinishedEvent", "DONE"}}})}}},
       "test.json: states[0] 'A' actions[0] 'Probe': input 'FinishedEvent': unknown event 'DONE'"},
      {"required input unset",
       {{"start", "A"}, {"states", {state({{{"action", "Needy"}}})}}},
       "test.json: states[0] 'A' actions[0] 'Needy': input 'Radius': required, not set"},
      {"unknown input",
       {{"start", "A"}, {"states", {state({{{"action", "Probe"}, {"Sped", 2}}})}}},
       "test.json: states[0] 'A' actions[0] 'Probe': input 'Sped': the action has no such input"},
      {"wrong type",
       {{"start", "A"}, {"states", {state({{{"action", "Probe"}, {"Frames", "two"}}})}}},
       "test.json: states[0] 'A' actions[0] 'Probe': input 'Frames': must be a whole number"},
      {"unknown variable",
       {{"start", "A"}, {"states", {state({{{"action", "Probe"}, {"Speed", {{"var", "Pace"}}}}})}}},
       "test.json: states[0] 'A' actions[0] 'Probe': input 'Speed': unknown variable 'Pace'"},
      {"variable of another type",
       {{"start", "A"},
        {"variables", {{"Pace", {{"type", "bool"}, {"value", true}}}}},
        {"states", {state({{{"action", "Probe"}, {"Speed", {{"var", "Pace"}}}}})}}},
       "test.json: states[0] 'A' actions[0] 'Probe': input 'Speed': variable 'Pace' is a bool, not a float"},
      {"two states of one name",
       {{"start", "A"}, {"states", {state(json::array()), state(json::array())}}},
       "test.json: states[1] 'A': a second state of that name"},
      {"unknown any-state target",
       {{"start", "A"}, {"anyState", {{"KILLED", "Gone"}}}, {"states", {state(json::array())}}},
       "test.json: anyState: event 'KILLED' leads to unknown state 'Gone'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    EXPECT_EQ(BehaviourGraphAsset::Parse(c.file, "test.json", Rules(), errors), nullptr);
    // Looks for the whole line anywhere in the list, so a fault may produce further errors beside
    // the expected one.
    EXPECT_NE(std::find(errors.begin(), errors.end(), c.expected), errors.end())
        << (errors.empty() ? "no error" : errors.front());
  }
}

// The library holds each graph it read; a graph file written again is read afresh, so a
// changed file on disk (or a later test's own content) is never met by an earlier reading.
TEST(BehaviourGraphFile, TheLibraryReadsAFileOnceUntilItIsWrittenAgain) {
  namespace fs = std::filesystem;
  // The content root is shared by the whole process, so it is remembered here and put back at the
  // end for later tests.
  const fs::path previousRoot = engine::Resources::ContentRoot();
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("quenzo-graph-library-" + std::to_string(::getpid()));
  fs::create_directories(root / "graphs");
  const fs::path file = root / "graphs" / "walker.json";
  const json broken = {{"start", "A"}, {"states", {{{"name", "A"}, {"actions", {{{"action", "Fly"}}}}}}}};
  const json valid = {{"start", "A"}, {"states", {{{"name", "A"}, {"actions", json::array()}}}}};
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the library reads it.
  std::ofstream(file) << broken.dump();
  engine::Resources::SetContentRoot(root);
  engine::LogCapture log;
  platform::BehaviourGraphLibrary library("graphs", Rules());
  // Counts afresh at each call the captured lines that name the unregistered action, one per
  // reading of the broken file.
  const auto refusals = [&] {
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [](const engine::LogLine& line) { return line.text.find("'Fly'") != std::string::npos; });
  };

  EXPECT_EQ(library.Get("walker"), nullptr);
  // A refused file is remembered as well: the second call gives null again without a second log
  // line.
  EXPECT_EQ(library.Get("walker"), nullptr);
  EXPECT_EQ(refusals(), 1) << "read once while the file stands";

  std::ofstream(file) << valid.dump();
  // Both writes can fall within one tick of the file system's clock and leave equal times. Moving
  // the time a second ahead makes the change visible.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
  EXPECT_NE(library.Get("walker"), nullptr) << "the file written again is read again";
  // Still the one refusal from before, since the valid file adds none.
  EXPECT_EQ(refusals(), 1);

  engine::Resources::SetContentRoot(previousRoot);
  fs::remove_all(root);
}

}  // namespace
