/*
 * Maps attack names to the functions that put the attack on an enemy's object. Attacks with parts
 * of their own bring an AddTo; the others go through the Add template.
 */
#include "enemies/attacks/EnemyAttackKinds.h"

#include "enemies/EnemyAttack.h"
#include "enemies/attacks/ArcherShootBowAttack.h"
#include "enemies/attacks/CrabAttack.h"
#include "enemies/attacks/EnemyFlamethrowerFireAttack.h"
#include "enemies/attacks/EnemyFrogAttack.h"
#include "enemies/attacks/ProjectileAttack.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

namespace {
// For attacks that need nothing but their component; the unused config is there to fit the
// registry's signature.
template <class T>
void Add(engine::GameObject& go, const EnemyConfig* /*config*/) {
  go.AddComponent<T>();
}
}  // namespace

EnemyAttackRegistry& EnemyAttacks() {
  // Filled once, on the first call, and shared by later calls.
  static EnemyAttackRegistry attacks = [] {
    EnemyAttackRegistry filled("EnemyAttacks");
    RegisterEnemyAttacks(filled);
    return filled;
  }();
  return attacks;
}

void RegisterEnemyAttacks(EnemyAttackRegistry& attacks) {
  attacks.Add("EnemyAttack", Add<EnemyAttack>);
  attacks.Add("CrabAttack", Add<CrabAttack>);
  attacks.Add("EnemyFrogAttack", EnemyFrogAttack::AddTo);
  attacks.Add("EnemyFlamethrowerFireAttack", EnemyFlamethrowerFireAttack::AddTo);
  attacks.Add("ArcherShootBowAttack", ArcherShootBowAttack::AddTo);
  attacks.Add("ProjectileAttack", Add<ProjectileAttack>);
}

}  // namespace Quenzo
