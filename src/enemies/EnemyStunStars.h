#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quenzo {

// The stars that circle a stunned enemy's head: a pooled effect the stun takes under the
// enemy's stun point. Built in its own plane (x, y); the stun turns it to lie flat.
class EnemyStunStars : public engine::Component {
 public:
  static constexpr int cStars = 4;
  static constexpr float cRadius = 0.45f;
  // Degrees a second.
  static constexpr float cSpinSpeed = 240;

  // Registers the effect's template under `name` (the prefabs configuration's), once.
  static void RegisterTemplate(const std::string& name);

  void Update() override;
};

}  // namespace Quenzo
