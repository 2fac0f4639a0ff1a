#pragma once
#include <memory>

#include "foundation/KindRegistry.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;

// An enemy kind's id, as its catalogue record spells it ("bat"), to what builds its
// template's object from the kind's configuration.
using EnemyKindRegistry = KindRegistry<void(engine::GameObject&, const std::shared_ptr<EnemyConfig>&)>;

// The enemy kinds, filled by RegisterEnemyKinds on first use.
EnemyKindRegistry& EnemyKinds();

// One line per kind of src/enemies/kinds/ (a kind without a body of its own yet is built as
// the plain enemy).
void RegisterEnemyKinds(EnemyKindRegistry& kinds);

}  // namespace Quenzo
