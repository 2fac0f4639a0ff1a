/*
 * Moves the player's progress between the live game and the saved records, and owns the quest
 * progression that other code reaches through it. SetPlayerData hands in the records, restores
 * live values from them and creates the progression if there is none. CacheSaveCheckpoint goes the
 * other way: it gathers live state into the records and stages them in memory, and SaveToDisk then
 * writes what was staged. Most queries answer false, 0, empty or null while the data or the
 * progression is absent, so they can be called early.
 */
#include "progression/ProgressionService.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "config/QuestLevelData.h"
#include "config/SkillConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/TimeService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "progression/PlayedLevel.h"
#include "progression/QuestLootReceiver.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

// Null both while no service is registered and while the service has not created its progression
// yet.
QuestProgression* CurrentQuestProgression() {
  auto* service = Service<ProgressionService>::Get();
  return service ? service->QuestProgression() : nullptr;
}

using namespace ClientServerShared;
using engine::Log;

ProgressionService::ProgressionService() = default;

// Takes the registrations back even if the object is deleted without OnDestroy having been called.
// When both happen, Unregister runs twice for the same object and has to accept that.
ProgressionService::~ProgressionService() { OnDestroy(); }

// One object answers for five service types. A type added here needs its Unregister in OnDestroy
// too, or a lookup could hand out a destroyed object.
void ProgressionService::Awake() {
  Service<ProgressionService>::Register(this);
  Service<SaveCheckpoints>::Register(this);
  Service<QuestLoot>::Register(this, true);
  Service<GrantCommit>::Register(this, true);
  Service<LevelRewardProgress>::Register(this, true);
}

void ProgressionService::OnDestroy() {
  Service<ProgressionService>::Unregister(this);
  Service<SaveCheckpoints>::Unregister(this);
  Service<QuestLoot>::Unregister(this);
  Service<GrantCommit>::Unregister(this);
  Service<LevelRewardProgress>::Unregister(this);
}

// Before the progression exists the answer is false, the same as for a reward that can't be
// claimed; the three queries below follow the same rule.
bool ProgressionService::CanClaimRewardForLevel(const QuestConfig* quest, int level) const {
  return _questProgression && _questProgression->CanClaimRewardForLevel(quest, level);
}

bool ProgressionService::CanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const {
  return _questProgression && _questProgression->CanClaimRewardForCheckpoint(quest, checkpoint);
}

bool ProgressionService::HasPlayerReachedQuestLevel(const QuestConfig* quest, int level) const {
  return _questProgression && _questProgression->HasPlayerReachedQuestLevel(quest, level);
}

bool ProgressionService::HasPlayerReachedQuestCheckpoint(const QuestConfig* quest, int checkpoint) const {
  return _questProgression && _questProgression->HasPlayerReachedQuestCheckpoint(quest, checkpoint);
}

// Without a progression the claim is dropped silently. CanClaimRewardForLevel is false at that
// time, so a caller that asks first does not get here.
void ProgressionService::SetLevelRewardClaimed(const QuestConfig* quest, int level) {
  if (_questProgression) _questProgression->SetLevelRewardClaimed(quest, level);
}

void ProgressionService::SetCheckpointRewardClaimed(const QuestConfig* quest, int checkpoint) {
  if (_questProgression) _questProgression->SetCheckpointRewardClaimed(quest, checkpoint);
}

const QuestConfig* ProgressionService::NextQuestConfig() const {
  return _questProgression ? _questProgression->NextQuestConfig() : nullptr;
}

bool ProgressionService::CommitToDisk() {
  // Checked here as well as in CacheSaveCheckpoint, which just logs and returns: without this,
  // SaveToDisk could still write older checkpoints and report success for a grant that is not in
  // them.
  if (!_playerData || !_questProgression) {
    Log::Error("[ProgressionService] No save to commit to yet; the grant stays in memory");
    return false;
  }
  CacheSaveCheckpoint();
  return SaveToDisk();
}

// The qualified name reaches the engine's starter, which the member coroutine of the same name
// hides.
void ProgressionService::Start() { engine::Component::StartRoutine(StartRoutine()); }

engine::Routine ProgressionService::StartRoutine() {
  co_await engine::NextFrame();
  co_await engine::WaitUntil([this] { return _playerData != nullptr; });
  // Returns at once if SetPlayerData has already created the progression, so it does not matter
  // which of the two comes first.
  CreateQuestProgression();
  co_await engine::WaitUntil([] { return Service<ActiveLevelSource>::Exists(); });
  // Set only after the player data has arrived and a level source is registered.
  _initiated = true;
}

