/*
 * Builds barriers from the section's records and swings each along world x on a sine of the game's
 * time. Init fixes the centre of the sweep; FixedUpdate works out the position afresh from it each
 * step, so no error builds up.
 */
#include "level/objects/placed/MovingBarrier.h"

#include <fmt/format.h>

#include <cmath>

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void MovingBarrier::Init(const MovingBarrierData& data) {
  PlacedObject::Init(data);
  _speed = data.Speed;
  _distance = data.Distance;
  transform().SetLocalPosition(data.StartPosition);
  // The sweep centres on the start the record gives; the object itself stays there, so
  // the record written from it keeps that start.
  _initialX = transform().position().x;
}

engine::Vector3 MovingBarrier::StartPosition() const {
  return _barrier ? transform().localPosition() : _data.StartPosition;
}

void MovingBarrier::FixedUpdate() {
  engine::GameObject* barrier = _barrier.Get();
  engine::Transform& moving = barrier ? barrier->transform() : transform();
  if (!_sweepLogged) {
    _sweepLogged = true;
    engine::Log::Info(fmt::format("[MovingBarrier] '{}' sweeps {} either side of x {:.1f} at {:.1f} rad/s", _data.ID,
                                  _distance, _initialX, _speed));
  }
  const float t = engine::Time::time();
  engine::Vector3 at = moving.position();
  // Only x changes. With centre 10, distance 3 and speed 2, x is 10 at time 0 and 13 at about
  // 0.785, where the sine reaches 1; it stays between 7 and 13.
  at.x = _initialX + std::sin(t * _speed) * static_cast<float>(_distance);
  moving.SetPosition(at);
}

void MovingBarrier::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.MovingBarrierData) {
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetMovingBarrierFromID(r.ID)) : nullptr,
                     "moving barrier", r.ID);
    if (!go) continue;
    auto& o = ObjectPlacing::Ensure<MovingBarrier>(*go);
    placing.objects.Track(o);
    // No Put is needed, as Init sets the position.
    o.Init(r);
  }
}

}  // namespace Quenzo
