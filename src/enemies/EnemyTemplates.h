#pragma once

namespace Quenzo {

class AllDamageablesConfig;

// Registers an object template for every enemy of the catalogue's list that no template
// exists for yet, built by its kind of EnemyKinds (a kind not registered there, with a
// warning, as the plain enemy), and the behaviour graph templates its kind names. Authored
// templates registered first win.
void RegisterEnemyTemplates(const AllDamageablesConfig* damageables);

}  // namespace Quenzo