// Null is accepted: it clears the pointer and neither restores nor creates anything.
void ProgressionService::SetPlayerData(ClientPlayerData* playerData) {
  _playerData = playerData;
  if (_playerData) RestoreFromSave();
  // The boot chain needs the progression in the same frame it hands the data over.
  if (_playerData && !_questProgression) CreateQuestProgression();
}

// Puts back resources, character level, XP and boosts; needs `_playerData` to be set. A missing
// bag or character is skipped without a log, and its part of the save is not applied later from
// here.
void ProgressionService::RestoreFromSave() {
  const auto& general = *_playerData->PlayerGeneralData();
  if (auto* bag = Service<PlayerResources>::Get()) {
    // Emptied first, so nothing held before the restore is left beside the loaded amounts.
    bag->ClearPlayerResources();
    bag->LoadResources(general.Resources);
  }
  if (Character* character = PlayerCharacter())
    if (auto* properties = character->CharacterProperties()) {
      // A record holding level 0 gives level 1. The XP total is assigned after the level, so the
      // saved total stands whatever setting the level does to it.
      properties->SetCharacterToLevel(std::max(1, general.CharacterLevel));
      properties->_totalXPGained = std::max(0, general.TotalXPGained);
      std::vector<CharacterAttributeBoost> boosts;
      for (const auto& saved : general.ActiveAttributeBoosts) {
        CharacterAttributeBoost boost;
        boost.BoostPercentage = saved.BoostPercentage;
        // The live boost counts its remaining time as a plain number of seconds, so a saved minute
        // and a half becomes 90.0. CacheSaveCheckpoint converts it back.
        boost.BoostTimeRemaining = std::chrono::duration<double>(saved.BoostTimeRemaining).count();
        boosts.push_back(boost);
      }
      properties->SetActiveAttributeBoosts(std::move(boosts));
      // The list has to be in place before it is started.
      properties->StartActiveAttributeBoosts();
    }
}

// Does nothing on a second call, as both StartRoutine and SetPlayerData may get here. The links
// give the progression its view of the game as functions, so configs and services are looked up
// when they are asked for and may still be missing now; the lookups then give null or do nothing.
void ProgressionService::CreateQuestProgression() {
  if (_questProgression) return;
  Quenzo::QuestProgression::Links links;
  links.playerData = _playerData;
  links.quests = [] {
    auto* finder = ConfigFinder::Instance();
    return finder ? finder->AllQuestsConfig() : nullptr;
  };
  links.game = [] { return ConfigFinder::Game(); };
  // Capturing `this` holds as long as the progression does not outlive this service, which owns
  // it.
  links.equippedProjectiles = [this] { return GetEquippedProjectileDataList(); };
  links.equippedSkills = [this] { return GetEquippedEquippableSkillDataList(); };
  links.takeLevelSnapshot = [this](PlayedLevel& level) { TakeLevelSnapshot(level); };
  links.resourcesEarnedFromQuest = [](const ClientServerShared::TextMap<int>& earned) {
    if (auto* loot = Service<QuestLootReceiver>::Get()) loot->InitResourcesEarnedFromQuest(earned);
  };
  links.gemResource = []() -> const ResourceConfig* {
    auto* finder = ConfigFinder::Instance();
    auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
    return spawnables ? spawnables->GemResourceConfig.get() : nullptr;
  };
  links.runeResource = []() -> const ResourceConfig* {
    auto* finder = ConfigFinder::Instance();
    auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
    return spawnables ? spawnables->RuneResourceConfig.get() : nullptr;
  };
  // Stored before Init runs, so anything Init calls back into here already finds a progression,
  // and a nested CreateQuestProgression returns at once.
  _questProgression = std::make_unique<Quenzo::QuestProgression>(std::move(links));
  _questProgression->Init();
}

bool ProgressionService::IsInQuest() const { return _questProgression && _questProgression->IsInQuest(); }

void ProgressionService::AddResourceItemAwardedFromQuest(const ResourceConfig& resource) {
  if (_questProgression) _questProgression->AddResourceItemAwardedFromQuest(resource);
}

// Null when no source is registered and also when the source has no level, as in the overworld or
// between levels. Callers can't tell these apart.
PlayedLevel* ProgressionService::ActiveLevel() const {
  auto* source = Service<ActiveLevelSource>::Get();
  return source ? source->ActivePlayedLevel() : nullptr;
}

