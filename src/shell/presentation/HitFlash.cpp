/*
 * A ball's hit lays a white overlay on the mesh renderers under the struck object, and it fades
 * over a fixed time. HitFlashLink follows the current hero and calls Flash on the ball's last
 * damageable target, adding a HitFlash where there is none. Flash just refills the timer;
 * LateUpdate draws the overlay and runs the timer down.
 */
#include "shell/presentation/HitFlash.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"

namespace Quenzo {

void HitFlash::Flash() { _left = cDuration; }

// With 0.07 s left of 0.14 the strength is 0.75 * 0.5 = 0.375.
float HitFlash::Amount() const { return cStrength * std::clamp(_left / cDuration, 0.0f, 1.0f); }

void HitFlash::LateUpdate() {
  if (_left <= 0) {
    // Clears the overlay once after the timer runs out; _shown keeps later idle frames from
    // touching the renderers.
    if (_shown) Show(0);
    _shown = false;
    return;
  }
  // After the target's own colour changes of the frame, so the flash is drawn over them.
  Show(Amount());
  _shown = true;
  _left -= engine::Time::deltaTime();
}

void HitFlash::Show(float amount) {
  engine::MaterialPropertyBlock block;
  for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    renderer->GetPropertyBlock(block);
    block.SetColor("_FlashColor", engine::Color::white);
    block.SetFloat("_FlashAmount", amount);
    renderer->SetPropertyBlock(block);
  }
}

void HitFlashLink::Update() {
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  if (hero == _heard.Get()) return;
  _heard = hero;
  _connection = {};
  if (!hero) return;
  _connection = hero->OnProjectileMadeHit.Subscribe([](Projectile& ball, engine::Vector3) {
    Hittable* target = ball.LastDamageableHit();
    if (!target) return;
    auto* flash = target->GetComponent<HitFlash>();
    if (!flash) flash = target->gameObject().AddComponent<HitFlash>();
    flash->Flash();
  });
}

}  // namespace Quenzo
