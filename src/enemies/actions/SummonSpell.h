#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/sections/LevelSectionSpawner.h"

namespace Quenzo {

class LevelSection;
class QuestConfig;
class SpawnEffectBase;
struct DamageablePrefab;

// Rounds halves to the even neighbour (2.5 to 2, 3.5 to 4).
int RoundHalfToEven(float value);

// What the summoning spells share: their inputs, the caster's summoning pose, a summoned
// brick's health, and the end that waits for every entry effect the cast started. A spell
// sends only its finished event, and its routines outlive the state that started them.
class SummonSpell : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  // The entry effect's object template.
  std::string SpawnEffect;
  platform::GraphFloat DelayBetweenEachSpawn;
  platform::GraphFloat AdditionalDelayBeforeSpellFinishEvent;
  platform::GraphFloat SpellSpeed;
  int SpawnMode = 0;
  int StackMode = 0;

  // Effects of the running cast not yet waited out.
  size_t ActiveSpawnEffectCount() const { return _activeSpawnEffects.size(); }
  // How often this action sent its finished event.
  int TimesFinished() const { return _timesFinished; }

  // A summoned brick's health: uniform over the quest's brick health range, times the
  // caster's summon multiplier and the quest's boss brick scale.
  static float SummonedBrickHealth(const QuestConfig& quest, float summonHealthMultiplier);
  // The level of a summoned enemy: the quest's minimum plus one step (a third of the
  // quest's increase, halves to even) per level into the quest.
  static int SummonedEnemyLevel(const QuestConfig& quest, int levelInQuest);

 protected:
  void BindShared(platform::ActionInputs& inputs, bool withStackMode = true);
  // Finds the caster and starts a new list of effects.
  void BeginCast(const char* logLine);
  LevelSection* CasterSection();
  LevelSectionSpawner* Spawner();
  // The quest being played: the caster's section's, else the level's.
  std::shared_ptr<QuestConfig> Quest();
  int LevelInQuest();
  // None, with a line naming the id, when the catalogue has no template for it.
  const DamageablePrefab* Template(const std::string& id, const char* who);
  float DrawBrickHealth();
  // The caster's pose for the kind of entry the effect template makes.
  void PlaySummonEffectsAndAnimations();
  // Starts an effect's entry as its own routine and records it; false without an effect.
  bool StartBrickEntry(SpawnEffectBase* effect);
  bool StartEnemyEntry(SpawnEffectBase* effect);
  void SendFinished();
  // Waits for every recorded effect (one gone counts as finished), then the extra delay,
  // then sends the finished event.
  engine::Routine WaitForSpawnEffectsToFinish();
  void LaunchSharedEnd();
  // Raises the formation's bricks one after the other, the delay apart, then the shared
  // end; an edge column is left out when asked, a brick without a template is named.
  engine::Routine SpawnFormationEntries(std::vector<LevelSectionSpawner::FormationBrick> entries, const char* who,
                                        bool canRoll, bool skipEdgeColumns);
  // The x scale of the effect template, read once on a copy.
  float EffectScaleX();

  std::vector<engine::Ref<SpawnEffectBase>> _activeSpawnEffects;

 private:
  int _timesFinished = 0;
};

}  // namespace Quenzo
