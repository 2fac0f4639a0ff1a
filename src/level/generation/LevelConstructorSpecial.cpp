// Battle filling, the encounters between battles, and whole-quest pre-builds.
#include <algorithm>

#include "config/AllDamageablesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/LevelPartConfig.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelConstructorBricks.h"
#include "level/generation/LevelConstructorEnemies.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

// ---------------------------------------------------------------- battle filling

void LevelConstructor::InitBattle(LevelPartData& part) {
  // Scaling is on in the mode without level configs, or when the current quest level has data that
  // doesn't disable it. With neither, the bricks keep their stored multiplier as absolute health.
  auto* game = ConfigFinder::Game();
  const auto* levelData = CurrentQuestLevelData();
  const bool scaling =
      (game && game->NoLevelConfigMode()) || (levelData && !levelData->DisableDynamicDifficultyScaling);
  for (auto& section : part.LevelSectionDatas) {
    if (scaling) {
      // The order matters: InitBricks overwrites Health, and the relative scaling then multiplies
      // that value by the brick kind's own factor.
      _levelConstructorBricks->InitBricks(section);
      _levelConstructorBricks->ApplyRelativeHealthScaling(section);
    } else {
      _levelConstructorBricks->InitBricksNoScaling(section);
    }
    if (part.PartType == LevelPartType::BossBattle)
      InitBoss(section, _questConfig ? _questConfig->BossHealth : 0);
    else if (part.PartType == LevelPartType::Battle)
      _levelConstructorEnemies->InitEnemies(part, section);
  }
}

// Runs the brick passes one on another, base health first. A brick at 20 health five rows out
// becomes 21, then 42 for a kind with relative scaling 2, then 63 at difficulty 1.5. Reordering
// could change results, since several passes raise the value to at least 1.
void LevelConstructor::InitBattleNewMeta(LevelPartData& part) {
  const float m = DifficultyMultiplier();
  for (auto& section : part.LevelSectionDatas) {
    _levelConstructorBricks->InitBricksNewMetaDifficulty(section);
    _levelConstructorBricks->ApplyTurnsAwayMultiplier(section, 0.01f);
    _levelConstructorBricks->ApplyRelativeHealthScaling(section);
    _levelConstructorBricks->ApplyMultiplier(section, m);
    if (part.PartType == LevelPartType::BossBattle)
      InitBoss(section, engine::Mathf::RoundToInt(m * static_cast<float>(_questConfig ? _questConfig->BossHealth : 0)));
    else if (part.PartType == LevelPartType::Battle)
      _levelConstructorEnemies->InitEnemies(part, section);
  }
}

// Touches only enemies whose config marks them as a boss; others in the section keep their level
// and drops. Without a damageables catalogue no boss can be recognised and nothing changes.
void LevelConstructor::InitBoss(LevelSectionData& section, int bossHealth) const {
  auto* damageables = Damageables();
  if (!damageables) return;
  auto* game = ConfigFinder::Game();
  auto* spawnables = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllSpawnablesConfig() : nullptr;
  for (auto& enemy : section.EnemyData) {
    const auto* prefab = damageables->GetEnemyFromID(enemy.ID.value_or(""));
    if (!prefab || !prefab->EnemyConfig || !prefab->EnemyConfig->IsBoss) continue;
    enemy.EnemyLevel = prefab->EnemyConfig->GetLevelFromHealth(bossHealth);
    // Comes after the level is set, so the boss is still scaled in rework mode or on a completed
    // quest; only the rune reward is withheld.
    if ((game && game->ReworkMode()) || IsQuestComplete()) continue;
    enemy.DropsResource = true;
    enemy.ResourceCountToDrop = _questConfig ? _questConfig->RuneRewardCount : 0;
    enemy.DropResourceID =
        spawnables && spawnables->RuneResourceConfig ? spawnables->RuneResourceConfig->UniqueID : std::string();
  }
}

// ---------------------------------------------------------------- encounters

namespace {

// Doesn't look at whether the middle part was found: the gates and the path are requested either
// way.
void GatedAppend(LevelConstructor& c, LevelPartType type) {
  c.AppendGateOfWidth(6);
  c.AppendPartOfType(type);
  c.AppendGateOfWidth(6);
  c.AddPath();
}

// Applies `set` to every record of one list of every section of the part.
template <class Record, class Set>
void ForEveryEntry(LevelPartData& part, std::vector<Record> SpawnableObjectsData::*list, Set set) {
  // The list is chosen by a pointer to member, and `set` receives each record by reference, so its
  // changes land in the part itself.
  for (auto& section : part.LevelSectionDatas)
    for (auto& entry : section.ObjectsData.*list) set(entry);
}

}  // namespace