// Copies live state into the records, then makes and stages the checkpoints; it does not write to
// disk. For most values a source that is absent or not ready leaves the saved value as it was, so
// a commit made early does not wipe them.
void ProgressionService::CacheSaveCheckpoint() {
  if (!_playerData || !_questProgression) {
    Log::Error("[ProgressionService] No save to commit to yet; the commit is skipped");
    return;
  }
  auto& general = *_playerData->PlayerGeneralData();
  auto& active = *_playerData->PlayerActiveQuestData();
  general.HasStartedGame = true;
  general.LastModified = RecordDateTime::Utc(TimeService::TimeNow());
  general.Version = engine::Application::version();

  PlayedLevel* level = ActiveLevel();
  if (_questProgression->IsInQuest()) {
    active.BricksBrokenInQuest = _questProgression->BricksBrokenFromQuest();
    active.CurrentPointsThisLevelAttempt = _questProgression->CurrentQuestLevelPoints();
    // Between levels (a teleport under way) there is no level to take: the last snapshot
    // and place stay, so the battles it counts stay the battles the restart rebuilds.
    if (auto& progress = active.QuestProgressData; progress && level) {
      // Clearing the old snapshot first loses nothing the new one needs: TakeLevelSnapshot reads
      // the hashes from the progress record and the rest from the level.
      if (progress->LevelSnapshot) progress->LevelSnapshot->Clear();
      progress->LevelSnapshot = TakeLevelSnapshot(*level);
    }
    // The section is asked for only when there is a level, because GetCharacterLevelSection logs
    // an error whenever it finds none. With no level, the saved position, level and section ids
    // all stay.
    if (LevelSection* section = level ? GetCharacterLevelSection() : nullptr) {
      auto [x, z] = CalculateCharacterPositionInSection();
      active.CharacterLocalPositionInSectionX = x;
      active.CharacterLocalPositionInSectionZ = z;
      const QuestLevelData* levelData = level ? level->PlayedQuestLevelData() : nullptr;
      active.CurrentLevelID = levelData ? levelData->ID : std::string();
      const auto& record = section->GetLevelSectionData();
      // The id in the section's record wins; the section's own id stands in when the record or its
      // id is missing.
      active.CurrentLevelSectionID = record && record->UniqueID ? *record->UniqueID : section->UniqueID();
      if (Character* character = PlayerCharacter()) active.CharacterAngle = character->transform().eulerAngles().y;
    } else if (level) {
      Log::Error("Section is null, cant save player position");
    }
  }

  CopyCurrencyIntoRecord();
  if (auto* bag = Service<PlayerResources>::Get()) general.Resources = bag->SavedResources();
  if (auto* abilities = Service<OwnedAbilitiesSource>::Get())
    if (auto counts = abilities->OwnedAbilities()) {
      // Cleared only once the source has given its counts, so abilities no longer owned disappear
      // but a source that is not ready leaves the saved ones.
      general.OwnedAbilities.clear();
      for (const auto& [id, count] : *counts) general.OwnedAbilities[id] = count;
    }
  // Emptied on each commit, unlike the values that keep their saved state: in the new meta mode it
  // stays empty, and without a game config it is still filled from the live balls.
  active.EquipedProjectiles = {};
  if (auto* game = ConfigFinder::Game(); !game || !game->NewMetaMode())
    active.EquipedProjectiles = GetEquippedProjectileDataList();
  active.ActiveEquipableSkills = GetEquippedEquippableSkillDataList();
  // From the live equipment once it has read the save; the saved lists stay until then.
  if (auto* equipment = Service<EquipmentSource>::Get()) {
    EquipmentSource::Items owned, equipped;
    if (equipment->PlayerEquipment(owned, equipped)) {
      _playerData->PlayerEquipmentData()->OwnedEquipment = std::move(owned);
      _playerData->PlayerEquipmentData()->EquippedItems = std::move(equipped);
    }
  }
  // Comes after the equipment lists are replaced, since both write into the same record, and
  // before that record's checkpoint is made.
  if (auto* cards = Service<CardService>::Get()) cards->WriteToSave(*_playerData->PlayerEquipmentData());
  if (Character* character = PlayerCharacter()) {
    // Without a character, the health, level, XP and boosts from the last save stay.
    general.CharacterHealth = character->Health();
    if (const auto* properties = character->CharacterProperties()) {
      general.CharacterLevel = properties->_characterLevel;
      general.TotalXPGained = properties->_totalXPGained;
      // The boosts with the time they have left, as the stats hold them now.
      general.ActiveAttributeBoosts.clear();
      for (const auto& boost : properties->ActiveAttributeBoosts()) {
        AttributeBoostData saved;
        saved.BoostPercentage = boost.BoostPercentage;
        // Turns the live seconds back into the record's duration type, the reverse of
        // RestoreFromSave.
        saved.BoostTimeRemaining =
            std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(boost.BoostTimeRemaining));
        general.ActiveAttributeBoosts.push_back(saved);
      }
    }
  }
  // Taken from the missing level and not from IsInQuest, so it is also true for a commit made
  // between two levels of a quest.
  general.InOverworld = level == nullptr;

  // Has to follow the last write to the records: a field set below this point would miss the
  // checkpoints.
  _playerData->CreatePlayerGeneralDataCheckpoint();
  _playerData->CreatePlayerEquipmentDataCheckpoint();
  _playerData->CreatePlayerActiveQuestDataCheckpoint();
  _playerData->CreatePlayerQuestHistoryDataCheckpoint();
  // In memory only: the next write of the store takes balances and goods together.
  _playerData->StageCheckpoints();
}

