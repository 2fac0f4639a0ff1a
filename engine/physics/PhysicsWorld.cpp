/*
 * Keeps each collider in a numbered slot shared by _proxies (the full record) and _hot (the few
 * fields the inner loops read), files the slots in a uniform grid on the x-z plane, and answers
 * casts and overlap tests from it. Moves are not followed as they happen: a query syncs first, and
 * changed colliders are then reshaped and refiled. Sweep and VisitBounds walk the grid and hand
 * slot indices to a lambda, which filters by layer and trigger before it reports a hit. Slots are
 * reused, so ties and sorted results go by instance id, never by slot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A collider covering more cells than this is kept in a list every query tests.
constexpr int cLargeCells = 64;
// 1 << 18 is 262144 cells, for example 512 by 512; RebuildGrid doubles the cell size until the
// grid fits.
constexpr int cMaxCells = 1 << 18;
constexpr int cPackAfterQueries = 32;
// 0 * x is 0 for a finite x and NaN for an infinite or NaN one: no branch per component.
bool FiniteVector(Vector3 v) { return v.x * 0.0f + v.y * 0.0f + v.z * 0.0f == 0.0f; }

bool HitOrder(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Ray (`inv` = geom::InverseDirection of its unit direction) against an axis-aligned box grown by
// r: a cheap reject before exact tests.
bool RayHitsBounds(const Bounds& b, float r, Vector3 o, Vector3 inv, float maxT) {
  // Narrows [t0, t1] to the part of the ray between each pair of box planes; an empty interval is
  // a miss. Starting t0 at 0 makes an origin inside the box pass. A box from 2 to 4 on x, seen
  // from 0 along x, leaves t 2 to 4, and a maxT of 1 rejects it.
  float t0 = 0.0f, t1 = maxT;
  for (int i = 0; i < 3; ++i) {
    float lo = b.center[i] - b.extents[i] - r, hi = b.center[i] + b.extents[i] + r;
    // inv is 0 where the ray does not move on this axis, so the origin itself has to lie between
    // the planes.
    if (inv[i] == 0.0f) {
      if (o[i] < lo || o[i] > hi) return false;
      continue;
    }
    float ta = (lo - o[i]) * inv[i], tb = (hi - o[i]) * inv[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// The axes are compared exactly: a box turned by 90 degrees counts as not aligned and takes the
// general path in SphereCast.
bool WorldAligned(const WorldShape& s) {
  return s.kind == ShapeKind::Box && s.axis[0] == Vector3::right && s.axis[1] == Vector3::up &&
         s.axis[2] == Vector3::forward;
}

// The last world asked for its physics; cleared when that physics goes.
const World* gCachedWorld = nullptr;
PhysicsWorld* gCachedPhysics = nullptr;

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

// Looks the physics up once per world and keeps the pointer. The destructor clears both cache
// entries, so a later world at the same address is not mistaken for the old one.
PhysicsWorld& PhysicsWorld::Current() {
  World& world = World::Current();
  if (&world != gCachedWorld || !gCachedPhysics) {
    gCachedPhysics = &world.Get<PhysicsWorld>();
    gCachedWorld = &world;
  }
  return *gCachedPhysics;
}

// Colliders and bodies may outlive this object. With _world cleared, a later unregister call
// returns at its first test.
PhysicsWorld::~PhysicsWorld() {
  if (gCachedPhysics == this) gCachedPhysics = nullptr, gCachedWorld = nullptr;
  for (Proxy& p : _proxies)
    if (p.collider) {
      p.collider->_world = nullptr;
      p.collider->_proxy = -1;
    }
  for (Rigidbody* b : _bodies) b->_world = nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
  if (c._world == this) return;
  int index;
  if (!_freeSlots.empty()) {
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = int(_proxies.size());
    // _hot grows with _proxies, as one index serves both. The reference p is taken only
    // afterwards, since growth may move the elements.
    _proxies.emplace_back();
    _hot.emplace_back();
  }
  _hot[index] = Hot{};
  _hot[index].gameObject = &c.gameObject();
  Proxy& p = _proxies[index];
  p = Proxy{};
  p.collider = &c;
  p.transform = &c.transform();
  p.id = c.GetInstanceID();
  c._world = this;
  c._proxy = index;
  ++_liveCount;
  UpdateProxy(index);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c._world != this) return;
  int index = c._proxy;
  // Must come before the proxy is reset: the cell range to clear is stored in it.
  RemoveCells(index);
  _proxies[index] = Proxy{};
  _hot[index] = Hot{};
  _freeSlots.push_back(index);
  c._world = nullptr;
  c._proxy = -1;
  --_liveCount;
  // Its pairs end silently.
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (it->second.a == &c || it->second.b == &c)
      it = _pairs.erase(it);
    else
      ++it;
  }
  for (auto it = _contacts.begin(); it != _contacts.end();) {
    if (it->second.a == &c || it->second.b == &c)
      it = _contacts.erase(it);
    else
      ++it;
  }
}

// Only notes the change; the shape is rebuilt at the next sync or by ShapeOf, so several changes
// in a row cost one rebuild.
void PhysicsWorld::MarkDirty(Collider& c) {
  if (c._world != this) return;
  _proxies[c._proxy].dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::RegisterBody(Rigidbody& b) {
  if (b._world == this) return;
  b._world = this;
  _bodies.push_back(&b);
  // Counted per transform so that AttachedBody can skip objects without a body. The new epoch
  // makes the body cached in each proxy out of date, and BodyOf looks it up again when asked.
  ++_bodyHolders[&b.transform()];
  ++_bodyEpoch;
}

void PhysicsWorld::UnregisterBody(Rigidbody& b) {
  if (b._world != this) return;
  b._world = nullptr;
  std::erase(_bodies, &b);
  if (auto held = _bodyHolders.find(&b.transform()); held != _bodyHolders.end() && --held->second <= 0)
    _bodyHolders.erase(held);
  ++_bodyEpoch;
}

Rigidbody* PhysicsWorld::BodyOf(Proxy& p) {
  if (p.bodyEpoch != _bodyEpoch) {
    p.body = AttachedBody(*p.transform);
    p.bodyEpoch = _bodyEpoch;
  }
  return p.body;
}

// Collider::attachedRigidbody, asking only the objects that hold one of this world's
// bodies for their components: moved colliders ask again every step, and most objects
// have no body at all.
Rigidbody* PhysicsWorld::AttachedBody(const Transform& from) const {
  if (_bodies.empty()) return nullptr;
  // Every collider asks again whenever a body comes or goes (a burst of pieces, a pooled
  // ball): one look-up per parent, not a walk over every body.
  for (const Transform* t = &from; t; t = t->parent()) {
    if (!_bodyHolders.contains(t)) continue;
    if (auto* body = t->gameObject().GetComponent<Rigidbody>())
      if (body->_world) return body;
  }
  return nullptr;
}

// Joins the bounds of all the body's colliders, triggers included. With no collider it returns
// false and leaves out untouched.
bool PhysicsWorld::BodyBounds(const Rigidbody& b, Bounds& out) {
  SyncTransforms();
  bool any = false;
  for (Proxy& p : _proxies) {
    if (!p.collider || BodyOf(p) != &b) continue;
    if (!any)
      out = p.shape.aabb;
    else
      out.Encapsulate(p.shape.aabb);
    any = true;
  }
  return any;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    // Both rows are written, so the look-up works in either order: ignoring 3 and 8 sets bit 8 of
    // row 3 and bit 3 of row 8.
    _ignoreMatrix[a] |= 1u << b;
    _ignoreMatrix[b] |= 1u << a;
  } else {
    _ignoreMatrix[a] &= ~(1u << b);
    _ignoreMatrix[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (_ignoreMatrix[a] >> b & 1u) != 0;
}

// ---------------------------------------------------------------- sync and grid

void PhysicsWorld::UpdateProxy(int index) {
  Proxy& p = _proxies[index];
  WorldShape shape = p.collider->CurrentShape();
  // Most moves stay within the cells the collider already covers: leave its cells alone.
  bool sameCells = false;
  if (!_gridStale && !p.large && p.x1 >= p.x0 && FiniteVector(shape.aabb.center) && FiniteVector(shape.aabb.extents)) {
    int x0, z0, x1, z1;
    CellRange(shape.aabb, x0, z0, x1, z1);
    sameCells = x0 == p.x0 && z0 == p.z0 && x1 == p.x1 && z1 == p.z1;
  }
  // Has to run while p still holds the old cell range; InsertCells then writes the new one.
  if (!sameCells) RemoveCells(index);
  p.shape = shape;
  Hot& hot = _hot[index];
  hot.trigger = p.collider->_isTrigger;
  hot.aligned = WorldAligned(p.shape);
  hot.center = p.shape.center;
  hot.half = p.shape.half;
  p.poseVersion = p.transform->poseVersion();
  p.bodyEpoch = 0;  // a new parent may bring another body
  p.dirty = false;
  if (!sameCells) InsertCells(index);
}

void PhysicsWorld::SyncChanged() {
  // The global pose epoch lets a sync with nothing moved skip the loop. If only dirty flags are
  // set, the epoch is unchanged and the pose versions need no look.
  uint64_t epoch = Transform::poseEpoch();
  if (epoch != _syncedEpoch || _anyDirty) {
    bool posesMoved = epoch != _syncedEpoch;
    for (int i = 0; i < int(_proxies.size()); ++i) {
      Proxy& p = _proxies[i];
      if (p.collider && (p.dirty || (posesMoved && p.transform->poseVersion() != p.poseVersion))) UpdateProxy(i);
    }
    _syncedEpoch = epoch;
    _anyDirty = false;
  }
  // Done after the loop, so one rebuild takes in every collider that left the grid during it.
  if (_gridStale) RebuildGrid();
}

// Brings one collider up to date without a full sync. The pointer leads into _proxies and must not
// be kept past the registration of another collider, which may move the array.
const WorldShape* PhysicsWorld::ShapeOf(const Collider& c) {
  if (c._world != this) return nullptr;
  Proxy& p = _proxies[c._proxy];
  if (p.dirty || p.transform->poseVersion() != p.poseVersion) UpdateProxy(c._proxy);
  return &p.shape;
}

void PhysicsWorld::CellRange(const Bounds& b, int& x0, int& z0, int& x1, int& z1) const {
  float inv = 1.0f / _cellSize;
  // floor and not truncation, so that a box left of the grid gets a negative index rather than 0.
  // Nothing is clamped, as InsertCells relies on seeing indices outside the grid. With _gridX -10
  // and cells of 2, a box from 0.5 to 1.5 gives 5.25 and 5.75, both cell 5.
  x0 = int(std::floor((b.center.x - b.extents.x - _gridX) * inv));
  z0 = int(std::floor((b.center.z - b.extents.z - _gridZ) * inv));
  x1 = int(std::floor((b.center.x + b.extents.x - _gridX) * inv));
  z1 = int(std::floor((b.center.z + b.extents.z - _gridZ) * inv));
}

void PhysicsWorld::InsertCells(int index) {
  Proxy& p = _proxies[index];
  p.large = false;
  // x1 below x0 marks a proxy that is in no cell; RemoveCells and UpdateProxy test for it.
  p.x1 = p.x0 - 1;
  if (_gridStale) return;
  if (!FiniteVector(p.shape.aabb.center) || !FiniteVector(p.shape.aabb.extents)) {
    p.large = true;
    _large.push_back(index);
    return;
  }
  int x0, z0, x1, z1;
  CellRange(p.shape.aabb, x0, z0, x1, z1);
  // 8 by 8 cells still go into the grid; 9 by 8 make 72 and go to _large. The product is taken in
  // 64 bits as it could overflow an int.
  if (int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1) > cLargeCells) {
    p.large = true;
    _large.push_back(index);
    return;
  }
  // The collider stays in no cell until the rebuild, which the next SyncChanged does.
  if (x0 < 0 || z0 < 0 || x1 >= _nx || z1 >= _nz) {
    _gridStale = true;
    return;
  }
  p.x0 = x0, p.z0 = z0, p.x1 = x1, p.z1 = z1;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) _cells[size_t(z) * _nx + x].push_back(index);
  _flatStale = true, _stillQueries = 0;
}

void PhysicsWorld::RemoveCells(int index) {
  Proxy& p = _proxies[index];
  if (p.large) {
    std::erase(_large, index);
    p.large = false;
  }
  for (int z = p.z0; z <= p.z1 && p.x1 >= p.x0; ++z)
    for (int x = p.x0; x <= p.x1; ++x) {
      auto& cell = _cells[size_t(z) * _nx + x];
      auto it = std::find(cell.begin(), cell.end(), index);
      // The last entry fills the gap, which changes the order within the cell; query results do
      // not depend on it, as ties go by id.
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
        _flatStale = true, _stillQueries = 0;
      }
    }
  p.x1 = p.x0 - 1;
}

// Copies the cells into one array, with cell i running from _flatStart[i] up to _flatStart[i + 1].
// Cells {4}, {} and {7, 2} give starts 0, 1, 1, 3 and items 4, 7, 2. The extra last start closes
// the last cell.
void PhysicsWorld::PackCells() {
  _flatStale = false;
  _flatStart.resize(_cells.size() + 1);
  _flatItems.clear();
  for (size_t i = 0; i < _cells.size(); ++i) {
    _flatStart[i] = uint32_t(_flatItems.size());
    _flatItems.insert(_flatItems.end(), _cells[i].begin(), _cells[i].end());
  }
  _flatStart[_cells.size()] = uint32_t(_flatItems.size());
}

void PhysicsWorld::RebuildGrid() {
  // Cleared first, as InsertCells files nothing in the grid while it is set.
  _gridStale = false;
  _flatStale = true, _stillQueries = 0;
  _large.clear();
  for (auto& c : _cells) c.clear();
  // Cell size from the typical collider, grid over everything with room to move.
  struct Footprint {
    float size, x, z;
  };
  std::vector<Footprint> sizes;
  Bounds all;
  bool any = false;
  for (Proxy& p : _proxies) {
    // One infinite or NaN box would spoil the total bounds, so such colliders are left out here;
    // InsertCells puts them in _large.
    if (!p.collider || !FiniteVector(p.shape.aabb.center) || !FiniteVector(p.shape.aabb.extents)) continue;
    sizes.push_back({2.0f * std::max(p.shape.aabb.extents.x, p.shape.aabb.extents.z), p.shape.aabb.center.x,
                     p.shape.aabb.center.z});
    Bounds flat = p.shape.aabb;
    if (!any)
      all = flat;
    else
      all.Encapsulate(flat);
    any = true;
  }
  if (!any) {
    // With no columns, Sweep and VisitBounds stop after _large.
    _nx = _nz = 0;
    _cells.clear();
    for (Proxy& p : _proxies) p.x1 = p.x0 - 1, p.large = false;
    for (int i = 0; i < int(_proxies.size()); ++i)
      if (_proxies[i].collider) InsertCells(i);
    return;
  }
  // Cells a power of two no smaller than the typical collider, with a typical collider
  // centred in its cell: on a board of bricks laid out on a regular pitch each brick then
  // sits in one cell instead of straddling four.
  auto mid = sizes.begin() + sizes.size() / 2;
  // Puts the median size at mid without a full sort; a few huge colliders do not shift it as they
  // would a mean.
  std::nth_element(sizes.begin(), mid, sizes.end(),
                   [](const Footprint& a, const Footprint& b) { return a.size < b.size; });
  // Doubles from 0.5 up to at most 16: a median of 1.3 gives cells of 2.
  _cellSize = 0.5f;
  while (_cellSize < mid->size && _cellSize < 16.0f) _cellSize *= 2.0f;
  // Room on each side, so that small moves do not force a rebuild: with cells of 2 and a larger
  // half-width of 40 it is 8 + 10 = 18.
  float margin = 4.0f * _cellSize + 0.25f * std::max(all.extents.x, all.extents.z);
  float minX = all.center.x - all.extents.x - margin, maxX = all.center.x + all.extents.x + margin;
  float minZ = all.center.z - all.extents.z - margin, maxZ = all.center.z + all.extents.z + margin;
  for (;;) {
    float phaseX = mid->x - 0.5f * _cellSize, phaseZ = mid->z - 0.5f * _cellSize;
    // Steps back from the median collider's cell by whole cells until minX is covered, which keeps
    // that collider centred. With cells of 2, mid->x 5 and minX -11, phaseX is 4, eight steps give
    // _gridX -12, and cell 8 runs from 4 to 6.
    _gridX = phaseX - std::ceil((phaseX - minX) / _cellSize) * _cellSize;
    _gridZ = phaseZ - std::ceil((phaseZ - minZ) / _cellSize) * _cellSize;
    _nx = std::max(1, int(std::ceil((maxX - _gridX) / _cellSize)));
    _nz = std::max(1, int(std::ceil((maxZ - _gridZ) / _cellSize)));
    if (int64_t(_nx) * _nz <= cMaxCells) break;
    _cellSize *= 2.0f;
  }
  _gridEndX = _gridX + float(_nx) * _cellSize;
  _gridEndZ = _gridZ + float(_nz) * _cellSize;
  _perCell = 1.0f / _cellSize;
  _cells.assign(size_t(_nx) * _nz, {});
  for (Proxy& p : _proxies) p.x1 = p.x0 - 1, p.large = false;
  for (int i = 0; i < int(_proxies.size()); ++i)
    if (_proxies[i].collider) InsertCells(i);
  if (_gridStale) RebuildGrid();  // cannot recur: everything fits by construction
}

// A slot whose stamp equals the current one was already seen in this walk, which saves clearing
// marks for each query. When the counter wraps to 0 all marks are reset, or an old one could match
// again; 0 is never handed out.
uint32_t PhysicsWorld::NextStamp() {
  if (++_stamp == 0) {
    for (Hot& h : _hot) h.stamp = 0;
    _stamp = 1;
  }
  return _stamp;
}

// Calls visit at most once for each slot the swept sphere may reach. visit takes the current limit
// and returns the new one: a first-hit query returns its nearest distance to shorten the walk, a
// collecting query returns the limit unchanged. Expects a unit d, inv made from it, and a synced
// grid.
template <class Visit>
[[gnu::always_inline]] inline void PhysicsWorld::Sweep(Vector3 o, Vector3 d, Vector3 inv, float radius,
                                                       float maxDistance, Visit&& visit) {
  // Pack the cells once they have stayed put for a run of queries: while colliders move
  // between queries (balls in flight), packing each time would cost more than it saves.
  if (_flatStale && ++_stillQueries >= cPackAfterQueries) PackCells();
  const bool packed = !_flatStale;
  uint32_t stamp = NextStamp();
  float limit = maxDistance;
  for (size_t i = 0; i < _large.size(); ++i) {
    _hot[_large[i]].stamp = stamp;
    limit = visit(_large[i], limit);
  }
  if (_nx == 0) return;
  // The part of the cast whose swept sphere can reach the grid.
  float t0 = 0.0f, t1 = limit;
  const float lo[2] = {_gridX - radius, _gridZ - radius};
  const float hi[2] = {_gridEndX + radius, _gridEndZ + radius};
  const float oo[2] = {o.x, o.z}, ii[2] = {inv.x, inv.z};
  for (int i = 0; i < 2; ++i) {
    if (ii[i] == 0.0f) {
      if (oo[i] < lo[i] || oo[i] > hi[i]) return;
      continue;
    }
    float ta = (lo[i] - oo[i]) * ii[i], tb = (hi[i] - oo[i]) * ii[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return;
  }
  // Walk the cells of the centre's path; at each step visit every cell that the step's
  // piece of path, widened by the radius (and a little for rounding), reaches.
  const float perCell = _perCell;
  const float reach = radius + 1e-3f * _cellSize;
  auto cellOf = [perCell](float v) {  // floor, kept in int range
    float f = Mathf::Clamp(v * perCell, -1e6f, 1e6f);
    int i = int(f);
    // The conversion cuts towards zero, so one is taken off where that rounded up: -1.5 becomes
    // -1, and as -1.5 < -1 the result is -2.
    return i - (f < float(i));
  };
  // The same for the first and last cell of a range, clamped to the grid (truncation is
  // the floor once negatives are out).
  const float lastX = float(_nx - 1), lastZ = float(_nz - 1);
  auto firstCell = [perCell](float v, float last) {
    float f = v * perCell;
    // Beyond the far edge this gives last + 1, and lastCell gives -1 before the near one, so a
    // range off the grid comes out empty.
    return f > 0.0f ? int(std::min(f, last + 1.0f)) : 0;
  };
  auto lastCell = [perCell](float v, float last) {
    float f = v * perCell;
    return f < 0.0f ? -1 : int(f < last ? f : last);
  };
  Vector3 start = o + d * t0;
  int cx = cellOf(start.x - _gridX);
  int cz = cellOf(start.z - _gridZ);
  // Cell boundaries along the path; their rounding does not matter, as consecutive pieces
  // of path share their ends.
  const bool stepX = inv.x != 0.0f, stepZ = inv.z != 0.0f;
  // Distance along the path to the next column edge: the right edge of cell cx when moving right,
  // its left edge otherwise. From o.x 1 in a cell from 0 to 2, with inv.x 1, that is 1, and dX
  // adds 2 for each further column.
  float tMaxX = stepX ? (_gridX + float(cx + (inv.x > 0.0f)) * _cellSize - o.x) * inv.x : Mathf::Infinity;
  float tMaxZ = stepZ ? (_gridZ + float(cz + (inv.z > 0.0f)) * _cellSize - o.z) * inv.z : Mathf::Infinity;
  float dX = stepX ? _cellSize * std::fabs(inv.x) : Mathf::Infinity;
  float dZ = stepZ ? _cellSize * std::fabs(inv.z) : Mathf::Infinity;
  auto item = [&](int index) __attribute__((always_inline)) {
    if (_hot[index].stamp == stamp) return;
    _hot[index].stamp = stamp;
    limit = visit(index, limit);
  };
  // Cells of the previous piece's range were read in full already: on a row it shares,
  // only the cells either side of that range are new. A packed row's run of cells is one
  // run of items.
  auto run = [&](size_t row, int from, int to) __attribute__((always_inline)) {
    if (from > to) return;
    if (packed) {
      for (const int *k = _flatItems.data() + _flatStart[row + from],
                     *end = _flatItems.data() + _flatStart[row + to + 1];
           k < end; ++k)
        item(*k);
    } else {
      for (int x = from; x <= to; ++x)
        for (int index : _cells[row + x]) item(index);
    }
  };
  int px0 = 0, px1 = -1, pz0 = 0, pz1 = -1;
  for (float tin = t0;;) {
    const float tout = std::min(std::min(tMaxX, tMaxZ), t1);
    const float xa = o.x + d.x * tin, xb = o.x + d.x * tout;
    const float za = o.z + d.z * tin, zb = o.z + d.z * tout;
    const int x0 = firstCell(std::min(xa, xb) - reach - _gridX, lastX);
    const int x1 = lastCell(std::max(xa, xb) + reach - _gridX, lastX);
    const int z0 = firstCell(std::min(za, zb) - reach - _gridZ, lastZ);
    const int z1 = lastCell(std::max(za, zb) + reach - _gridZ, lastZ);
    for (int z = z0; z <= z1; ++z) {
      const size_t row = size_t(z) * _nx;
      if (z >= pz0 && z <= pz1) {
        // If the previous piece covered columns 3 to 5 and this one covers 4 to 6, the left run is
        // empty and the right run reads column 6 alone.
        run(row, x0, std::min(x1, px0 - 1));
        run(row, std::max(x0, px1 + 1), x1);
      } else {
        run(row, x0, x1);
      }
    }
    px0 = x0, px1 = x1, pz0 = z0, pz1 = z1;
    // Whatever the sphere can meet up to tout has been seen.
    if (tout >= std::min(limit, t1)) return;
    if (tMaxX < tMaxZ) {
      tin = tMaxX;
      tMaxX += dX;
    } else {
      tin = tMaxZ;
      tMaxZ += dZ;
    }
  }
}

// Calls visit for each slot whose bounds meet the box, until visit returns false. The order is
// that of _large and then the cells, so callers that need a fixed order sort the result.
template <class Visit>
void PhysicsWorld::VisitBounds(const Bounds& box, Visit&& visit) {
  uint32_t stamp = NextStamp();
  for (size_t i = 0; i < _large.size(); ++i) {
    _hot[_large[i]].stamp = stamp;
    if (_proxies[_large[i]].shape.aabb.Intersects(box) && !visit(_large[i])) return;
  }
  if (_nx == 0) return;
  int x0, z0, x1, z1;
  CellRange(box, x0, z0, x1, z1);
  x0 = std::max(x0, 0), z0 = std::max(z0, 0);
  x1 = std::min(x1, _nx - 1), z1 = std::min(z1, _nz - 1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      const auto& cell = _cells[size_t(z) * _nx + x];
      for (int index : cell) {
        if (_hot[index].stamp == stamp) continue;
        _hot[index].stamp = stamp;
        if (_proxies[index].shape.aabb.Intersects(box) && !visit(index)) return;
      }
    }
}

// Collects the indices into a list of their own, so ResolveContacts can refile proxies while going
// through them.
void PhysicsWorld::Candidates(const Bounds& box, std::vector<int>& out) {
  out.clear();
  VisitBounds(box, [&](int index) {
    out.push_back(index);
    return true;
  });
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::HitTriggers(QueryTriggerInteraction qti) const {
  return qti == QueryTriggerInteraction::Collide || (qti == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
}

bool PhysicsWorld::Accepts(int index, int layerMask, bool hitTriggers) const {
  const Hot& h = _hot[index];
  if (h.trigger && !hitTriggers) return false;
  // The mask is shifted as unsigned until the layer's bit is lowest: ~(1 << 2) shifted by 2 ends
  // in 0, so layer 2 is refused.
  return (uint32_t(layerMask) >> h.gameObject->layer() & 1u) != 0;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction qti) {
  Vector3 dir = direction.Normalized();
  // !(maxDistance >= 0.0f) also refuses NaN, while infinity passes.
  if (dir == Vector3::zero || !FiniteVector(origin) || !FiniteVector(dir) || !(maxDistance >= 0.0f)) return false;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  const Vector3 inv = geom::InverseDirection(dir);
  int best = -1;
  float bestT = maxDistance;
  Vector3 bestN;
  Sweep(origin, dir, inv, 0.0f, maxDistance, [&](int index, float limit) {
    Proxy& p = _proxies[index];
    if (!Accepts(index, layerMask, triggers) || !RayHitsBounds(p.shape.aabb, 0.0f, origin, inv, limit)) return limit;
    float t;
    Vector3 n;
    // A hit at the same distance wins only with the lower id, so the walk's order does not decide.
    if (geom::Raycast(p.shape, origin, dir, limit, t, n) &&
        (best < 0 || t < bestT || (t == bestT && p.id < _proxies[best].id))) {
      best = index;
      bestT = t;
      bestN = n;
    }
    return best >= 0 ? bestT : limit;
  });
  if (best < 0) return false;
  if (hit) {
    hit->point = origin + dir * bestT;
    hit->normal = bestN;
    hit->distance = bestT;
    hit->collider = _proxies[best].collider;
  }
  return true;
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction qti, std::vector<RaycastHit>& out) {
  out.clear();
  Vector3 dir = direction.Normalized();
  if (dir == Vector3::zero || !FiniteVector(origin) || !FiniteVector(dir) || !(maxDistance >= 0.0f)) return;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  const Vector3 inv = geom::InverseDirection(dir);
  Sweep(origin, dir, inv, 0.0f, maxDistance, [&](int index, float limit) {
    Proxy& p = _proxies[index];
    float t;
    Vector3 n;
    if (Accepts(index, layerMask, triggers) && RayHitsBounds(p.shape.aabb, 0.0f, origin, inv, limit) &&
        geom::Raycast(p.shape, origin, dir, limit, t, n))
      out.push_back(RaycastHit{origin + dir * t, n, t, p.collider});
    // The limit stays as it was, since a near hit must not hide the ones behind it.
    return limit;
  });
  std::sort(out.begin(), out.end(), HitOrder);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction qti) {
  // Normalized() with its length taken once; a unit direction would come back unchanged.
  const float length = direction.Magnitude();
  const Vector3 dir = length == 1.0f ? direction : (length > 1e-5f ? direction / length : Vector3::zero);
  // One finiteness test for all seven numbers (0 * x is NaN for an infinite or NaN x).
  const float zeros = (origin.x * 0.0f + origin.y * 0.0f + origin.z * 0.0f) +
                      (dir.x * 0.0f + dir.y * 0.0f + dir.z * 0.0f) + radius * 0.0f;
  if (!(zeros == 0.0f) || dir == Vector3::zero || !(radius >= 0.0f) || !(maxDistance >= 0.0f)) return false;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  const Vector3 inv = geom::InverseDirection(dir);
  int best = -1;
  float bestT = maxDistance;
  Vector3 bestP, bestN;
  bool bestAligned = false;
  Sweep(
      origin, dir, inv, radius, maxDistance, [&](int index, float limit) __attribute__((always_inline)) {
        const Hot& h = _hot[index];
        // A miss leaves the limit as it was: the last hit's distance once there is one.
        auto better = [&](float t) {
          return best < 0 || t < bestT || (t == bestT && _proxies[index].id < _proxies[best].id);
        };
        float t;
        if (h.aligned) {
          // The box's frame is the world's moved to its centre; the contact waits for the winner.
          // The layer is read only for a hit: most boxes the walk visits are missed.
          if ((h.trigger && !triggers) ||
              geom::SphereCastLocalBox(origin - h.center, dir, inv, h.half, radius, limit, t) !=
                  geom::CastResult::Hit ||
              !Accepts(index, layerMask, triggers) || !better(t))
            return limit;
          best = index, bestT = t, bestAligned = true;
          return t;
        }
        if (!Accepts(index, layerMask, triggers)) return limit;
        const Proxy& p = _proxies[index];
        Vector3 pt, n;
        // Anything but Hit is passed over, so a collider overlapping the sphere at the start
        // neither counts nor shortens the limit.
        if (!RayHitsBounds(p.shape.aabb, radius, origin, inv, limit) ||
            geom::SphereCast(p.shape, origin, radius, dir, limit, t, pt, n) != geom::CastResult::Hit || !better(t))
          return limit;
        best = index, bestT = t, bestP = pt, bestN = n, bestAligned = false;
        return t;
      });
  if (best < 0) return false;
  if (bestAligned) {
    // The contact as geom::SphereCast gives it, without the change of frame.
    const Hot& h = _hot[best];
    // c is the sphere's centre at the hit, seen from the box, and q the nearest point of the box
    // to it. With half extents of 1, radius 0.5 and a cast straight down from 5 above the centre,
    // bestT is 3.5, c.y 1.5 and q.y 1, so the normal is up.
    Vector3 c = (origin - h.center) + dir * bestT;
    Vector3 q{Mathf::Clamp(c.x, -h.half.x, h.half.x), Mathf::Clamp(c.y, -h.half.y, h.half.y),
              Mathf::Clamp(c.z, -h.half.z, h.half.z)};
    Vector3 delta = c - q;
    float len = delta.Magnitude();
    bestP = h.center + q;
    // With radius 0 the centre can lie on the surface itself, where delta has no direction to
    // give.
    bestN = len > 0.0f ? delta / len : -dir;
  }
  hit.point = bestP;
  hit.normal = bestN;
  hit.distance = bestT;
  hit.collider = _proxies[best].collider;
  return true;
}

// Shared by the two methods below, which check the input and pass a unit dir; nothing is checked
// again here.
void PhysicsWorld::SphereCastCollect(Vector3 origin, float radius, Vector3 dir, float maxDistance, int layerMask,
                                     QueryTriggerInteraction qti, std::vector<RaycastHit>& out) {
  out.clear();
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  const Vector3 inv = geom::InverseDirection(dir);
  Sweep(origin, dir, inv, radius, maxDistance, [&](int index, float limit) {
    Proxy& p = _proxies[index];
    if (!Accepts(index, layerMask, triggers) || !RayHitsBounds(p.shape.aabb, radius, origin, inv, limit)) return limit;
    float t;
    Vector3 pt, n;
    switch (geom::SphereCast(p.shape, origin, radius, dir, limit, t, pt, n)) {
      case geom::CastResult::Hit:
        out.push_back(RaycastHit{pt, n, t, p.collider});
        break;
      case geom::CastResult::Overlap:
        // An overlap at the start has no single contact, so it gets fixed values; distance 0 sorts
        // it to the front.
        out.push_back(RaycastHit{Vector3::zero, -dir, 0.0f, p.collider});
        break;
      case geom::CastResult::Miss:
        break;
    }
    return limit;
  });
  std::sort(out.begin(), out.end(), HitOrder);
}

void PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                                 QueryTriggerInteraction qti, std::vector<RaycastHit>& out) {
  out.clear();
  Vector3 dir = direction.Normalized();
  if (dir == Vector3::zero || !FiniteVector(origin) || !FiniteVector(dir) || !(radius >= 0.0f) ||
      !std::isfinite(radius) || !(maxDistance >= 0.0f))
    return;
  SphereCastCollect(origin, radius, dir, maxDistance, layerMask, qti, out);
}

int PhysicsWorld::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, QueryTriggerInteraction qti) {
  Vector3 dir = direction.Normalized();
  if (results.empty() || dir == Vector3::zero || !FiniteVector(origin) || !FiniteVector(dir) || !(radius >= 0.0f) ||
      !std::isfinite(radius) || !(maxDistance >= 0.0f))
    return 0;
  SphereCastCollect(origin, radius, dir, maxDistance, layerMask, qti, _scratch);
  // The full list in _scratch is already sorted, so cutting it keeps the nearest: five hits and
  // three places write three. _scratch is a member, and its capacity serves later calls.
  size_t n = std::min(results.size(), _scratch.size());
  std::copy(_scratch.begin(), _scratch.begin() + n, results.begin());
  return int(n);
}

void PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti,
                                 std::vector<Collider*>& out) {
  out.clear();
  if (!FiniteVector(position) || !(radius >= 0.0f) || !std::isfinite(radius)) return;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  // Bounds takes the full size, hence twice the radius. The exact distance test still has to
  // follow, as the box's corners lie outside the sphere.
  Bounds box(position, Vector3::one * (2.0f * radius));
  VisitBounds(box, [&](int index) {
    Proxy& p = _proxies[index];
    // Squared on both sides, which saves the root; equality counts, so touching is enough.
    if (Accepts(index, layerMask, triggers) && geom::SqrDistance(p.shape, position) <= radius * radius)
      out.push_back(p.collider);
    return true;
  });
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

bool PhysicsWorld::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti) {
  // A capsule whose two ends coincide is a sphere.
  return CheckCapsule(position, position, radius, layerMask, qti);
}

bool PhysicsWorld::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction qti) {
  if (!FiniteVector(start) || !FiniteVector(end) || !(radius >= 0.0f) || !std::isfinite(radius)) return false;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  WorldShape capsule = geom::MakeCapsule(start, end, radius);
  bool found = false;
  VisitBounds(capsule.aabb, [&](int index) {
    Proxy& p = _proxies[index];
    if (Accepts(index, layerMask, triggers) && geom::SqrDistanceToSegment(p.shape, start, end) <= radius * radius)
      found = true;
    // One match settles the answer, so the walk is stopped there.
    return !found;
  });
  return found;
}

bool PhysicsWorld::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                            QueryTriggerInteraction qti) {
  if (!FiniteVector(center) || !FiniteVector(halfExtents)) return false;
  SyncTransforms();
  const bool triggers = HitTriggers(qti);
  WorldShape box = geom::MakeBox(center, orientation.Normalized(), halfExtents);
  bool found = false;
  VisitBounds(box.aabb, [&](int index) {
    Proxy& p = _proxies[index];
    // The walk has only compared upright bounds, which are larger than a turned box, so the turned
    // shape itself decides here.
    if (Accepts(index, layerMask, triggers) && geom::Overlaps(box, p.shape)) found = true;
    return !found;
  });
  return found;
}

}  // namespace engine
