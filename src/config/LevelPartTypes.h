/*
 * Defines the enumerations that classify a level part by its kind, the battle it holds and its
 * difficulty, each followed by a table that pairs its values with their names. LevelPartConfig
 * uses all three as fields and starts each at None. The numbers are written out because stored
 * data depends on them, so enumeration and name table have to be changed together.
 */
#pragma once
#include "config/ConfigRecord.h"

namespace Quenzo {

// Kinds of authored level parts. The values are stored in part records and assets.
enum class LevelPartType {
  // Zero is the unset kind, which is also what a value-initialized LevelPartType holds.
  None = 0,
  Path = 1,
  Battle = 2,
  LevelBegin = 3,
  LevelEnd = 4,
  SkillChest = 5,
  EquipmentChest = 6,
  SkillUpgrade = 7,
  Store = 8,
  HealthFountain = 9,
  SideReward = 10,
  Gate = 11,
  Placeholder4x4 = 12,
  RiverCrossing = 13,
  LongBridge = 14,
  BossBattle = 15,
  LevelEndBossGate = 16,
  MsMammet = 17,
  GiftBox = 18,
  WheelOfFortune = 19,
  AbilityAngel = 20,
  TradeOffer = 21,
  SkillShop = 22,
  Checkpoint = 23,
  MsMammetAttack = 24,
  CastleWall = 25,
  // The next free value is 27. Add new kinds after this one, as renumbering would change the
  // meaning of records already stored. The battle kinds are not neighbours (Battle 2, BossBattle
  // 15, MiniBossBattle 26), so a range comparison cannot pick them out.
  MiniBossBattle = 26
};

// Has one row for each of the 27 kinds. A new kind needs its row here as well, and renaming a text
// affects data that refers to the kind by name.
QUENZO_ENUM_NAMES(LevelPartType, {{LevelPartType::None, "None"},
                                  {LevelPartType::Path, "Path"},
                                  {LevelPartType::Battle, "Battle"},
                                  {LevelPartType::LevelBegin, "LevelBegin"},
                                  {LevelPartType::LevelEnd, "LevelEnd"},
                                  {LevelPartType::SkillChest, "SkillChest"},
                                  {LevelPartType::EquipmentChest, "EquipmentChest"},
                                  {LevelPartType::SkillUpgrade, "SkillUpgrade"},
                                  {LevelPartType::Store, "Store"},
                                  {LevelPartType::HealthFountain, "HealthFountain"},
                                  {LevelPartType::SideReward, "SideReward"},
                                  {LevelPartType::Gate, "Gate"},
                                  {LevelPartType::Placeholder4x4, "Placeholder4x4"},
                                  {LevelPartType::RiverCrossing, "RiverCrossing"},
                                  {LevelPartType::LongBridge, "LongBridge"},
                                  {LevelPartType::BossBattle, "BossBattle"},
                                  {LevelPartType::LevelEndBossGate, "LevelEndBossGate"},
                                  {LevelPartType::MsMammet, "MsMammet"},
                                  {LevelPartType::GiftBox, "GiftBox"},
                                  {LevelPartType::WheelOfFortune, "WheelOfFortune"},
                                  {LevelPartType::AbilityAngel, "AbilityAngel"},
                                  {LevelPartType::TradeOffer, "TradeOffer"},
                                  {LevelPartType::SkillShop, "SkillShop"},
                                  {LevelPartType::Checkpoint, "Checkpoint"},
                                  {LevelPartType::MsMammetAttack, "MsMammetAttack"},
                                  {LevelPartType::CastleWall, "CastleWall"},
                                  {LevelPartType::MiniBossBattle, "MiniBossBattle"}})

// Kind of battle a part holds; reported with battle analytics.
enum class LevelPartBattleType { None = 0, Tactical = 1, SingleTarget = 2, Crack = 3, BrickBreaker = 4 };

// The texts equal the enumerator names; keep the rows in step with the five values above.
QUENZO_ENUM_NAMES(LevelPartBattleType, {{LevelPartBattleType::None, "None"},
                                        {LevelPartBattleType::Tactical, "Tactical"},
                                        {LevelPartBattleType::SingleTarget, "SingleTarget"},
                                        {LevelPartBattleType::Crack, "Crack"},
                                        {LevelPartBattleType::BrickBreaker, "BrickBreaker"}})

enum class BattleDifficulty { None = 0, Easy = 1, Hard = 2 };

// The same pairing for difficulty, with None standing for a part that has none set.
QUENZO_ENUM_NAMES(BattleDifficulty, {{BattleDifficulty::None, "None"},
                                     {BattleDifficulty::Easy, "Easy"},
                                     {BattleDifficulty::Hard, "Hard"}})

}  // namespace Quenzo
