#include "level/objects/Cannon.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void Cannon::OnEnable() {
  // Settings below their floors are taken at the floor.
  _fireRate = std::max(_fireRate, 0.1f);
  _fireSpeed = std::max(_fireSpeed, 0.1f);
  _objectLifetime = std::max(_objectLifetime, 0.1f);
  StartRoutine(FireRoutine());
}

engine::Routine Cannon::FireRoutine() {
  // Disabling the cannon stops this routine; enabling it starts a new one.
  while (true) {
    co_await engine::WaitForSeconds(_fireRate);
    Fire();
  }
}

void Cannon::Fire() {
  if (_prefab.empty()) return;
  // The shots belong with the cannon's level and go when it goes.
  engine::GameObject* shot = engine::ObjectPool::Instance().Spawn(_prefab, transform().position(),
                                                                  transform().rotation(), transform().parent());
  if (!shot) return;
  // Once a cannon: a played log shows which cannons fired.
  if (++_shotsFired == 1)
    engine::Log::Info(
        fmt::format("[Cannon] '{}' fires its first '{}', one every {:.1f} s", gameObject().name(), _prefab, _fireRate));
  const engine::Vector3 scale = shot->transform().localScale();
  if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(transform().forward() * _fireSpeed);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
  engine::Ref<engine::GameObject> ref(shot);
  engine::Tween::Scale(shot->transform(), 0.0f, cShrinkSeconds).SetDelay(_objectLifetime).OnComplete([ref, scale] {
    engine::GameObject* go = ref.Get();
    if (!go || !engine::ObjectPool::Instance().IsSpawned(go)) return;
    engine::ObjectPool::Instance().Despawn(go);
    go->transform().SetLocalScale(scale);
  });
}

}  // namespace Quenzo
