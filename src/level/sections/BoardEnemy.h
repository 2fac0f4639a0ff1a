#pragma once
#include <memory>

#include "combat/Hittable.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Brick;
class Character;
class EnemyConfig;
class EquipableSkillElementConfig;
class FriendEquipableSkillElementConfig;
class EnemyData;
class LevelSection;

// What a section asks of an enemy standing on it: the hittable every enemy kind derives
// from, so the board keeps its enemies as such and needs nothing of the kinds themselves.
class BoardEnemy : public Hittable {
 public:
  // The record it was placed from; its grid position is where an outside enemy waits.
  virtual const EnemyData& RecordOnBoard() const = 0;
  virtual const EnemyConfig* Config() const = 0;
  // Carried along by a rolling brick right now.
  virtual bool LandingFromRolling() const = 0;
  // Carried along by a rolling brick onto the top of its box after the roll.
  virtual void MoveEnemyToRolledPosition(int rollCount, Brick& brick) = 0;
  // Slapped to the cell when no brick will fill it next turn, else squashed.
  virtual void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) = 0;

  // ---- what the section's enemies container asks and tells
  // Set up from its record on the section (in play); placed only, in the level editor.
  virtual void InitOnBoard(const EnemyData& data, LevelSection& section) = 0;
  virtual void PositionEnemyAtStartPosition(const EnemyData& data, LevelSection& section) {
    InitOnBoard(data, section);
  }
  virtual bool Initialized() const { return true; }
  // Standing at its start cell, ready for the battle.
  virtual bool IsReady() const { return true; }
  virtual bool IsFriend() const { return false; }
  // Without movement tools it cannot walk, nor report them set up.
  virtual bool HasMovementTools() const { return false; }
  virtual bool MovementToolsInitialized() const { return true; }
  virtual void CanMove(bool canMove) { (void)canMove; }
  // The character has begun the section's battle.
  virtual void BattleBegin() {}
  virtual void EnemyTurnStart() {}
  virtual void EnemyLateTurn() {}
  virtual void PlayerEnteredAimMode() {}
  virtual void PlayerFiredBalls() {}
  virtual void RefreshPathFindingFSM() {}
  // ---- what a cutscene asks of a boss
  // The body fades away where the kind has one to fade; nothing otherwise.
  virtual void FadeAwayBody() {}
  // The event reaches the kind's behaviour graph, where it has one.
  virtual void SendGraphEvent(const char* event) { (void)event; }

  // ---- as the player's ally, which stands on no section: what the ally manager tells it
  // Summoned or upgraded by the skill level: placed beside the character, ready at once.
  virtual void InitAsFriend(const EquipableSkillElementConfig& config) { (void)config; }
  // The skill level that summoned it, or none.
  virtual const Quenzo::FriendEquipableSkillElementConfig* FriendEquipableSkillElementConfig() const { return nullptr; }
  virtual void GraphFriendTurnBegin() {}
  virtual void BattleComplete() {}
  // Within 2 units of the character, on its floor.
  virtual void TeleportToCharacter(Character& character) { (void)character; }
  // Its graph starts over (the character was placed anew).
  virtual void ResetFSM() {}
};

}  // namespace Quenzo
