#pragma once
#include <string>

#include "level/objects/PlacedObject.h"
#include "level/sections/records/MovingBarrierData.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// A barrier that sweeps from side to side about the place its record puts it: its moving
// part lies at start x + sin(t × speed) × distance, t the game's time, so barriers of one
// speed share a phase.
class MovingBarrier : public PlacedObject<MovingBarrierData> {
 public:
  engine::Ref<engine::GameObject> _barrier;
  engine::Ref<engine::Collider> _barrierCollider;

  using PlacedObject<MovingBarrierData>::Init;
  // Takes speed and distance and stands at the start position, the centre of the sweep.
  void Init(const MovingBarrierData& data) override;
  void FixedUpdate() override;

  float Speed() const { return _speed; }
  int Distance() const { return _distance; }
  const std::string& ID() const { return _data.ID; }
  float InitialX() const { return _initialX; }
  // Where the record puts it: the object's place while a part of it sweeps, else the
  // start it was given (the object itself sweeps then).
  engine::Vector3 StartPosition() const;
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 private:
  float _speed = 0;
  int _distance = 0;
  float _initialX = 0;
  bool _sweepLogged = false;
};

}  // namespace Quenzo
