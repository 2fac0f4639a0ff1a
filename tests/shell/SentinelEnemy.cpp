#include "SentinelEnemy.h"

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviourGraph.h"
#include "enemies/EnemyKinds.h"
#include "enemies/GraphActions.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace ShellTest {

using namespace Quenzo;

void BuildSentinelEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  BuildPlainEnemy(go, config);
  go.AddComponent<SentinelMark>();
}

engine::Routine StandGuard::Run(EnemyBehaviourGraph& graph) {
  Enemy* enemy = graph.OwnEnemy();
  if (!enemy) co_return;
  enemy->SetIsDoingSpecialRoutine(true);
  for (int i = 0; i < cFramesHeld; ++i) co_await engine::NextFrame();
  if (auto* mark = enemy->GetComponent<SentinelMark>()) ++mark->guardTurns;
  enemy->SetIsDoingSpecialRoutine(false);
  graph.Finish();
}

void RegisterSentinel() {
  if (!EnemyKinds().Contains(cSentinelKind)) EnemyKinds().Add(cSentinelKind, BuildSentinelEnemy);
  if (!GraphActions().Contains(cStandGuardAction))
    GraphActions().Add(cStandGuardAction, [] { return std::make_unique<StandGuard>(); });
  if (!engine::Templates::Exists(cSentinelGraph))
    engine::Templates::Register(cSentinelGraph, [](engine::GameObject& go) {
      go.AddComponent<EnemyBehaviourGraph>()->BindAction(EnemyBehaviourGraph::State::EnemyTurn, cStandGuardAction);
    });
  auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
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
