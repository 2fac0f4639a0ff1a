#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyAnimated;
class EnemyConfig;

// How a kind's body looks: its shape, colour and size, and whether it holds a shield.
struct EnemyBodyStyle {
  engine::PrimitiveType shape = engine::PrimitiveType::Capsule;
  engine::Color colour{0.8f, 0.8f, 0.8f, 1};
  // Width and height of the body's model, in cells (the collider is the same for all).
  float width = 0.7f;
  float height = 1.0f;
  // Above the floor: a flyer's model floats.
  float hover = 0;
  bool shield = false;
  // Its attack kind, by its registered name.
  const char* attack = "EnemyAttack";
  // The enemy component of a kind with a body class of its own; the animated enemy without.
  EnemyAnimated* (*makeBody)(engine::GameObject&) = nullptr;
};

// The plain enemy's object: a body of the style's shape on the "AI" layer standing on the
// floor, its kind's configuration, a strike attack, a stun point and a head point above it.
void BuildPlainEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config);
void BuildStyledEnemy(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config, const EnemyBodyStyle& style);

}  // namespace Quenzo
