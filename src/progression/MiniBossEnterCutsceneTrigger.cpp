/*
 * Covers a section with a trigger volume and starts the boss's entrance when a character steps in.
 * Entering and staying both lead to TriggerMinibossEnter, which looks for a living boss on the
 * level's boards and then for a closed castle door. If the boss is named in the level's records
 * but not on a board yet, a waiting flag lets the stay callback try again. Once a boss is found
 * the trigger is spent, whether or not a cutscene could be played.
 */
#include "progression/MiniBossEnterCutsceneTrigger.h"

#include <fmt/format.h>

#include "combat/Character.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionObjects.h"
#include "progression/CutsceneManager.h"
#include "progression/CutsceneMiniBossEnter.h"

namespace Quenzo {

using namespace engine;

void MiniBossEnterCutsceneTrigger::Init(const CustomSectionLogicData& data, LevelSection& section) {
  CustomSectionLogic::Init(data, section);
  // The whole section's floor, as high as the hero stands.
  const Vector2Int grid = section.GridSize();
  auto* box = GetComponent<BoxCollider>();
  // Reuses a collider the object already has, so a repeated Init resizes the volume instead of
  // adding a second one.
  if (!box) box = gameObject().AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize({static_cast<float>(grid.x), 3, static_cast<float>(grid.y)});
  // A 10 by 8 section gets its centre at (4.5, 1.5, 3.5) and so spans -0.5 to 9.5 and -0.5 to 7.5.
  // The half cell shift fits cells centred on whole coordinates.
  box->SetCenter({static_cast<float>(grid.x) / 2 - 0.5f, 1.5f, static_cast<float>(grid.y) / 2 - 0.5f});
}

void MiniBossEnterCutsceneTrigger::OnTriggerEnter(Collider& other) {
  // Colliders whose own object carries no Character are ignored.
  if (_triggered || !other.gameObject().GetComponent<Character>()) return;
  TriggerMinibossEnter();
}

void MiniBossEnterCutsceneTrigger::OnTriggerStay(Collider& other) {
  // Retries while waiting and at no other time. Without that condition a level with no boss would
  // log its error again on each stay callback.
  if (_triggered || !_waitingForBoss || !other.gameObject().GetComponent<Character>()) return;
  TriggerMinibossEnter();
}

// Reads the sections' data, not their boards, so it can answer before the enemies exist. A missing
// catalogue counts as no boss named, which makes the caller report an error instead of waiting.
bool MiniBossEnterCutsceneTrigger::LevelRecordsNameABoss(const Level& level) {
  auto* finder = ConfigFinder::Instance();
  const AllDamageablesConfig* catalogue = finder ? finder->AllDamageablesConfig() : nullptr;
  if (!catalogue) return false;
  for (const auto& section : level._levelSections) {
    const LevelSectionData* record = section ? section->GetLevelSectionData().get() : nullptr;
    if (!record) continue;
    for (const auto& enemy : record->EnemyData) {
      const DamageablePrefab* prefab = catalogue->GetEnemyFromID(enemy.ID.value_or(""));
      const EnemyConfig* config = prefab ? prefab->EnemyConfig.get() : nullptr;
      if (config && (config->IsMiniBoss || config->IsBoss)) return true;
    }
  }
  return false;
}

BoardEnemy* MiniBossEnterCutsceneTrigger::LocateBoss(const Level& level, bool logWhenNone) {
  for (const auto& section : level._levelSections) {
    LevelSectionEnemies* enemies = section ? section->Enemies() : nullptr;
    if (!enemies) continue;
    for (const auto& enemy : enemies->EnemiesInsideSection()) {
      // An enemy without a config cannot be recognised as a boss and is passed over.
      const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
      // A mini-boss already beaten in an earlier battle of the level makes no entrance.
      if (config && (config->IsMiniBoss || config->IsBoss) && enemy->Alive()) return enemy.Get();
    }
  }
  if (logWhenNone) Log::Error("MiniBossEnterCutsceneTrigger could not locate a boss!");
  return nullptr;
}

// The result says whether a boss was found, not whether the cutscene played: it is also true when
// there is no manager or no closed door.
bool MiniBossEnterCutsceneTrigger::TriggerMinibossEnter() {
  LevelSection* own = _levelSection.Get();
  Level* level = own ? own->GetComponentInParent<Level>() : nullptr;
  if (!level) {
    Log::Error("MiniBossEnterCutsceneTrigger could not locate a boss!");
    return false;
  }
  // Logging is turned off for this search because a missing boss may just mean waiting; the lines
  // below decide which it is.
  BoardEnemy* boss = LocateBoss(*level, false);
  if (!boss) {
    // The hero can stand in the volume as the level comes in, before the boss's section has
    // put its boss on the board: that is a wait, not a level without a boss.
    if (LevelRecordsNameABoss(*level)) {
      // Stay callbacks come here repeatedly during the wait, so the message is written at its
      // start alone.
      if (!_waitingForBoss)
        Log::Info("[MiniBossEnterCutsceneTrigger] The level's boss is not on its board yet; its entrance waits");
      _waitingForBoss = true;
      return false;
    }
    // Dropping the flag ends the retries from the stay callback; a new entry into the volume can
    // still try again.
    _waitingForBoss = false;
    Log::Error("MiniBossEnterCutsceneTrigger could not locate a boss!");
    return false;
  }
  _waitingForBoss = false;
  _enemyMiniBoss = boss;
  // Set before the cutscene is looked up and started, so later trigger callbacks are turned away
  // from here on.
  _triggered = true;
  auto* manager = Service<CutsceneManager>::Get();
  CutsceneMiniBossEnter* cutscene = manager ? manager->GetCutsceneMiniBossEnter() : nullptr;
  if (!cutscene) {
    Log::Error("[MiniBossEnterCutsceneTrigger] No cutscene manager to play the entrance");
    return true;
  }
  // One entrance: a second door would start the one cutscene over, moving the boss again and
  // holding the hero twice.
  for (const auto& section : level->_levelSections) {
    LevelSectionObjects* objects = section ? section->Objects() : nullptr;
    if (!objects) continue;
    for (const auto& door : objects->CastleWallDoors())
      if (door && !door->DoorOpen()) {
        Log::Info(fmt::format("[MiniBossEnterCutsceneTrigger] '{0}' makes its entrance at the castle door '{1}'",
                              boss->gameObject().name(), door->ID()));
        cutscene->PlayCutscene(boss, *door, {});
        // Leaves both loops at the first closed door, in the order of the sections and of their
        // door lists.
        return true;
      }
  }
  Log::Info(fmt::format("[MiniBossEnterCutsceneTrigger] '{0}' has no closed castle door to enter by",
                        boss->gameObject().name()));
  return true;
}

void RegisterMiniBossEnterTriggerTemplate() {
  // A repeated call keeps the template already registered.
  if (!Templates::Exists(MiniBossEnterCutsceneTrigger::cTemplate))
    Templates::Register(MiniBossEnterCutsceneTrigger::cTemplate, [](GameObject& go) {
      // The id is set as part of the template, so an object made from it carries the logic's id
      // before Init runs.
      go.AddComponent<MiniBossEnterCutsceneTrigger>()->_id = MiniBossEnterCutsceneTrigger::cLogicID;
    });
}

}  // namespace Quenzo
