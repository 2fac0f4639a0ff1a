/*
 * Turns names into components on a ball's game object. Two registries, one for the balls and one
 * for the kinds they carry, hold a small factory for each class; AddBallTo and AddTo find the
 * factory by name and run it. Templates says which ball and kind go with each object template, so
 * its strings must match the registered names exactly, or the lookups end in their error paths.
 */
#include "combat/balls/BallKinds.h"

#include "combat/Projectile.h"
#include "combat/balls/ArrowBallCustomProjectile.h"
#include "combat/balls/BulletCustomProjectile.h"
#include "combat/balls/CrystalBallCustomProjectile.h"
#include "combat/balls/FungoCustomProjectile.h"
#include "combat/balls/GrenadeCustomProjectile.h"
#include "combat/balls/MolotovCustomProjectile.h"
#include "combat/balls/ProjectileBorb.h"
#include "combat/balls/ProjectileMegaBomb.h"
#include "combat/balls/RocketGutsCustomProjectile.h"
#include "combat/balls/SplitterBallCustomProjectile.h"
#include "combat/balls/SpreadBallCustomProjectile.h"
#include "combat/balls/TravelThroughProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quenzo::BallKinds {

namespace {

// The lambda captures nothing, as the class is fixed by the template argument. Kind must derive
// from CustomProjectile for the returned pointer to convert.
template <class Kind>
void Add(Registry& kinds, const char* name) {
  kinds.Add(name, [](engine::GameObject& ball) -> CustomProjectile* { return ball.AddComponent<Kind>(); });
}

Registry Build() {
  Registry kinds("BallKinds");
  Add<ArrowBallCustomProjectile>(kinds, "ArrowBallCustomProjectile");
  Add<BulletCustomProjectile>(kinds, "BulletCustomProjectile");
  Add<CrystalBallCustomProjectile>(kinds, "CrystalBallCustomProjectile");
  Add<FungoCustomProjectile>(kinds, "FungoCustomProjectile");
  Add<GrenadeCustomProjectile>(kinds, "GrenadeCustomProjectile");
  Add<MolotovCustomProjectile>(kinds, "MolotovCustomProjectile");
  Add<RocketGutsCustomProjectile>(kinds, "RocketGutsCustomProjectile");
  Add<SplitterBallCustomProjectile>(kinds, "SplitterBallCustomProjectile");
  Add<SpreadBallCustomProjectile>(kinds, "SpreadBallCustomProjectile");
  return kinds;
}

template <class Ball>
void AddBall(BallRegistry& balls, const char* name) {
  balls.Add(name, [](engine::GameObject& go) -> Projectile* { return go.AddComponent<Ball>(); });
}

BallRegistry BuildBalls() {
  BallRegistry balls("BallKinds");
  AddBall<Projectile>(balls, "Projectile");
  AddBall<ProjectileBorb>(balls, "ProjectileBorb");
  AddBall<ProjectileMegaBomb>(balls, "ProjectileMegaBomb");
  AddBall<TravelThroughProjectile>(balls, "TravelThroughProjectile");
  return balls;
}

}  // namespace

const BallRegistry& Balls() {
  // Built at the first call and then shared, so code that runs during static initialisation can
  // ask for it without depending on the order in which source files are initialised.
  static const BallRegistry balls = BuildBalls();
  return balls;
}

Projectile* AddBallTo(engine::GameObject& go, const std::string& ball) {
  if (const auto* make = Balls().Find(ball)) return (*make)(go);
  engine::Log::Error("[BallKinds] Unknown ball '" + ball + "' on '" + go.name() + "'");
  // The fallback still leaves the object with a ball to fly. AddTo has no such neutral choice and
  // returns null, which its callers must expect.
  return go.AddComponent<Projectile>();
}

const Registry& Kinds() {
  static const Registry kinds = Build();
  return kinds;
}

CustomProjectile* AddTo(engine::GameObject& ball, const std::string& kind) {
  // Skip this call for a template that carries no kind, since a name not registered in Build() is
  // logged as an error.
  if (const auto* make = Kinds().Find(kind)) return (*make)(ball);
  engine::Log::Error("[BallKinds] Unknown ball kind '" + kind + "' on '" + ball.name() + "'");
  return nullptr;
}

const std::vector<BallTemplate>& Templates() {
  // Rows with two values are plain Projectile balls with a kind; rows with a third value name
  // their own ball class and carry no kind. Templates may share a kind, as the splitter and its
  // clone do.
  static const std::vector<BallTemplate> templates = {
      {"Projectile-Arrow", "ArrowBallCustomProjectile"},
      {"Projectile-Bullet", "BulletCustomProjectile"},
      {"Projectile-Crystal", "CrystalBallCustomProjectile"},
      {"Projectile-Fungo", "FungoCustomProjectile"},
      {"Projectile-Grenade", "GrenadeCustomProjectile"},
      {"Projectile-Molotov", "MolotovCustomProjectile"},
      {"Projectile-Rocket", "RocketGutsCustomProjectile"},
      {"Projectile-Splitter", "SplitterBallCustomProjectile"},
      {"Projectile-SplitterClone", "SplitterBallCustomProjectile"},
      {"Projectile-Spread", "SpreadBallCustomProjectile"},
      {"Projectile-Ghost", "", "TravelThroughProjectile"},
      {"Projectile-Jumping", "", "ProjectileBorb"},
      {"Projectile-MegaBomb", "", "ProjectileMegaBomb"},
  };
  return templates;
}

}  // namespace Quenzo::BallKinds
