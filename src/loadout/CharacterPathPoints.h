#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The character's recent path: positions newest first, each taken once the character is
// more than `cDistanceBetweenPoints` from the last, at most `cMaxPoints` of them.
class CharacterPathPoints : public engine::Component {
 public:
  static constexpr float cDistanceBetweenPoints = 0.2f;
  static constexpr int cMaxPoints = 20;

  std::vector<engine::Vector3> PathPoints;

  void Update() override;
};

}  // namespace Quenzo
