#pragma once
// What the stackable battle abilities do to the board they are used on. The character's
// ability part (loadout/CharacterAbilities) spends the use and calls these.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class BattleBoard;
class Character;
class Hittable;
class ShieldAbility;

// Lifts the shield piece the character aims through so its own balls pass beneath, and
// lowers every piece again once the volley is out. Sits on the shield's object.
class ShieldAbilityRaiser : public engine::Component {
 public:
  static constexpr float cRaisedHeight = 1.5f;
  // 0.1 s per unit of height.
  static constexpr float cSpeed = 10.0f;
  // Aimed at: the sideways part of the aim and of the way to the piece differ by at most this.
  static constexpr float cAimTolerance = 0.2f;

  engine::Ref<Character> _character;
  void Update() override;

 private:
  bool _waitingForCharacterToFire = false;
  std::vector<float> _targets;
};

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
