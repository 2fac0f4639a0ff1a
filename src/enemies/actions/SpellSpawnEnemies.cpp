/*
 * Casts a spell that spawns enemies on walkable graph nodes around the caster. Both entry paths
 * search by area and radius through GetPotentialNodes, and SpawnInFrontWithinBounds also drops the
 * nodes at a greater z than the caster. One routine then draws random nodes, spawns an enemy on
 * each and waits in between. Exceptions from the search are logged and end in SendFinished, while
 * a run that reaches the spawning ends through LaunchSharedEnd.
 */
#include "enemies/actions/SpellSpawnEnemies.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/QuestConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSectionSpawner.h"
#include "platform/pathfinding/GridNode.h"

namespace Quenzo {

void SpellSpawnEnemies::BindInputs(platform::ActionInputs& inputs) {
  BindShared(inputs);
  inputs.Asset("EnemyConfigToSpawn", EnemyConfigToSpawn, true);
  inputs.Int("CountToSpawn", CountToSpawn, 1);
  inputs.Choice("SpawnPositionMode", SpawnPositionMode,
                {"PlayableArea", "BottomHalfPlayableArea", "TopHalfPlayableArea", "TopThirdPlayableArea",
                 "MiddleThirdPlayableArea", "BottomThirdPlayableArea"},
                0);
  inputs.Bool("SpawnInFront", SpawnInFront, false);
  inputs.Int("RadiusToSearchWithinBounds", RadiusToSearchWithinBounds, 0);
}

void SpellSpawnEnemies::OnEnter() {
  BeginCast("[SpawnEnemies] ENTER");
  if (SpawnInFront.Get())
    SpawnWithinBounds();
  else
    SpawnInFrontWithinBounds();
}

std::vector<platform::GridNode*> SpellSpawnEnemies::GetPotentialNodes(bool atGround) {
  EnemyMovementTools* tools = Tools();
  Enemy* caster = OwnEnemy();
  // Thrown so that the callers' handlers log it and finish the spell. A normal return also means
  // there is a caster, which SpawnInFrontWithinBounds relies on when it reads the position.
  if (!tools || !caster) throw std::runtime_error("the caster has no movement tools to search nodes with");
  const auto area = static_cast<LevelSectionBounds::BoundsArea>(SpawnPositionMode);
  std::vector<platform::GridNode*> nodes = atGround ? tools->GetWalkableGraphNodesAtGroundWithinArea(area, true)
                                                    : tools->GetAnyWalkableGraphNodesWithinArea(area, true);
  const engine::Vector3 from = caster->transform().position();
  const auto radius = static_cast<float>(RadiusToSearchWithinBounds.Get());
  // A node exactly on the radius is kept: with radius 3, one at distance 3 stays and one at 3.1
  // goes.
  std::erase_if(nodes, [&](platform::GridNode* n) { return engine::Distance(n->WorldPosition(), from) > radius; });
  return nodes;
}

void SpellSpawnEnemies::SpawnWithinBounds() {
  try {
    SpawnEnemyWithinBounds();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SpellSpawnEnemies] Fatal error in SpawnWithinBounds: ") + e.what());
    SendFinished();
  }
}

void SpellSpawnEnemies::SpawnEnemyWithinBounds() {
  // StackMode 0 searches only nodes at ground level; other values take walkable nodes at any
  // height.
  StartRoutine(SpawnEnemiesWithinNodes(GetPotentialNodes(StackMode == 0)));
}

void SpellSpawnEnemies::SpawnInFrontWithinBounds() {
  try {
    std::vector<platform::GridNode*> nodes = GetPotentialNodes(StackMode == 0);
    const float casterZ = OwnEnemy()->transform().position().z;
    // The node's z loses its fraction before the comparison. For a caster at 5.2, a node at 5.5
    // counts as 5 and stays, while one at 6.5 counts as 6 and goes.
    std::erase_if(nodes, [&](platform::GridNode* n) {
      return static_cast<float>(static_cast<int>(n->WorldPosition().z)) > casterZ;
    });
    StartRoutine(SpawnEnemiesWithinNodes(std::move(nodes)));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SpellSpawnEnemies] Fatal error in SpawnInFrontWithinBounds: ") + e.what());
    SendFinished();
  }
}

engine::Routine SpellSpawnEnemies::SpawnEnemiesWithinNodes(std::vector<platform::GridNode*> nodes) {
  if (nodes.empty()) {
    engine::Log::Error("[SpawnEnemies] FAILED to find destination node to spawn enemy..");
    SendFinished();
    co_return;
  }
  const DamageablePrefab* prefab = Template(EnemyConfigToSpawn.id, "SpellSpawnEnemies");
  if (!prefab) {
    SendFinished();
    co_return;
  }
  PlaySummonEffectsAndAnimations();
  const int count = std::min(CountToSpawn.Get(), static_cast<int>(nodes.size()));
  std::shared_ptr<QuestConfig> quest = Quest();
  // The level comes from the quest and the current level in it; without a quest it is 1.
  const int level = quest ? SummonedEnemyLevel(*quest, LevelInQuest()) : 1;
  const std::string id = prefab->EnemyConfig ? prefab->EnemyConfig->ID : EnemyConfigToSpawn.id;
  // The fraction is cut off: a scale of 2.9 gives 2. Below 1 the reach is 0, and each spawn then
  // removes only its own node.
  const int reach = static_cast<int>(EffectScaleX());
  for (int n = 0; n < count && !nodes.empty(); ++n) {
    // The caster's section (and with it the graph these nodes belong to) may have gone
    // while this waited.
    LevelSectionSpawner* spawner = Spawner();
    if (!spawner) break;
    platform::GridNode* chosen = nodes[engine::Random::Range(0, static_cast<int>(nodes.size()))];
    const engine::Vector3Int at = chosen->Position();
    // Column and row come from the graph, the height from the world with its fraction cut: column
    // 4, row 7, height 1.5 gives (4, 1, 7).
    const engine::Vector3Int cell{chosen->X(), static_cast<int>(chosen->WorldPosition().y), chosen->Z()};
    // Nodes are compared in the graph's own units; one world unit apart only the chosen
    // node's own row and column match.
    std::erase_if(nodes, [&](platform::GridNode* node) {
      // Tested apart from the reach, so the chosen node goes even at reach 0 and is not drawn
      // twice.
      if (node == chosen) return true;
      const engine::Vector3Int p = node->Position();
      for (int i = 0; i < reach; ++i)
        if (at.x + i == p.x || at.z + i == p.z) return true;
      return false;
    });
    SpawnEffectBase* effect = spawner->SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
        engine::TemplateRef{SpawnEffect}, id, level, cell, static_cast<Quenzo::SpawnMode>(SpawnMode),
        static_cast<LevelSectionSpawner::StackMode>(StackMode));
    // Only an entry that has started is followed by the delay.
    if (StartEnemyEntry(effect)) {
      auto wait = engine::WaitForSeconds(DelayBetweenEachSpawn.Get());
      co_await wait;
    }
  }
  // A loop broken off because the spawner is gone ends here too.
  LaunchSharedEnd();
}

}  // namespace Quenzo
