/*
 * Turns the catalogue of enemies into object templates, so that an enemy can be created by its
 * prefab name. For each entry it registers the behaviour graphs its configuration names, then a
 * builder chosen by the configuration's ID. Names that already have a template are left alone, so
 * this can run again and must run after any templates meant to take precedence.
 */
#include "enemies/EnemyTemplates.h"

#include <memory>
#include <string>

#include "config/AllDamageablesConfig.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/EnemyGraphs.h"
#include "enemies/EnemyKinds.h"
#include "enemies/attacks/ProjectileAttackDamageable.h"
#include "enemies/boss/BossBattleBorgKingBattleOne.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace Quenzo {

namespace {

// Enemies may share a graph; the first one registers it and the rest return here.
void RegisterGraph(const engine::TemplateRef& graph) {
  if (graph.empty() || engine::Templates::Exists(graph.name)) return;
  // The file is read at the first enemy that needs it, and once.
  engine::Templates::Register(graph.name, [name = graph.name](engine::GameObject& go) { AddEnemyGraph(go, name); });
}

void RegisterEnemy(const DamageablePrefab& entry) {
  if (entry.Prefab.empty() || !entry.EnemyConfig) return;
  // Graphs come before the check on the enemy's own template, so an enemy whose template was
  // registered elsewhere still gets them.
  RegisterGraph(entry.EnemyConfig->DefaultFSMPrefab);
  RegisterGraph(entry.EnemyConfig->FriendFSMPrefab);
  if (engine::Templates::Exists(entry.Prefab.name)) return;
  // The builder captures this shared pointer, which keeps the configuration alive as long as the
  // template.
  std::shared_ptr<EnemyConfig> config = entry.EnemyConfig;
  // Stays in force when the ID is unknown. The choice is made now and copied into the builder, so
  // a kind registered later does not change this template.
  EnemyKindRegistry::Factory build = BuildPlainEnemy;
  if (const auto* kind = EnemyKinds().Find(config->ID))
    build = *kind;
  else
    engine::Log::Warning("[EnemyTemplates] No enemy kind '" + config->ID + "' is registered; '" + entry.Prefab.name +
                         "' is built as the plain enemy");
  engine::Templates::Register(entry.Prefab.name, [config, build](engine::GameObject& go) { build(go, config); });
}

}  // namespace

void RegisterEnemyTemplates(const AllDamageablesConfig* damageables) {
  // These two need no catalogue and are registered even when it is null.
  RegisterThrownObjectTemplates();
  RegisterBossLogicTemplates();
  if (!damageables) return;
  for (const auto& entry : damageables->AllEnemies) RegisterEnemy(entry);
}

}  // namespace Quenzo