// Each timed encounter compares a chance drawn in advance with a threshold that rises with the
// battles since its last visit. A stored 0.4 brings the chest after three battles (0.5) but not
// after two (0.33). The checks are independent, so one call can add several encounters, in the
// order written here. Their draws share one generator, so moving a block changes what later ones
// get.
void LevelConstructor::AddSpecialPart() {
  auto* game = ConfigFinder::Game();
  auto& p = MutableProgress();
  if ((!game || !game->EarnSkillsFromBricksBroken) &&
      p.NextSkillChestChance < static_cast<float>(p.BattlesSinceChest) * 0.16666667f)
    AddSkillChest();
  // This game meets the wheel, the devil's offer and the angel on every quest's road.
  if (_levelPartFinder.HasPartForType(LevelPartType::WheelOfFortune) && p.BattlesSinceWheelOfFortune > 3 &&
      p.NextWheelOfFortuneChance < static_cast<float>(p.BattlesSinceWheelOfFortune - 3) * 0.2f)
    AppendWheelOfFortune();
  // The angel comes once, in a quest whose number brings an ability, and not on the quest's
  // first level: that one teaches aiming, and a fresh game runs from its gate to that lesson.
  const auto* player = ConfigFinder::Player();
  // The angel has no battle counter or stored chance: its count of zero is what keeps it to one
  // visit. It is shown as already granted only when a callback is set and reports that no ability
  // is due.
  if (_levelInQuest > 1 && _levelPartFinder.HasPartForType(LevelPartType::AbilityAngel) && p.AbilityAngelCount == 0 &&
      player && _questConfig && player->GetNewAbilityGrantedAtCharacterLevel(_questConfig->QuestNumber()))
    AppendAbilityAngel(_isAbilityDue && !_isAbilityDue());
  // Nothing can happen in the first three battles, then the threshold climbs by a fifth per
  // battle. A stored 0.5 fails at five battles (0.4) and passes at six (0.6).
  if (_levelPartFinder.HasPartForType(LevelPartType::TradeOffer) && p.BattlesSinceTradeOffer > 3 &&
      p.NextTradeOfferChance < static_cast<float>(p.BattlesSinceTradeOffer - 3) * 0.2f)
    AppendDevilTradeOffer();
  if (game && game->MoreEncountersAB()) {
    if (_levelPartFinder.HasPartForType(LevelPartType::SkillShop) && p.BattlesSinceSkillShop > 3 &&
        p.NextSkillShopChance < static_cast<float>(p.BattlesSinceSkillShop - 3) * 0.2f) {
      // Resetting the counter and drawing a new chance belong together: without the reset the shop
      // would return straight away, and without the new draw it would keep the same rhythm.
      GatedAppend(*this, LevelPartType::SkillShop);
      p.BattlesSinceSkillShop = 0;
      p.NextSkillShopChance = _rand->Value();
      ++p.SkillShopCount;
    }
  }
  // New meta mode leaves here, so the encounters below neither appear nor draw new chances in it.
  if (NewMetaMode()) return;
  if (p.TotalBattles > 1 && p.BattlesSinceUpgradeStore > 3 &&
      p.NextUpgradeStoreChance < static_cast<float>(p.BattlesSinceUpgradeStore - 3) * 0.2f) {
    GatedAppend(*this, LevelPartType::SkillUpgrade);
    p.BattlesSinceUpgradeStore = 0;
    p.NextUpgradeStoreChance = _rand->Value();
    ++p.UpgradeStores;
  }
  const int levels = _questConfig ? _questConfig->TotalLevelsInQuest() : 0;
  // With 5 levels the divisor is 6: eleven battles give 5 / 6 = 0 and no visit, twelve give 6 / 6
  // = 1. Three levels make the divisor zero, which is caught before the division, and a quotient
  // of 0 keeps the encounter away.
  const int divisor = 3 * levels - 9;
  // A whole-number quotient: the drawn chance never changes the outcome, but it is drawn.
  const int q = divisor == 0 ? 0 : (p.BattlesSinceMsMammetHealth - 6) / divisor;
  if (p.BattlesSinceMsMammetHealth > 6 && p.NextMsMammetHealthChance < static_cast<float>(q)) {
    GatedAppend(*this, LevelPartType::MsMammet);
    p.BattlesSinceMsMammetHealth = 0;
    p.NextMsMammetHealthChance = _rand->Value();
    ++p.MsMammetHealthCount;
  }
  // The attack soup too, wherever the catalogue holds its part.
  if (_levelPartFinder.HasPartForType(LevelPartType::MsMammetAttack) && p.BattlesSinceMsMammetAttack > 3 &&
      p.NextMsMammetAttackChance < static_cast<float>(p.BattlesSinceMsMammetAttack - 3) * 0.14285715f) {
    GatedAppend(*this, LevelPartType::MsMammetAttack);
    p.BattlesSinceMsMammetAttack = 0;
    p.NextMsMammetAttackChance = _rand->Value();
    ++p.MsMammetAttackCount;
  }
}

