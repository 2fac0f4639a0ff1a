#pragma once
// What the stackable battle abilities do to the board they are used on. The character's
// ability part (loadout/CharacterAbilities) spends the use and calls these.
#include <vector>

#include "engine/core/Object.h"

namespace Quenzo {

class BattleBoard;
class Hittable;
class ShieldAbility;

namespace AbilityEffects {

// The living damageables inside the board, in the board's own order.
std::vector<Hittable*> AliveDamageablesInside(const BattleBoard& board);

// Enemies are the damageables that take the special enemy damage of balls; combat knows
// them by nothing else.
std::vector<engine::Ref<Hittable>> AliveEnemiesInside(const BattleBoard& board);

// The rocket clears `rows` rows of the board across its whole width, starting at the row of
// the damageable nearest the player (lowest local z, rounded half to even). Returns how
// many it destroyed; none (logged) when the board holds no damageable.
int UseRocketInLevelSection(BattleBoard& board, int rows);

// A wall of pieces across every column of the board, just beyond the aiming line, each with
// `pieceHealth`; replaces `shield`'s pieces when it already stands. The shield object is
// made under the board when there is none yet; returns it.
ShieldAbility* AddShieldToLevelSection(BattleBoard& board, ShieldAbility* shield, float pieceHealth);
// Every piece breaks and the list empties.
void DestroyShield(ShieldAbility* shield);

// Health of one shield piece: the character's max health over the diminisher in whole
// numbers; a diminisher below 1 counts as 1.
int ShieldPieceHealth(int characterMaxHealth, int diminisher);

}  // namespace AbilityEffects
}  // namespace Quenzo
