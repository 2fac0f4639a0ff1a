/*
 * Moves a camera by a random offset that glides from one jolt target to the next and fades out.
 * Shake sets the state, LateUpdate advances it, and Apply alone changes the position and remembers
 * the offset it added.
 */
#include "engine/render/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

int CameraShake::ShakeAllCameras() {
  int n = 0;
  for (Camera* cam : Camera::allCameras()) {
    if (!cam->gameObject().activeInHierarchy()) continue;
    CameraShake* s = cam->GetComponent<CameraShake>();
    if (!s) s = cam->gameObject().AddComponent<CameraShake>();
    s->Shake();
    ++n;
  }
  return n;
}

void CameraShake::Shake() { Shake(duration, strength); }

void CameraShake::Shake(float seconds, float amount) {
  if (seconds <= 0.0f) return;
  _length = _left = seconds;
  _amplitude = amount;
  _sinceJolt = 0.0f;
  // Starting from the offset now in place keeps a restarted shake from jumping.
  _from = _applied;
  _to = Random::insideUnitSphere() * amount;
  ++_timesShaken;
}

void CameraShake::LateUpdate() {
  if (_left <= 0.0f) return;
  // Real time: a shake takes as long at any game speed, and ends during a pause.
  const float dt = Time::unscaledDeltaTime();
  _left -= dt;
  if (_left <= 0.0f) {
    _left = 0.0f;
    Apply({});
    return;
  }
  // Without a positive frequency, one period spans the whole shake.
  const float period = frequency > 0.0f ? 1.0f / frequency : _length;
  _sinceJolt += dt;
  while (_sinceJolt >= period) {
    _sinceJolt -= period;
    _from = _to;
    // Targets shrink with the time left: halfway through, they reach at most half the amplitude.
    _to = Random::insideUnitSphere() * (_amplitude * (_left / _length));
  }
  Apply(_from + (_to - _from) * (_sinceJolt / period));
}

void CameraShake::OnDisable() {
  // Leave the camera where it belongs.
  if (_left > 0.0f || _applied != Vector3{}) Apply({});
  _left = 0.0f;
}

void CameraShake::Apply(Vector3 offset) {
  Transform& t = transform();
  // Taking off the old offset first keeps offsets from piling up.
  t.SetLocalPosition(t.localPosition() - _applied + offset);
  _applied = offset;
}

}  // namespace engine