// Unlike the gated encounters, the chest is followed by a path but gets no gates here. The new
// chance is drawn after the chest's skills, an order that a rebuild from the same seed has to
// repeat.
void LevelConstructor::AddSkillChest() {
  AppendSkillChest();
  AddPath();
  auto& p = MutableProgress();
  p.BattlesSinceChest = 0;
  p.NextSkillChestChance = _rand->Value();
}

// Returns before any skill is drawn when no part could be appended, and the chest count then stays
// as it was.
void LevelConstructor::AppendSkillChest() {
  LevelPartData* part = AppendPartOfType(LevelPartType::SkillChest);
  if (!part) return;
  auto* skills = ConfigFinder::Skills();
  std::vector<std::string> ids;
  if (skills) {
    // The health is the one recorded with the level, so a rebuild takes the same draws.
    const int maxHealth = 100;
    const float health = _inputs.CharacterAtFullHealth ? 100.0f : 50.0f;
    for (const auto& skill :
         skills->GetNumberOfWeightedRandomSkillConfigs(3, _rand.get(), health, maxHealth, _inputs.CharacterLevel))
      if (skill) ids.push_back(skill->UniqueID);
  }
  // Every chest in the part offers the same set of skills, drawn once above. Without a skills
  // config the set is empty.
  ForEveryEntry(*part, &SpawnableObjectsData::SkillSelectionChestData,
                [&](SkillSelectionChestData& chest) { chest.SkillBundleIDs = ids; });
  ++MutableProgress().SkillChests;
}

// Parses and joins the part by hand instead of using AppendPartOfType, so the fireplaces have
// their number and state before the part enters the level.
void LevelConstructor::AppendCheckpoint() {
  AppendGateOfWidth(6);
  auto config = _levelPartFinder.GetRandomPartOfType(LevelPartType::Checkpoint);
  if (config) {
    if (auto parsed = ParsePart(config)) {
      // Numbers start at 1. If the player has reached checkpoint 2, fireplaces 1 and 2 are built
      // as active and 3 is not. The counter itself goes up at the end of the method.
      const int k = Progress().TotalCheckpoints + 1;
      const bool active = _playerCheckpointReached >= k;
      ForEveryEntry(*parsed, &SpawnableObjectsData::CheckpointFireplaceData, [&](CheckpointFireplaceData& fire) {
        fire.CheckpointNumber = k;
        fire.CheckpointActive = active;
      });
      if (!PartLimitReached()) JoinAndAdd(std::move(*parsed));
    }
  } else {
    engine::Log::Error("NULL levelPartConfig passed into AppendPart..");
  }
  AppendGateOfWidth(6);
  AddPath();
  auto& p = MutableProgress();
  ++p.TotalCheckpoints;
  p.BattlesSinceCheckpoint = 0;
}

