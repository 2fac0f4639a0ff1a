/*
 * Casts a ray along the object's forward each frame and stretches a two-point line to whatever it
 * meets, or to full length when it meets nothing. Start gathers the renderer and two lists of
 * particle systems, which Update plays on a hit or stops on a miss. The measured length feeds the
 * texture scales. DisablePrepare hides the line and ends the measuring.
 */
#include "level/objects/effects/DirectionalLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace Quenzo {

namespace {

std::vector<engine::Ref<engine::ParticleSystem>> SystemsOnAndUnder(engine::GameObject* object) {
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  if (!object) return systems;
  for (auto* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) systems.emplace_back(system);
  return systems;
}

}  // namespace

void DirectionalLaser::Start() {
  _laser = GetComponent<engine::LineRenderer>();
  _effects = SystemsOnAndUnder(&gameObject());
  _hit = SystemsOnAndUnder(_hitEffect.Get());
}

void DirectionalLaser::Update() {
  auto* laser = _laser.Get();
  // The scales applied here come from the _length that the previous measuring frame left behind,
  // or from its initial ones before the first.
  if (laser)
    if (auto material = laser->material()) {
      material->SetTextureScale("_MainTex", {_length.x, _length.y});
      material->SetTextureScale("_Noise", {_length.z, _length.w});
    }
  // Once DisablePrepare has set _updateSaver, the end points, the hit effect and the line's
  // enabled state are no longer touched here.
  if (!laser || _updateSaver) return;

  const engine::Vector3 start = transform().position();
  const engine::Vector3 forward = transform().forward();
  auto* hitEffect = _hitEffect.Get();
  engine::RaycastHit hit;
  float distance = _maxLength;
  laser->SetPositionCount(2);
  laser->SetPosition(0, start);
  if (engine::Physics::Raycast(start, forward, hit, _maxLength, engine::LayerMask::GetMask({"EnviromentBounds"}))) {
    laser->SetPosition(1, hit.point);
    if (hitEffect) {
      hitEffect->transform().SetPosition(hit.point + hit.normal * _hitOffset);
      if (_useLaserRotation)
        hitEffect->transform().SetRotation(transform().rotation());
      else
        hitEffect->transform().LookAt(hit.point + hit.normal);
    }
    for (const auto& ref : _effects)
      if (auto* system = ref.Get(); system && !system->isPlaying()) system->Play();
    distance = engine::Distance(start, hit.point);
  } else {
    const engine::Vector3 end = start + forward * _maxLength;
    laser->SetPosition(1, end);
    if (hitEffect) hitEffect->transform().SetPosition(end);
    for (const auto& ref : _hit)
      if (auto* system = ref.Get(); system && system->isPlaying()) system->Stop();
  }
  // Tiling grows with the beam: at a texture length of 0.5, a 6 unit beam repeats the main texture
  // 3 times.
  _length.x = _mainTextureLength * distance;
  _length.z = _noiseTextureLength * distance;
  // The line is switched on only after both its points are set, and _laserSaver lets this happen
  // just once.
  if (!laser->enabled() && !_laserSaver) {
    _laserSaver = true;
    laser->SetEnabled(true);
  }
}

void DirectionalLaser::DisablePrepare() {
  if (auto* laser = _laser.Get()) laser->SetEnabled(false);
  _updateSaver = true;
  for (const auto& ref : _effects)
    if (auto* system = ref.Get(); system && system->isPlaying()) system->Stop();
}

}  // namespace Quenzo
