#pragma once

namespace Quenzo {

class AllDamageablesConfig;

// Registers a plain object template for every enemy the catalogue names and no template
// exists for yet (a capsule body on the "AI" layer with its kind's configuration, a strike
// attack and a stun point), and the behaviour graph template its kind names. Authored
// templates registered first win.
void RegisterEnemyTemplates(const AllDamageablesConfig* damageables);

}  // namespace Quenzo