// Joins the part to the level itself: it parses, moves, initialises and fills the part on a local
// copy, and only then adds it to the list.
void LevelConstructor::AppendEquipmentChest(const std::shared_ptr<LevelPartConfig>& config) {
  if (!config) {
    engine::Log::Error("NULL levelPartConfig passed into AppendPart..");
    return;
  }
  if (PartLimitReached()) return;
  auto parsed = ParsePart(config);
  if (!parsed) return;
  LevelPartData part = std::move(*parsed);
  if (_activePart >= 0) {
    // Points into the list of placed parts, so it must be used before the new part is pushed,
    // which may reallocate that list. When there is no active part yet, the new one stays where
    // its data puts it.
    const auto* exit = GetRandomConnectorOfType(&_levelPartDatas[static_cast<size_t>(_activePart)],
                                                LevelPartConnectorData::ConnectorType::Exit);
    if (exit) MovePart(part, exit->LocalPosition);
  }
  InitPart(part);
  // Two parallel lists: the tier at an index belongs to the item at the same index. Both are
  // filled in the same step, so a skipped null item can't shift them apart.
  std::vector<std::string> ids;
  std::vector<ItemTier> tiers;
  auto* root = ConfigFinder::Instance();
  if (auto* equipment = root ? root->AllEquipmentConfig() : nullptr)
    for (const auto& item : equipment->GetNumberOfWeightedRandomEquipment(2, _rand.get()))
      if (item) {
        ids.push_back(item->EquipmentID);
        tiers.push_back(static_cast<ItemTier>(_questConfig ? _questConfig->EquipmentChestTier : 0));
      }
  const bool complete = IsQuestComplete();
  for (auto& section : part.LevelSectionDatas) {
    for (auto& chest : section.ObjectsData.ItemSelectionChestData) {
      chest.ItemIDs = ids;
      chest.ItemTiers = tiers;
    }
    // A completed quest loses its chests only after the items were drawn, so the random sequence
    // matches that of an unfinished quest.
    if (complete) section.ObjectsData.ItemSelectionChestData.clear();
  }
  _levelPartDatas.push_back(std::move(part));
  // The next part looks for its exit connector on the active part, so the index must move to the
  // one just added.
  _activePart = static_cast<int>(_levelPartDatas.size()) - 1;
}

// Appends in the order the player meets them: cutscene trigger, boss battle, the wall if the boss
// has an intro, then a path.
void LevelConstructor::AppendBossSequence() {
  auto* catalogue = LevelPartsCatalogue();
  AppendPart(catalogue ? catalogue->MiniBossCutsceneTriggerPart : nullptr);
  // The boss stands in the battle part itself, not in the blank part a battle may bring
  // before it.
  const LevelPartData* battle = AppendBattle(_questConfig ? _questConfig->EndBossPartConfig : nullptr);
  // The answer is copied into a plain flag while the battle pointer is still good; appending the
  // wall may grow the part list and move the part it points to.
  bool intro = false;
  if (battle && Damageables()) {
    for (const auto& section : battle->LevelSectionDatas) {
      for (const auto& enemy : section.EnemyData) {
        const auto* prefab = Damageables()->GetEnemyFromID(enemy.ID.value_or(""));
        if (prefab && prefab->EnemyConfig && prefab->EnemyConfig->IsBoss) {
          intro = prefab->EnemyConfig->HasIntoSequence;
          // Leaves both loops at the first boss found, so that boss alone decides about the intro.
          goto found;
        }
      }
    }
  }
found:
  if (intro) AddCastleWallWithDoor();
  AddPath();
}

// A quest without this visual is logged and simply goes without the wall; AppendBossSequence still
// adds its path.
void LevelConstructor::AddCastleWallWithDoor() {
  const auto& visuals = _questConfig ? _questConfig->MainVisualsConfig : nullptr;
  if (!visuals || !visuals->CastleWallWithDoor) {
    engine::Log::Error("[LevelConstructor] quest '" + (_questConfig ? _questConfig->name() : std::string()) +
                       "' has no castle wall with a door; none added");
    return;
  }
  AppendPart(visuals->CastleWallWithDoor);
}

void LevelConstructor::AppendWheelOfFortune() {
  AppendGateOfWidth(6);
  // The wheel's rewards come from the engine's own source when the wheel is shown.
  AppendPartOfType(LevelPartType::WheelOfFortune);
  AppendGateOfWidth(6);
  AddPath();
  auto& p = MutableProgress();
  // Starts the waiting time again: AddSpecialPart considers the next wheel only after more than
  // three further battles.
  p.BattlesSinceWheelOfFortune = 0;
  p.NextWheelOfFortuneChance = _rand->Value();
  ++p.WheelOfFortuneCount;
}

// The flag passed in is written to every angel record of the part. The count goes up even when no
// part was appended, so AddSpecialPart won't try again in this quest.
void LevelConstructor::AppendAbilityAngel(bool abilityClaimed) {
  AppendGateOfWidth(6);
  if (LevelPartData* part = AppendPartOfType(LevelPartType::AbilityAngel))
    ForEveryEntry(*part, &SpawnableObjectsData::AbilityAngelData,
                  [&](AbilityAngelData& angel) { angel.AbilityGranted = abilityClaimed; });
  AppendGateOfWidth(6);
  AddPath();
  ++MutableProgress().AbilityAngelCount;
}

