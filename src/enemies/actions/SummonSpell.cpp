/*
 * Carries a summoning cast from its first brick or enemy to the finished event. A cast begins with
 * BeginCast, which empties the list of effects; each entry started is added to that list, and
 * LaunchSharedEnd starts the routine that takes the list over and waits it out. Quest, section and
 * spawner are looked up through the caster at each use, since the caster can disappear between two
 * waits. Effect templates are examined once by name and remembered.
 */
#include "enemies/actions/SummonSpell.h"

#include <cmath>
#include <map>
#include <utility>

#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/QuestConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "level/generation/Level.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionSpawner.h"
#include "level/sections/SpawnEffectBase.h"

namespace Quenzo {

namespace {

// What a spell needs to know of an effect template before it has made one.
struct EffectTraits {
  // These defaults also serve for a template that cannot be read: no summoning pose and an
  // unchanged width.
  SpawnEffectBase::Entry entry = SpawnEffectBase::Entry::Other;
  float scaleX = 1;
};

// Makes a throwaway copy of the template, reads it and destroys it at once; later calls with the
// same name are answered from the map. An empty or unknown name returns the defaults without being
// stored, so a template that becomes available later is still read.
EffectTraits TraitsOf(const std::string& templateName) {
  static std::map<std::string, EffectTraits> known;
  if (auto it = known.find(templateName); it != known.end()) return it->second;
  EffectTraits traits;
  if (templateName.empty() || !engine::Templates::Exists(templateName)) return traits;
  if (engine::GameObject* probe = engine::Templates::Instantiate(templateName)) {
    if (auto* effect = probe->GetComponent<SpawnEffectBase>()) traits.entry = effect->EntryKind();
    traits.scaleX = probe->transform().localScale().x;
    engine::DestroyImmediate(probe);
  }
  known[templateName] = traits;
  return traits;
}

}  // namespace

int RoundHalfToEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  int result = static_cast<int>(down);
  // The remainder of a negative odd number is -1, hence the test against 0 and not 1: -2.5 goes
  // down to -3 with a rest of 0.5, and -3 is odd, so the result is -2.
  if (rest > 0.5f || (rest == 0.5f && result % 2 != 0)) ++result;
  return result;
}

// Each call draws anew, so the bricks of one cast can differ. A draw of 15 with a summon
// multiplier of 0.5 and a boss scale of 2 gives 15.
float SummonSpell::SummonedBrickHealth(const QuestConfig& quest, float summonHealthMultiplier) {
  const float low = static_cast<float>(quest.BrickHealthRangeMinEnd());
  const float high = static_cast<float>(quest.BrickHealthRangeMaxEnd());
  return engine::Random::Range(low, high) * summonHealthMultiplier * quest.BossBrickHealthScaleMultiplier;
}

// The step is rounded before it is multiplied. With a minimum of 10, an increase of 4 and level 5,
// the step is 1.33, rounded to 1, and the result 15; rounding last would give 17. An increase of 1
// rounds to a step of 0, so the level never rises.
int SummonSpell::SummonedEnemyLevel(const QuestConfig& quest, int levelInQuest) {
  return quest.EnemyLevelMin + levelInQuest * RoundHalfToEven(quest.EnemyLevelIncreasePerLevel / 3.0f);
}

void SummonSpell::BindShared(platform::ActionInputs& inputs, bool withStackMode) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Plain("SpawnEffect", SpawnEffect, std::string());
  inputs.Float("DelayBetweenEachSpawn", DelayBetweenEachSpawn, 0.15f);
  inputs.Float("AdditionalDelayBeforeSpellFinishEvent", AdditionalDelayBeforeSpellFinishEvent, 0);
  inputs.Float("SpellSpeed", SpellSpeed, 0.5f);
  // The chosen index is later cast straight to the enum, so the order of these names must match
  // the order of the enumerators. The same holds for StackMode.
  inputs.Choice("SpawnMode", SpawnMode, {"DropIn", "FromGround"}, 0);
  if (withStackMode) inputs.Choice("StackMode", StackMode, {"NoStack", "StackBelow", "StackAbove", "StackRandom"}, 0);
}

void SummonSpell::BeginCast(const char* logLine) {
  OwnAnimated();
  engine::Log::Info(logLine);
  // Effects of an earlier cast that no waiting routine has taken over yet are forgotten here, but
  // their own routines are not stopped.
  _activeSpawnEffects.clear();
}

LevelSection* SummonSpell::CasterSection() {
  Enemy* caster = OwnEnemy();
  return caster ? caster->Section() : nullptr;
}

LevelSectionSpawner* SummonSpell::Spawner() {
  LevelSection* section = CasterSection();
  return section ? section->Spawner() : nullptr;
}

// May be null when neither the section nor a Level in the world supplies a quest, so callers have
// to test it.
std::shared_ptr<QuestConfig> SummonSpell::Quest() {
  if (LevelSection* section = CasterSection(); section && section->_questConfig) return section->_questConfig;
  auto* level = engine::GameObject::FindObjectOfType<Level>();
  return level ? level->GetQuestConfig() : nullptr;
}

int SummonSpell::LevelInQuest() {
  auto* level = engine::GameObject::FindObjectOfType<Level>();
  return level ? level->LevelInQuestNumber() : 0;
}

