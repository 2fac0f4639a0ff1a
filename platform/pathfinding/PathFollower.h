#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace platform {

class Path;
class PathRequester;

// Moves its object along a path every frame at up to MaxSpeed, turning towards the way it
// goes at RotationSpeed. Searches go through the PathRequester on the same object (added
// when missing).
class PathFollower : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  float MaxSpeed() const { return _maxSpeed; }  // world units per second
  void SetMaxSpeed(float speed) { _maxSpeed = speed; }
  float RotationSpeed() const { return _rotationSpeed; }  // degrees per second
  void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
  // A stopped follower keeps its path and goes on from where it was when released.
  bool IsStopped() const { return _isStopped; }
  void SetIsStopped(bool stopped) { _isStopped = stopped; }
  // Off: the follower never moves its object (something else does).
  bool CanMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove = canMove; }
  // On: searches a new path to the destination every RepathInterval seconds.
  bool AutoRepath() const { return _autoRepath; }
  void SetAutoRepath(bool on) { _autoRepath = on; }
  float RepathInterval() const { return _repathInterval; }
  void SetRepathInterval(float seconds) { _repathInterval = seconds; }
  // On: after each move the object is pulled back onto the nearest walkable node's square.
  bool ConstrainInsideGraph() const { return _constrainInsideGraph; }
  void SetConstrainInsideGraph(bool on) { _constrainInsideGraph = on; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  float EndReachedDistance() const { return _endReachedDistance; }
  void SetEndReachedDistance(float distance) { _endReachedDistance = distance; }

  // Infinite (none) until set.
  engine::Vector3 Destination() const { return _destination; }
  void SetDestination(engine::Vector3 destination) { _destination = destination; }

  // Searches a path from the object's position to the destination; it is followed when it
  // completes, unless another path has been given meanwhile.
  void SearchPath();
  // Follows `path` (queued first when new, waited for when not yet searched); null clears.
  void SetPath(std::shared_ptr<Path> path);
  const std::shared_ptr<Path>& CurrentPath() const { return _path; }

  bool WaitingForPath() const { return _pending != nullptr; }
  bool HasPath() const { return _path != nullptr; }
  // The last point of the current path has been reached.
  bool ReachedEndOfPath() const { return _path && _reachedEnd; }
  // At the end of the path, within EndReachedDistance of the destination.
  bool ReachedDestination() const;
  engine::Vector3 Velocity() const { return _velocity; }
  engine::Vector3 Position() const;

 private:
  void OnPathDone(std::shared_ptr<Path> path);
  void Adopt(const std::shared_ptr<Path>& path);
  PathRequester& Requester();

  float _maxSpeed = 1.0f;
  float _rotationSpeed = 360.0f;
  bool _isStopped = false;
  bool _canMove = true;
  bool _autoRepath = true;
  float _repathInterval = 0.5f;
  bool _constrainInsideGraph = false;
  float _height = 2.0f;
  float _endReachedDistance = 0.2f;
  engine::Vector3 _destination{engine::Mathf::Infinity, engine::Mathf::Infinity, engine::Mathf::Infinity};

  engine::Ref<PathRequester> _requester;
  std::shared_ptr<Path> _path;
  std::shared_ptr<Path> _pending;
  size_t _waypoint = 0;
  bool _reachedEnd = false;
  float _lastSearchTime = -engine::Mathf::Infinity;
  engine::Vector3 _velocity;
};

}  // namespace platform
