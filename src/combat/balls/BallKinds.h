#pragma once
#include <string>
#include <vector>

#include "foundation/KindRegistry.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenzo {

class CustomProjectile;

// The one table from a ball kind's name ("BulletCustomProjectile") to its class, and the
// ball templates that carry each kind. A new kind is its own file pair here overriding the
// moments of CustomProjectile it needs, plus one line in each table of BallKinds.cpp.
namespace BallKinds {

using Registry = KindRegistry<CustomProjectile*(engine::GameObject&)>;

const Registry& Kinds();

// Adds the kind's component beside the ball; an unknown kind logs "[BallKinds] ..." and
// adds nothing.
CustomProjectile* AddTo(engine::GameObject& ball, const std::string& kind);

// A ball template the skills name in their `Prefab`, and the kind it carries.
struct BallTemplate {
  const char* templateName;
  const char* kind;
};
const std::vector<BallTemplate>& Templates();

}  // namespace BallKinds
}  // namespace Quenzo