void LevelConstructor::AppendDevilTradeOffer() {
  AppendGateOfWidth(6);
  AppendPartOfType(LevelPartType::TradeOffer);
  AppendGateOfWidth(6);
  AddPath();
  auto& p = MutableProgress();
  // Reset together with a fresh draw, as AddSpecialPart reads both to decide on the next offer.
  p.BattlesSinceTradeOffer = 0;
  p.NextTradeOfferChance = _rand->Value();
  ++p.TradeOfferCount;
}

// ---------------------------------------------------------------- whole-quest pre-builds

void LevelConstructor::BuildQuest(const std::shared_ptr<QuestConfig>& questConfig,
                                  const QuestCheckpointSnapshot* checkpointSnapshot, int seed, bool longerAB) {
  // Clears the previous pre-build first, so the stored levels always belong to the quest and seed
  // given here. A null quest config counts as zero levels and battles.
  Init();
  _entireQuestLevelPartData.clear();
  _questGenerationData = QuestGenerationData();
  _questGenerationData.Seed = seed;
  const int levels = questConfig ? questConfig->TotalLevelsInQuest() : 0;
  const int battles = questConfig ? questConfig->TotalBattlesInQuest() : 0;
  // Each level adds battles, so the longer form ends; the bound guards a quest whose
  // levels add none.
  const int maxLevels = longerAB ? std::max(levels, 1) * 10 + 10 : levels;
  // The normal form builds exactly the quest's levels. The longer form is bounded at ten times
  // that plus ten, so 10 levels allow up to 110.
  for (int n = 1; n <= maxLevels; ++n) {
    // Checked before a level is built, so the last level may carry the total past the wanted
    // battle count.
    if (longerAB && _questGenerationData.GenerationProgress.TotalBattles >= battles) break;
    BuildLevelFromSeed(questConfig, n, checkpointSnapshot, _questGenerationData);
    // Stores copies taken after the build: the same generation data goes into the next level, and
    // the list of parts is a member that the next build works on again.
    _entireQuestLevelPartData.push_back({_questGenerationData, _levelPartDatas});
    if (longerAB && n == maxLevels)
      engine::Log::Error("[LevelConstructor] the quest reached " + std::to_string(maxLevels) +
                         " levels before its battle count; pre-build stopped");
  }
}

// Contains no suspension point, so the whole quest is built in one go once the body runs. The
// config is held by value and stays alive with the routine, but the snapshot is a plain pointer
// that the caller must keep valid until then.
engine::Routine LevelConstructor::ConstructQuest(std::shared_ptr<QuestConfig> questConfig,
                                                 const QuestCheckpointSnapshot* checkpointSnapshot, int seed) {
  BuildQuest(questConfig, checkpointSnapshot, seed, false);
  co_return;
}

// Differs from ConstructQuest only in building towards the battle count instead of the level
// count; the same lifetime rule holds for the snapshot.
engine::Routine LevelConstructor::ConstructQuestLongerAB(std::shared_ptr<QuestConfig> questConfig,
                                                         const QuestCheckpointSnapshot* checkpointSnapshot, int seed) {
  BuildQuest(questConfig, checkpointSnapshot, seed, true);
  co_return;
}

// Counts checkpoint parts across all levels in order and returns the level, counted from 1, that
// holds the wanted one. With checkpoints in levels 3 and 6, number 2 gives 6. Without a snapshot
// the number is 0, which the first checkpoint already satisfies. If the data holds too few
// checkpoints, the error is logged and the result is level 1.
int LevelConstructor::GetLevelOfCheckpoint(const QuestCheckpointSnapshot* checkpointSnapshot,
                                           const std::vector<FullQuestLevelData>& data) const {
  const int number = checkpointSnapshot ? checkpointSnapshot->CheckpointNumber : 0;
  int count = 0;
  for (size_t level = 0; level < data.size(); ++level)
    for (const auto& part : data[level].LevelPartDatas)
      if (part.PartType == LevelPartType::Checkpoint && ++count >= number) return static_cast<int>(level) + 1;
  engine::Log::Error("Could not find checkpoint in quest for checkPointNumber '" + std::to_string(number) + "'");
  return 1;
}

}  // namespace Quenzo
