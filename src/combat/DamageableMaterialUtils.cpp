/*
 * Fades out a damageable's renderers by giving each a dissolve material and tweening its amount
 * from 13 to -1 over 3 seconds. A shared counter joins the tweens, and the last to finish runs the
 * callback.
 */
#include "combat/DamageableMaterialUtils.h"

#include <memory>

#include "combat/BattleServices.h"
#include "combat/Damageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr const char* cDissolveAmount = "_DissolveAmount";
}

void DamageableMaterialUtils::Disolve(Damageable& damageable, std::function<void()> onComplete) {
  // Callers return the object to the pool or destroy it on completion, so it must come
  // once, however many renderers there are (none included).
  struct Pending {
    int left = 0;
    std::function<void()> onComplete;
    void One() {
      if (--left == 0 && onComplete) onComplete();
    }
  };
  auto pending = std::make_shared<Pending>();
  pending->onComplete = std::move(onComplete);
  const auto& entries = damageable.RendererAndColor();
  // The extra one is held by this function until its last line, so the callback cannot run while
  // the entries are still being walked. Two renderers start at 3; none starts at 1 and completes
  // at once.
  pending->left = static_cast<int>(entries.size()) + 1;

  for (const auto& entry : entries) {
    auto* renderer = entry.Renderer.Get();
    auto dissolve = renderer ? Battle::DeathDissolveVariant(entry.InitialMaterial()) : nullptr;
    if (!dissolve) {
      engine::Log::Error("Dissolve Mat is null on Damageable '" + damageable.gameObject().name() + "'");
      // A renderer that cannot dissolve counts as finished, or the callback would never come.
      pending->One();
      continue;
    }
    renderer->SetSharedMaterial(dissolve);
    dissolve->SetFloat(cDissolveAmount, 13);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    engine::Tween::Float(13, -1, 3, [dissolve](float value) {
      dissolve->SetFloat(cDissolveAmount, value);
    }).OnComplete([pending] { pending->One(); });
  }
  pending->One();
}

}  // namespace Quenzo
