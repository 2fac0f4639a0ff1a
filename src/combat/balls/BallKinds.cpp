#include "combat/balls/BallKinds.h"

#include "combat/balls/BulletCustomProjectile.h"
#include "combat/balls/CrystalBallCustomProjectile.h"
#include "combat/balls/GrenadeCustomProjectile.h"
#include "combat/balls/SplitterBallCustomProjectile.h"
#include "combat/balls/SpreadBallCustomProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quenzo::BallKinds {

namespace {

template <class Kind>
void Add(Registry& kinds, const char* name) {
  kinds.Add(name, [](engine::GameObject& ball) -> CustomProjectile* { return ball.AddComponent<Kind>(); });
}

Registry Build() {
  Registry kinds("BallKinds");
  Add<BulletCustomProjectile>(kinds, "BulletCustomProjectile");
  Add<CrystalBallCustomProjectile>(kinds, "CrystalBallCustomProjectile");
  Add<GrenadeCustomProjectile>(kinds, "GrenadeCustomProjectile");
  Add<SplitterBallCustomProjectile>(kinds, "SplitterBallCustomProjectile");
  Add<SpreadBallCustomProjectile>(kinds, "SpreadBallCustomProjectile");
  return kinds;
}

}  // namespace

const Registry& Kinds() {
  static const Registry kinds = Build();
  return kinds;
}

CustomProjectile* AddTo(engine::GameObject& ball, const std::string& kind) {
  if (const auto* make = Kinds().Find(kind)) return (*make)(ball);
  engine::Log::Error("[BallKinds] Unknown ball kind '" + kind + "' on '" + ball.name() + "'");
  return nullptr;
}

const std::vector<BallTemplate>& Templates() {
  static const std::vector<BallTemplate> templates = {
      {"Projectile-Bullet", "BulletCustomProjectile"},
      {"Projectile-Crystal", "CrystalBallCustomProjectile"},
      {"Projectile-Grenade", "GrenadeCustomProjectile"},
      {"Projectile-Splitter", "SplitterBallCustomProjectile"},
      {"Projectile-SplitterClone", "SplitterBallCustomProjectile"},
      {"Projectile-Spread", "SpreadBallCustomProjectile"},
  };
  return templates;
}

}  // namespace Quenzo::BallKinds
