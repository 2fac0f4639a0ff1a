#pragma once
#include <string>
#include <vector>

#include "foundation/KindRegistry.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenzo {

class CustomProjectile;
class Projectile;

// The one table from a ball kind's name ("BulletCustomProjectile") to its class, and the
// ball templates that carry each kind. A new kind is its own file pair here overriding the
// moments of CustomProjectile it needs, plus one line in each table of BallKinds.cpp.
namespace BallKinds {

using Registry = KindRegistry<CustomProjectile*(engine::GameObject&)>;

const Registry& Kinds();

// Adds the kind's component beside the ball; an unknown kind logs "[BallKinds] ..." and
// adds nothing.
CustomProjectile* AddTo(engine::GameObject& ball, const std::string& kind);

// The balls themselves: the plain `Projectile` and the balls that fly or meet things their
// own way ("ProjectileBorb", "TravelThroughProjectile", "ProjectileMegaBomb").
using BallRegistry = KindRegistry<Projectile*(engine::GameObject&)>;

const BallRegistry& Balls();

// Adds the ball's component; an unknown ball logs "[BallKinds] ..." and adds a plain one.
Projectile* AddBallTo(engine::GameObject& go, const std::string& ball);

// A ball template the skills name in their `Prefab`: the ball it is and the kind it
// carries (none when empty).
struct BallTemplate {
  const char* templateName;
  const char* kind;
  const char* ball = "Projectile";
};
const std::vector<BallTemplate>& Templates();

}  // namespace BallKinds
}  // namespace Quenzo
