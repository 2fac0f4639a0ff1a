#include "level/objects/bricks/WebBrick.h"

#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void WebBrick::ProjectileHit(Projectile& projectile) {
  _projectilesInWeb.emplace_back(&projectile);
  engine::Transform* holder = _model ? &_model->transform() : &transform();
  projectile.transform().SetParent(holder, true);
  const engine::Vector3 target = projectile.transform().position() + projectile.transform().forward();
  engine::Ref<Projectile> ball(&projectile);
  // The web may be destroyed before the ball settles in it.
  engine::Ref<WebBrick> self(this);
  engine::Tween::Move(projectile.transform(), target, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([self, ball] {
    if (auto* web = self.Get(); web && ball) web->StartRoutine(web->ReleaseRoutine(ball));
  });
}

engine::Routine WebBrick::ReleaseRoutine(engine::Ref<Projectile> projectile) {
  co_await engine::WaitForSeconds(0.075f);
  if (auto* ball = projectile.Get()) {
    ball->transform().SetParent(nullptr, true);
    ball->SetIfProjectileCanCollect(true);
    ball->ReturnToPlayer();
  }
  std::erase_if(_projectilesInWeb, [&](const engine::Ref<Projectile>& p) { return p == projectile || !p; });
}

}  // namespace Quenzo
