/*
 * Stretches a line between two stored points on each update and tiles its textures to their
 * distance. SetLaser only stores the points, and Update then applies them to the line, the hit
 * effect and the child effects. DisablePrepare raises a flag that makes Update return right after
 * writing the texture scales.
 */
#include "level/objects/WorldLaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace Quenzo {

void WorldLaser::Start() {
  _laser = GetComponent<engine::LineRenderer>();
  _effects.clear();
  for (auto* effect : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) _effects.emplace_back(effect);
  _hit.clear();
  if (auto* hit = _hitEffect.Get())
    for (auto* effect : hit->GetComponentsInChildren<engine::ParticleSystem>(true)) _hit.emplace_back(effect);
  // Off until a user switches it on.
  gameObject().SetActive(false);
}

void WorldLaser::SetLaser(engine::Vector3 startPosition, engine::Vector3 endPosition) {
  _startPosition = startPosition;
  _endPosition = endPosition;
}

void WorldLaser::DisablePrepare() {
  if (auto* line = _laser.Get()) line->SetEnabled(false);
  // Without this flag the next Update would find the effects stopped and play them again.
  _updateSaver = true;
  for (const auto& ref : _effects)
    if (auto* effect = ref.Get(); effect && effect->isPlaying()) effect->Stop();
}

void WorldLaser::Update() {
  engine::LineRenderer* line = _laser.Get();
  if (line)
    if (auto material = line->material()) {
      material->SetTextureScale("_MainTex", {_length.x, _length.y});
      material->SetTextureScale("_Noise", {_length.z, _length.w});
    }
  if (_updateSaver) return;
  if (line) {
    line->SetPositionCount(2);
    line->SetPosition(0, _startPosition);
    line->SetPosition(1, _endPosition);
  }
  if (auto* hit = _hitEffect.Get()) {
    hit->transform().SetPosition(_startPosition);
    hit->transform().LookAt(_startPosition - _endPosition);
  }
  for (const auto& ref : _effects)
    if (auto* effect = ref.Get(); effect && !effect->isPlaying()) effect->Play();
  // Read from the next frame on.
  const float length = engine::Distance(_startPosition, _endPosition);
  // Tiling follows the distance: a beam 6 long with _mainTextureLength 0.5 gets an x scale of 3.
  // The y and w scales stay at 1.
  _length.x = length * _mainTextureLength;
  _length.z = length * _noiseTextureLength;
}

}  // namespace Quenzo
