/*
 * Walks an object along a list of points and keeps that list fresh by asking for new searches. A
 * path passes through two slots: _pending while its search is awaited, then _path once Adopt
 * accepts it, so the object keeps walking the old path in the meantime. Update first renews the
 * search when it is due, then spends the frame's travel distance over the points. Results arrive
 * later through callbacks, which count only while their path is still the pending one.
 */
#include "platform/pathfinding/PathFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathRequester.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace platform {

namespace {
bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void PathFollower::Awake() { Requester(); }

PathRequester& PathFollower::Requester() {
  if (!_requester) {
    PathRequester* r = GetComponent<PathRequester>();
    if (!r) r = gameObject().AddComponent<PathRequester>();
    _requester = r;
  }
  return *_requester;
}

engine::Vector3 PathFollower::Position() const { return transform().position(); }

bool PathFollower::ReachedDestination() const {
  return ReachedEndOfPath() && IsFinite(_destination) &&
         engine::Distance(Position(), _destination) <= _endReachedDistance;
}

void PathFollower::SearchPath() {
  if (!IsFinite(_destination)) {
    engine::Log::Warning("[PathFollower] No destination set; no path searched");
    return;
  }
  _lastSearchTime = engine::Time::time();
  engine::Ref<PathFollower> self(this);
  _pending = Requester().StartPath(Position(), _destination, [self](Path& done) {
    PathFollower* f = self.Get();
    // The system still searches a path that a newer one has replaced, so the finished path is
    // compared with _pending by address and ignored when they differ.
    if (f && f->_pending.get() == &done) f->OnPathDone(f->_pending);
  });
}

void PathFollower::SetPath(std::shared_ptr<Path> path) {
  _pending.reset();
  if (!path) {
    _path.reset();
    _reachedEnd = false;
    return;
  }
  if (path->IsDone()) {
    Adopt(path);
    return;
  }
  _pending = path;
  engine::Ref<PathFollower> self(this);
  // The path stores this callback, so a shared_ptr here would make the path own itself; the weak
  // one avoids that cycle.
  std::weak_ptr<Path> weak = path;
  auto onDone = [self, weak](Path&) {
    if (PathFollower* f = self.Get()) f->OnPathDone(weak.lock());
  };
  if (path->State() == PathState::Created)
    Requester().StartPath(path, onDone);
  else
    path->OnComplete(onDone);
}

void PathFollower::OnPathDone(std::shared_ptr<Path> path) {
  // A path given or searched later wins over this one.
  if (!path || path != _pending) return;
  _pending.reset();
  Adopt(path);
}

void PathFollower::Adopt(const std::shared_ptr<Path>& path) {
  // A failed or empty path also drops the path being followed, so the object stops instead of
  // going on along outdated points.
  if (path->Error() || path->VectorPath().empty()) {
    _path.reset();
    _reachedEnd = false;
    return;
  }
  _path = path;
  _waypoint = 0;
  _reachedEnd = false;
}

void PathFollower::Update() {
  if (_autoRepath && IsFinite(_destination) && !WaitingForPath() &&
      engine::Time::time() - _lastSearchTime >= _repathInterval)
    SearchPath();

  _velocity = engine::Vector3::zero;
  const float dt = engine::Time::deltaTime();
  if (!_canMove || _isStopped || !_path || _reachedEnd || dt <= 0) return;

  engine::Transform& t = transform();
  const engine::Vector3 start = t.position();
  engine::Vector3 pos = start;
  float budget = std::max(0.0f, _maxSpeed) * dt;
  const auto& points = _path->VectorPath();
  while (_waypoint < points.size()) {
    engine::Vector3 target = points[_waypoint];
    float d = engine::Distance(pos, target);
    if (d > budget) {
      // d exceeds budget, which is at least 0, so the division never meets a zero d. With 0.5 left
      // and a point 2 away, the object covers a quarter of the gap.
      pos += (target - pos) * (budget / d);
      break;
    }
    pos = target;
    budget -= d;
    ++_waypoint;
  }
  if (_waypoint >= points.size()) _reachedEnd = true;

  if (_constrainInsideGraph) {
    NearestNodeConstraint rule = NearestNodeConstraint::Walkable();
    rule.graphs = Requester().Graphs();
    rule.tags = Requester().TraversableTags();
    if (NearestNodeInfo nn = PathfindingSystem::Active().GetNearest(pos, rule)) {
      // Only x and z are pulled back; y keeps the height reached along the path.
      pos.x = nn.position.x;
      pos.z = nn.position.z;
    }
  }

  engine::Vector3 moved = pos - start;
  engine::Vector3 flat{moved.x, 0, moved.z};
  if (flat.SqrMagnitude() > 1e-10f && _rotationSpeed > 0) {
    engine::Quaternion look = engine::Quaternion::LookRotation(flat.Normalized());
    t.SetRotation(engine::Quaternion::RotateTowards(t.rotation(), look, _rotationSpeed * dt));
  }
  t.SetPosition(pos);
  _velocity = moved / dt;
}

}  // namespace platform