// Writes the checkpoints as they were last staged and gathers nothing itself, so live changes need
// CacheSaveCheckpoint first, as CommitToDisk does. With no player data it returns false without
// counting a failed save.
bool ProgressionService::SaveToDisk() {
  if (!_playerData) return false;
  const bool wrote = _playerData->SaveCheckpointsToDisk();
  NoteSave(wrote);
  // Online, what reached the disk goes to the backend too.
  if (wrote)
    if (auto* profile = Service<ProfileService>::Get()) profile->UploadCheckpoints();
  return wrote;
}

// The flag follows the latest write while the counter only grows here: two failures and then a
// success leave a count of 2 and the flag false.
void ProgressionService::NoteSave(bool wrote) {
  _lastSaveFailed = !wrote;
  if (!wrote) ++_saveFailures;
}

void ProgressionService::CopyCurrencyIntoRecord() {
  if (!_playerData) return;
  auto& record = *_playerData->PlayerCurrencyData();
  // Without the currency service the record keeps its last balances instead of dropping to 0.
  if (auto* currency = Service<CurrencyService>::Get()) {
    record.SoftCurrency = currency->SoftCurrency();
    record.HardCurrency = currency->HardCurrency();
    record.StarCurrency = currency->StarCurrency();
  }
}

// Writes the balances alone, without gathering or staging the other records. The result is kept
// through NoteSave, as nothing is returned.
void ProgressionService::SaveCurrencyProgression() {
  if (!_playerData) return;
  CopyCurrencyIntoRecord();
  NoteSave(_playerData->SaveCurrencyDataToDisk());
}

// Builds a new snapshot from the level as it stands. The hashes come from the saved quest
// progress, not from the level, and are left at their defaults when there is none.
std::shared_ptr<LevelSnapshotData> ProgressionService::TakeLevelSnapshot(PlayedLevel& level) const {
  auto snapshot = std::make_shared<LevelSnapshotData>();
  if (_playerData) {
    if (const auto& progress = _playerData->PlayerActiveQuestData()->QuestProgressData) {
      snapshot->RandHash = progress->SavedGeneratedRandHash;
      snapshot->PartsHash = progress->SavedGeneratedPartsHash;
    }
  }
  for (LevelSection* section : level.PlayedSections()) {
    if (!section) continue;
    auto [text, record] = section->CreateJsonAndData();
    // Only won battles are listed; a battle still open is left out, though its objects are stored
    // below like those of other sections.
    if (record->IsBattle && section->BattleComplete())
      snapshot->CompletedLevelBattles.push_back(record->UniqueID.value_or(section->UniqueID()));
    // Keyed by the section's own id, whereas the list of won battles prefers the id in the record.
    snapshot->SectionObjectsData[section->UniqueID()] = record->ObjectsData.ToHeldJson();
  }
  return snapshot;
}

void ProgressionService::ResetCurrentPointsInLevel() {
  // Changes the record alone. In a quest, the next CacheSaveCheckpoint replaces this 0 with the
  // points the progression holds.
  if (_playerData) _playerData->PlayerActiveQuestData()->CurrentPointsThisLevelAttempt = 0;
}

// Empty both when there is no save and when the save names no quest.
std::string ProgressionService::LastStartedQuestID() const {
  return _playerData ? _playerData->PlayerGeneralData()->LastStartedQuestID.value_or("") : "";
}

