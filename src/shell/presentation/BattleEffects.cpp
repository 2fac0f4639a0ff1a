/*
 * Builds small particle and trail effects in code and hands them over through fields of the ball
 * or brick. The spark is registered as a template, and the ball keeps only its name. The trail and
 * the break burst are instead child objects of their owner, which keeps a reference to the
 * component that drives them. Nothing here plays an effect: each is left idle until its owner
 * starts it.
 */
#include "shell/presentation/BattleEffects.h"

#include "combat/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "level/objects/Brick.h"
#include "level/objects/effects/EffectComponents.h"

namespace Quenzo {

namespace {

// A burst that plays only when asked.
engine::ParticleSystem* EffectBurst(engine::GameObject& go, int count, float lifetime, float speed, float size,
                                    engine::Color colour, float gravity) {
  // With a zero rate over time, the burst is the only emission: a count of 7 gives seven particles
  // for one play.
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  ps->main.duration = 0.05f;
  ps->main.startLifetime = lifetime;
  ps->main.startSpeed = speed;
  ps->main.startSize = size;
  ps->main.startColor = colour;
  ps->main.gravityModifier = gravity;
  ps->emission.rateOverTime = 0;
  ps->emission.burstCount = count;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  // Stopping with a clear after the setup leaves no live particles before the first play.
  ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

}  // namespace

void RegisterBattleEffectTemplates() {
  // Lets every ball ask for the registration, while only the first call does it.
  if (engine::Templates::Exists(cHitSparkTemplate)) return;
  engine::Templates::Register(cHitSparkTemplate, [](engine::GameObject& go) {
    EffectBurst(go, 7, 0.22f, 4.5f, 0.16f, {1.0f, 0.92f, 0.55f, 1}, 0.4f);
  });
}

void AddBallEffects(Projectile& ball) {
  RegisterBattleEffectTemplates();
  ball._smallHitVFXPrefab = cHitSparkTemplate;
  auto* trailObject = engine::GameObject::Create("Trail", &ball.transform());
  auto* trail = trailObject->AddComponent<engine::TrailRenderer>();
  trail->time = 0.18f;
  trail->minVertexDistance = 0.15f;
  trail->startWidth = 0.32f;
  trail->endWidth = 0.02f;
  trail->startColor = {1, 1, 0.9f, 0.55f};
  trail->endColor = {1, 1, 0.9f, 0};
  trail->shadowCastingMode = engine::ShadowCastingMode::Off;
  ball._trailRenderer = trail;
  // Shown while the ball flies: the ball turns it on when fired.
  trailObject->SetActive(false);
}

void AddBrickBreak(Brick& brick) {
  auto* vfx = engine::GameObject::Create("BreakVFX", &brick.transform());
  vfx->transform().SetLocalPosition({0, 0.3f, 0});
  // The helper sets a sphere, so the shape is replaced through the returned pointer, before
  // anything can play the burst.
  EffectBurst(*vfx, 14, 0.75f, 4.0f, 0.24f, {0.92f, 0.82f, 0.66f, 1}, 1.2f)->shape.shapeType =
      engine::ParticleSystemShapeType::Hemisphere;
  // Added after the burst and on the same object, so the wrapper finds the particle system already
  // there.
  brick._breakVFX = vfx->AddComponent<ParticleSystemWrapper>();
}

}  // namespace Quenzo
