/*
 * Adds a test-only enemy kind to the game through its registries: a plain enemy carrying a mark, a
 * graph action that holds its turn for a few frames, and a graph that runs the action.
 * RegisterSentinel links them by name, from the catalogue entry to the kind and the graph
 * template, and from the graph's text to the action. The mark's counter lets a test see how many
 * guard turns were finished.
 */
#include "SentinelEnemy.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGraphs.h"
#include "enemies/EnemyKinds.h"
#include "enemies/GraphActions.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "platform/behaviour/BehaviourGraphAsset.h"

namespace ShellTest {

using namespace Quenzo;

void BuildSentinelEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  BuildPlainEnemy(go, config);
  go.AddComponent<SentinelMark>();
}

void StandGuard::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void StandGuard::OnEnter() { _routine = StartRoutine(GuardRoutine()); }

// A kill during the guard moves the graph to Dead; stopping the routine here keeps that broken-off
// turn from being counted or reported as finished.
void StandGuard::OnExit() { StopRoutine(_routine); }

engine::Routine StandGuard::GuardRoutine() {
  for (int i = 0; i < cFramesHeld; ++i) co_await engine::NextFrame();
  if (Enemy* enemy = OwnEnemy())
    if (auto* mark = enemy->GetComponent<SentinelMark>()) ++mark->guardTurns;
  // The handle is cleared before the event: if raising it leaves the state, OnExit then has no
  // handle to the routine that is still running this line.
  _routine.Reset();
  Raise(FinishedEvent);
}

namespace {

// The plain graph with the sentinel's own turn.
std::shared_ptr<const platform::BehaviourGraphAsset> SentinelGraph() {
  // A turn goes Idle, Guard, Release, Idle. Dead ends the special routine as well, because a kill
  // during Guard skips Release.
  const auto file = nlohmann::json::parse(R"({
    "start": "Wait", "events": ["FINISHED"], "anyState": {"KILLED": "Dead"},
    "states": [
      {"name": "Wait", "actions": [{"action": "WaitForEnemyReady", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Idle"}},
      {"name": "Idle", "transitions": {"ENEMY TURN START": "Guard"}},
      {"name": "Guard", "actions": [{"action": "BeginSpecialRoutine"}, {"action": "StandGuard", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Release"}},
      {"name": "Release", "actions": [{"action": "EndSpecialRoutine", "FinishedEvent": "FINISHED"}],
       "transitions": {"FINISHED": "Idle"}},
      {"name": "Dead", "actions": [{"action": "EndSpecialRoutine"}, {"action": "PlayDeathAnimation", "Disolve": true}]}
    ]})");
  std::vector<std::string> errors;
  auto asset = platform::BehaviourGraphAsset::Parse(file, "sentinel", EnemyGraphRules(), errors);
  if (!asset) throw std::logic_error("the sentinel's graph is broken: " + (errors.empty() ? "" : errors.front()));
  return asset;
}

}  // namespace

void RegisterSentinel() {
  // Each registry is checked first, so repeated calls add nothing twice.
  if (!EnemyKinds().Contains(cSentinelKind)) EnemyKinds().Add(cSentinelKind, BuildSentinelEnemy);
  if (!GraphActions().Contains(cStandGuardAction))
    GraphActions().Add(cStandGuardAction, [] { return std::make_unique<StandGuard>(); });
  // The graph is parsed when the template is built, not here, so a broken graph throws only at
  // that point.
  if (!engine::Templates::Exists(cSentinelGraph))
    engine::Templates::Register(cSentinelGraph, [](engine::GameObject& go) { AddEnemyGraph(go, SentinelGraph()); });
  auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
  // This return leaves the whole function, so the catalogue step has to stay last. Entries may
  // have no config, hence the null check.
  for (const auto& known : catalogue->AllEnemies)
    if (known.EnemyConfig && known.EnemyConfig->ID == cSentinelKind) return;
  DamageablePrefab entry;
  entry.Prefab.name = std::string("Enemy-") + cSentinelKind;
  entry.EnemyConfig = std::make_shared<EnemyConfig>();
  entry.EnemyConfig->ID = cSentinelKind;
  entry.EnemyConfig->Name = "Sentinel";
  entry.EnemyConfig->BaseHealth = 500;
  entry.EnemyConfig->DefaultFSMPrefab.name = cSentinelGraph;
  catalogue->AllEnemies.push_back(entry);
}

}  // namespace ShellTest