std::string ProgressionService::GetSavedLevelID() const {
  return _playerData ? _playerData->PlayerActiveQuestData()->CurrentLevelID.value_or("") : "";
}

// Tells what the record says, which CacheSaveCheckpoint sets, so it can lag behind the live level.
bool ProgressionService::IsInOverworld() const { return _playerData && _playerData->PlayerGeneralData()->InOverworld; }

bool ProgressionService::HasPlayerModifiedLevelSection(const std::string& sectionId) const {
  // The presence of an entry is what counts; its content is not looked at.
  return _playerData && _playerData->PlayerActiveQuestData()->LevelSectionData.count(sectionId) > 0;
}

int ProgressionService::GetHighScoreForLevel(const std::string& levelId) const {
  if (!_playerData) return 0;
  const auto& table = _playerData->PlayerQuestHistoryData()->LevelData;
  auto it = table.find(levelId);
  // The json library's value() throws on anything but an object, so other kinds of entry count as
  // no score. A level never played and one scored 0 both give 0.
  if (it == table.end() || !it->second->is_object()) return 0;
  return it->second->value("CurrentHighScore", 0);
}

// Reads the same history table as GetHighScoreForLevel, with the same 0 for a missing or unusable
// entry.
int ProgressionService::GetStarsEarnedForLevel(const QuestLevelData& level) const {
  if (!_playerData) return 0;
  const auto& table = _playerData->PlayerQuestHistoryData()->LevelData;
  auto it = table.find(level.ID);
  if (it == table.end() || !it->second->is_object()) return 0;
  return it->second->value("StarsUnlockedOnLevel", 0);
}

std::vector<ProjectileData> ProgressionService::GetEquippedProjectileDataList() const {
  // The balls picked up in the run are part of it: a resume gives back the same volley.
  std::vector<ProjectileData> list;
  Character* character = PlayerCharacter();
  auto* balls = character ? character->CharacterProjectiles() : nullptr;
  if (!balls) return list;
  // Groups the balls by skill id. The map sorts the ids and each group keeps its equipped order,
  // so balls of skills B, A, B are saved as A, B, B.
  std::map<std::string, std::vector<ProjectileData>> groups;
  for (const auto& ball : balls->EquipedProjectiles()) {
    const ProjectileConfig* config = ball ? ball->ProjectilesConfig() : nullptr;
    const SkillConfig* skill = config ? config->SkillConfig() : nullptr;
    // A ball without a config or skill has no id to be saved under, so it is left out.
    if (!skill) continue;
    ProjectileData data;
    data.UniqueID = skill->UniqueID;
    data.CurrentLevel = config->ItemLevel;
    data.IsPlayers = true;
    groups[skill->UniqueID].push_back(data);
  }
  for (auto& [id, group] : groups) list.insert(list.end(), group.begin(), group.end());
  return list;
}

std::vector<CharacterSkillsAndLevel> ProgressionService::GetEquippedEquippableSkillDataList() const {
  auto* skills = Service<EquippedSkillsSource>::Get();
  return skills ? skills->EquippedSkills() : std::vector<CharacterSkillsAndLevel>{};
}

// Logs an error for a missing level or character too, not just for a position outside the
// sections.
LevelSection* ProgressionService::GetCharacterLevelSection() const {
  PlayedLevel* level = ActiveLevel();
  Character* character = PlayerCharacter();
  LevelSection* section =
      level && character ? level->SectionAtWorldPosition(character->transform().position()) : nullptr;
  if (!section) Log::Error("LevelSection is null for character");
  return section;
}

// Gives the offset from the section's cell, which still fits if the section stands at another
// place in the world. The fallback (0, 0) looks the same as standing exactly on the cell, so
// CacheSaveCheckpoint calls this only after it has found a section.
std::pair<float, float> ProgressionService::CalculateCharacterPositionInSection() const {
  PlayedLevel* level = ActiveLevel();
  Character* character = PlayerCharacter();
  if (!level || !character) return {0.0f, 0.0f};
  const engine::Vector3 p = character->transform().position();
  LevelSection* section = level->SectionAtWorldPosition(p);
  if (!section) return {0.0f, 0.0f};
  const engine::Vector3Int cell = section->WorldCell();
  // At x 12.5, z 7.25 in a section whose cell is x 10, z 5, the result is (2.5, 2.25).
  return {p.x - static_cast<float>(cell.x), p.z - static_cast<float>(cell.z)};
}

}  // namespace Quenzo
