#pragma once

// The save records by name only, for headers that pass them by reference or pointer; the
// records themselves (and their JSON) are in SaveRecords.h.
namespace Quenzo::ClientServerShared {

struct ProjectileData;
struct CharacterSkillsAndLevel;
struct CharacterEquipmentData;
struct QuestGenerationData;
class LevelSnapshotData;
class QuestProgressData;
struct QuestCheckpointSnapshot;
class PlayerGeneralData;
class PlayerActiveQuestData;
class PlayerQuestHistoryData;

}  // namespace Quenzo::ClientServerShared
