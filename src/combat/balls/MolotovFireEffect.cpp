/*
 * Plays the puddle's life as a chain of timed steps. PlayParticles starts the fades and
 * BurnRoutine; after the burn StopFireEffect fades the puddle and draws the fire in, then
 * ShrinkParticleObject scales the whole object to nothing and calls the stored callback. The
 * object can be reused, so PlayParticles resets the scale and OnDisable kills what is still
 * running.
 */
#include "combat/balls/MolotovFireEffect.h"

#include "combat/balls/GasAreaParticles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {
constexpr const char* cColour = "_Color";
}  // namespace

// Two targets are needed: the fades are tied to the component, while the final scale tween runs on
// the transform.
void MolotovFireEffect::OnDisable() {
  engine::Tween::KillTweensOf(this);
  engine::Tween::KillTweensOf(&transform());
}

void MolotovFireEffect::PlayParticles(float radius, float duration, std::function<void()> particlesEndedAction) {
  // The last step of an earlier run left the object at scale 0.
  transform().SetLocalScale(engine::Vector3::one);
  if (auto* puddle = _puddleRenderer.Get()) puddle->transform().SetLocalScale(engine::Vector3::one * radius);
  FadePuddle(0, 0);
  FadePuddle(0.8f, 0.2f);
  _currentRadius = radius;
  // For radius 2 the fire starts at 2.6 and settles to 2 within 0.3 s.
  FadeFireParticles(radius * 1.3f, radius, 0.3f, 0, nullptr);
  for (const auto& ref : _particles)
    if (auto* gas = ref.Get()) gas->EmitParticles();
  _particlesEndedAction = std::move(particlesEndedAction);
  // A timer left from an earlier call would otherwise cut the new fire short.
  StopRoutine(_burn);
  _burn = StartRoutine(BurnRoutine(duration));
}

engine::Routine MolotovFireEffect::BurnRoutine(float duration) {
  co_await engine::WaitForSeconds(duration);
  StopFireEffect();
}

void MolotovFireEffect::FadePuddle(float targetAlpha, float fadeTime) {
  auto* puddle = _puddleRenderer.Get();
  if (!puddle) return;
  // The colour goes into the renderer's property block, so the shared material keeps its own. A
  // colour already in the block is the starting point, else the material's.
  engine::MaterialPropertyBlock block;
  puddle->GetPropertyBlock(block);
  auto material = puddle->sharedMaterial();
  if (material && material->HasProperty(cColour)) {
    const engine::Color start = block.HasProperty(cColour) ? block.GetColor(cColour) : material->GetColor(cColour);
    engine::Ref<engine::Renderer> target(puddle);
    engine::Tween::Float(start.a, targetAlpha, fadeTime, [target, start](float alpha) {
      auto* r = target.Get();
      if (!r) return;
      // Read anew at each step, so other properties in the block are kept and only the colour
      // changes.
      engine::MaterialPropertyBlock step;
      r->GetPropertyBlock(step);
      step.SetColor(cColour, {start.r, start.g, start.b, alpha});
      r->SetPropertyBlock(step);
    }).SetTarget(this);
  } else {
    engine::Log::Error("[MolotovFireEffect] '" + gameObject().name() + "' puddle material '" +
                       (material ? material->name() : std::string("none")) + "' has no " + cColour);
  }
  puddle->SetPropertyBlock(block);
}

void MolotovFireEffect::FadeFireParticles(float startRadius, float targetRadius, float duration, float startDelay,
                                          std::function<void()> onComplete) {
  engine::Ref<MolotovFireEffect> self(this);
  // Set at once, so that a start delay shows the start radius and not the previous one.
  SetParticlesRadius(startRadius);
  engine::Tween::Float(startRadius, targetRadius, duration,
                       [self](float r) {
                         if (auto* e = self.Get()) e->SetParticlesRadius(r);
                       })
      .SetDelay(startDelay)
      .SetTarget(this)
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

// The end takes 0.8 s on top of the burn: 0.3 s to draw the fire in, 0.3 s of delay and 0.2 s of
// scaling. A burn of 4 s calls back after about 4.8 s.
void MolotovFireEffect::StopFireEffect() {
  FadePuddle(0, 0.3f);
  engine::Ref<MolotovFireEffect> self(this);
  FadeFireParticles(_currentRadius, 0, 0.3f, 0, [self] {
    if (auto* e = self.Get()) e->ShrinkParticleObject();
  });
}

void MolotovFireEffect::ShrinkParticleObject() {
  engine::Ref<MolotovFireEffect> self(this);
  engine::Tween::Scale(transform(), 0.0f, 0.2f).SetDelay(0.3f).OnComplete([self] {
    auto* e = self.Get();
    if (!e) return;
    // The user may hand the effect back to the pool in the callback.
    auto ended = std::move(e->_particlesEndedAction);
    // Emptied before the call, so the callback runs once and a new one set from inside it is not
    // wiped.
    e->_particlesEndedAction = nullptr;
    e->StopParticles();
    if (ended) ended();
  });
}

void MolotovFireEffect::StopParticles() {
  for (const auto& ref : _particles)
    if (auto* gas = ref.Get()) gas->StopEmittingParticles();
}

void MolotovFireEffect::SetParticlesRadius(float radius) {
  for (const auto& ref : _particles)
    if (auto* gas = ref.Get()) gas->SetRadius(radius);
}

}  // namespace Quenzo