// A missing finder, a missing catalogue, an empty id and an unknown id all end in the same null.
// What follows is up to the caller: SpawnFormationEntries skips that brick and goes on.
const DamageablePrefab* SummonSpell::Template(const std::string& id, const char* who) {
  auto* finder = ConfigFinder::Instance();
  AllDamageablesConfig* catalogue = finder ? finder->AllDamageablesConfig() : nullptr;
  const DamageablePrefab* prefab = catalogue && !id.empty() ? catalogue->GetDamagableFromID(id) : nullptr;
  if (!prefab) engine::Log::Error(std::string("[") + who + "] No template for the id '" + id + "'; the spell ends");
  return prefab;
}

float SummonSpell::DrawBrickHealth() {
  std::shared_ptr<QuestConfig> quest = Quest();
  Enemy* caster = OwnEnemy();
  // A caster that is gone or has no config counts as a multiplier of 1.
  const float multiplier = caster && caster->_enemyConfig ? caster->_enemyConfig->SummonHealthMultiplier : 1.0f;
  // Without a quest a summoned brick still needs to be breakable.
  if (!quest) return multiplier;
  return SummonedBrickHealth(*quest, multiplier);
}

void SummonSpell::PlaySummonEffectsAndAnimations() {
  EnemyAnimated* caster = OwnAnimated();
  if (!caster) return;
  std::string_view clip;
  // The pose follows the template's own entry kind, not the SpawnMode input.
  switch (TraitsOf(SpawnEffect).entry) {
    case SpawnEffectBase::Entry::DropIn:
      clip = EnemyClips::cInitiateDropInSpellClip;
      break;
    case SpawnEffectBase::Entry::FromGround:
      clip = EnemyClips::cInitiateSpellFromGroundClip;
      break;
    case SpawnEffectBase::Entry::Other:
      return;
  }
  // Our bodies carry one clip per entry; the hand props that glow while summoning are not
  // part of any body yet.
  if (caster->HasClip(clip)) caster->PlayClip(clip, 0);
}

// The entry runs as a routine of the effect, not of this action. The list holds a reference that
// turns empty when the effect is destroyed, which is what lets the final wait get past it.
bool SummonSpell::StartBrickEntry(SpawnEffectBase* effect) {
  if (!effect) return false;
  effect->StartRoutine(effect->SpawnBrickEffect(SpellSpeed.Get()));
  _activeSpawnEffects.emplace_back(effect);
  return true;
}

// Uses the same list as the brick entries, so a cast that mixes both waits for both.
bool SummonSpell::StartEnemyEntry(SpawnEffectBase* effect) {
  if (!effect) return false;
  effect->StartRoutine(effect->SpawnEnemyEffect(SpellSpeed.Get()));
  _activeSpawnEffects.emplace_back(effect);
  return true;
}

void SummonSpell::SendFinished() {
  // Counted before the event, so a listener already sees the new number.
  ++_timesFinished;
  Raise(FinishedEvent);
}

engine::Routine SummonSpell::WaitForSpawnEffectsToFinish() {
  // A cast started while this one waits has its own list; this one waits on its own.
  std::vector<engine::Ref<SpawnEffectBase>> effects = std::exchange(_activeSpawnEffects, {});
  // The effects run side by side, so waiting for them in turn takes about as long as the slowest.
  // An empty list goes straight on to the extra delay.
  for (auto& effect : effects)
    while (effect && !effect->IsFinished()) {
      auto frame = engine::NextFrame{};
      co_await frame;
    }
  if (const float extra = AdditionalDelayBeforeSpellFinishEvent.Get(); extra > 0) {
    auto wait = engine::WaitForSeconds(extra);
    co_await wait;
  }
  SendFinished();
}

void SummonSpell::LaunchSharedEnd() { StartRoutine(WaitForSpawnEffectsToFinish()); }

// The entries are taken by value because the routine reads them after its caller has returned. The
// name in who is a bare pointer read after waits too, so it must live as long as the routine, as a
// string literal does.
engine::Routine SummonSpell::SpawnFormationEntries(std::vector<LevelSectionSpawner::FormationBrick> entries,
                                                   const char* who, bool canRoll, bool skipEdgeColumns) {
  const LevelSection* section = CasterSection();
  const int lastColumn = section ? section->GridSize().x - 1 : -1;
  for (const auto& entry : entries) {
    // In a section 7 columns wide this leaves out columns 0 and 6.
    if (skipEdgeColumns && (entry.Cell.x == 0 || entry.Cell.x == lastColumn)) continue;
    LevelSectionSpawner* spawner = Spawner();
    // Losing the spawner midway drops the remaining bricks but still reaches the shared end, so
    // the finished event is sent and the graph can move on.
    if (!spawner) break;
    const std::string id = entry.Brick && entry.Brick->BrickConfig ? entry.Brick->BrickConfig->ID : std::string();
    if (!Template(id, who)) continue;
    SpawnEffectBase* effect = spawner->SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
        engine::TemplateRef{SpawnEffect}, id, DrawBrickHealth(), entry.Cell, static_cast<Quenzo::SpawnMode>(SpawnMode),
        static_cast<LevelSectionSpawner::StackMode>(StackMode), !canRoll);
    // The delay follows only a brick that really started, the last one included: 4 bricks at 0.15
    // seconds take 0.6 seconds before the shared end.
    if (StartBrickEntry(effect)) {
      auto wait = engine::WaitForSeconds(DelayBetweenEachSpawn.Get());
      co_await wait;
    }
  }
  LaunchSharedEnd();
}

float SummonSpell::EffectScaleX() { return TraitsOf(SpawnEffect).scaleX; }

}  // namespace Quenzo
