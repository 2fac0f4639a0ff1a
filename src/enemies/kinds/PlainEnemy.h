#pragma once
#include <memory>

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;

// The plain enemy's object: a capsule body on the "AI" layer standing on the floor, its
// kind's configuration, a strike attack and a stun point above its head.
void BuildPlainEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config);

}  // namespace Quenzo
