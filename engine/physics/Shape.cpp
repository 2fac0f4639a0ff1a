/*
 * Answers distance, overlap, penetration, ray and sphere-sweep questions about world-space boxes,
 * spheres and capsules. Box work is done in the box's own frame, where it becomes axis-aligned and
 * centred on the origin, and points and normals are then turned back to world space. Spheres and
 * capsules share one path as a core segment with a radius, which for a sphere has zero length. The
 * helpers up to the end of the unnamed namespace solve the plain geometry, and the public
 * functions after it choose among them by kind. Nothing is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCast.h"

namespace engine::geom {
namespace {

// Used in two ways: as an absolute bound on squared lengths and direction components, and as a
// factor relative to a * e in SegmentSegment.
constexpr float cParallel = 1e-12f;

// The three dot products undo ToWorld only while the axes are unit length and at right angles.
// Distances and ray parameters then mean the same in both frames.
Vector3 ToLocal(const WorldShape& s, Vector3 p) {
  Vector3 d = p - s.center;
  return {Dot(d, s.axis[0]), Dot(d, s.axis[1]), Dot(d, s.axis[2])};
}
Vector3 DirToLocal(const WorldShape& s, Vector3 v) { return {Dot(v, s.axis[0]), Dot(v, s.axis[1]), Dot(v, s.axis[2])}; }
Vector3 DirToWorld(const WorldShape& s, Vector3 l) { return s.axis[0] * l.x + s.axis[1] * l.y + s.axis[2] * l.z; }
Vector3 ToWorld(const WorldShape& s, Vector3 l) { return s.center + DirToWorld(s, l); }
Vector3 ClampBox(Vector3 p, Vector3 h) {
  return {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y), Mathf::Clamp(p.z, -h.z, h.z)};
}
bool StrictlyInsideBox(Vector3 l, Vector3 h) {
  return std::fabs(l.x) < h.x && std::fabs(l.y) < h.y && std::fabs(l.z) < h.z;
}

// A zero-length segment gives t = 0 and returns a, so spheres need no branch of their own in the
// callers.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p, float* tOut = nullptr) {
  Vector3 ab = b - a;
  float len2 = Dot(ab, ab);
  float t = len2 > 0.0f ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
  if (tOut) *tOut = t;
  return a + ab * t;
}

// Closest points of segments p1-q1 and p2-q2.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  // The segments that have shrunk to points are dealt with first, because the general case divides
  // by both a and e.
  if (a <= cParallel && e <= cParallel) {
    c1 = p1;
    c2 = p2;
    return Dot(c1 - c2, c1 - c2);
  }
  if (a <= cParallel) {
    t = Mathf::Clamp01(f / e);
  } else {
    float c = Dot(d1, r);
    if (e <= cParallel) {
      s = Mathf::Clamp01(-c / a);
    } else {
      float b = Dot(d1, d2);
      float denom = a * e - b * b;
      // denom is a * e times the squared sine of the angle between the segments, hence the
      // relative bound. For parallel segments many pairs are equally close, so s = 0 is taken and
      // t follows from it.
      s = denom > cParallel * a * e ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s must be solved again for that end.
      // With p1 (0,0,0), q1 (4,0,0), p2 (1,1,0), q2 (1,3,0), s is 0.25 and t is -0.5; t becomes 0,
      // s stays 0.25, and the squared distance is 1.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return Dot(c1 - c2, c1 - c2);
}

// Exact squared distance from segment a + t(b - a), t in [0, 1], to the box |x_i| <= h_i
// (local space): the distance is piecewise quadratic in t with breaks where the segment
// crosses a face plane, so each piece is minimised in closed form.
float SegmentBoxLocal(Vector3 a, Vector3 b, Vector3 h, float& tBest) {
  Vector3 d = b - a;
  // Room for both ends of the segment plus two face crossings on each of three axes.
  float breaks[8];
  int n = 0;
  breaks[n++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) <= cParallel) continue;
    for (float bound : {-h[i], h[i]}) {
      float t = (bound - a[i]) / d[i];
      if (t > 0.0f && t < 1.0f) breaks[n++] = t;
    }
  }
  breaks[n++] = 1.0f;
  for (int i = 1; i < n; ++i)  // at most 8 values
    for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  auto eval = [&](float t) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float x = a[i] + d[i] * t;
      float c = Mathf::Clamp(x, -h[i], h[i]);
      sum += (x - c) * (x - c);
    }
    return sum;
  };
  float best = eval(0.0f);
  tBest = 0.0f;
  for (int k = 0; k + 1 < n; ++k) {
    float ta = breaks[k], tb = breaks[k + 1];
    // No face plane is crossed within a piece, so its midpoint tells which axes lie outside the
    // box for the whole piece.
    float mid = 0.5f * (ta + tb);
    float num = 0.0f, den = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float x = a[i] + d[i] * mid;
      if (x < -h[i] || x > h[i]) {
        float bound = x < -h[i] ? -h[i] : h[i];
        num += d[i] * (bound - a[i]);
        den += d[i] * d[i];
      }
    }
    // Setting the derivative to zero gives num / den. From (3,0,0) to (0,3,0) against h = (1,1,1),
    // the piece from 1/3 to 2/3 has num = 6 + 3 and den = 18, so t = 0.5 and the squared distance
    // is 0.5. If den is 0 the distance is constant over the piece and ta will do.
    float t = den > 0.0f ? Mathf::Clamp(num / den, ta, tb) : ta;
    for (float cand : {t, tb}) {
      float v = eval(cand);
      // The strict comparison keeps the earlier t on a tie, so a segment that starts inside the
      // box reports its start.
      if (v < best) {
        best = v;
        tBest = cand;
      }
    }
  }
  return best;
}

// First entry t >= 0 of the ray into the ball; origin on the surface counts only when
// moving inward, origin strictly inside gives 0.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
  Vector3 m = o - c;
  float b = Dot(m, d);
  float cc = Dot(m, m) - r * r;
  if (cc <= 0.0f) {
    if (cc < 0.0f || b < 0.0f) {
      t = 0.0f;
      return true;
    }
    return false;
  }
  if (b > 0.0f) return false;
  // The quadratic has no leading coefficient because d is a unit vector. With the centre 5 ahead
  // and r = 1, b = -5, cc = 24 and disc = 1, so t = 4.
  float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

// First entry t >= 0 of the ray into the capsule a-b of radius r (the earliest entry into
// its cylinder side or either end ball).
bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, float& tOut) {
  bool hit = false;
  float best = Mathf::Infinity;
  float t;
  if (RaySphere(o, d, a, r, t) && t < best) best = t, hit = true;
  if (b != a && RaySphere(o, d, b, r, t) && t < best) best = t, hit = true;
  // The side: a circle in the plane across the axis, solved there with unit-scale terms
  // (the quadratic scaled by the axis' squared length loses the digits of long capsules).
  Vector3 ba = b - a;
  float len = ba.Magnitude();
  if (len > 0.0f) {
    Vector3 u = ba / len, oa = o - a;
    float y0 = Dot(oa, u), dy = Dot(d, u);
    Vector3 m = oa - u * y0, w = d - u * dy;  // across the axis
    float ww = Dot(w, w);
    // A ray almost along the axis cannot usefully be solved against the side; the end balls tested
    // above cover its entry.
    if (ww > 1e-9f * Dot(d, d)) {
      float c = Dot(m, m) - r * r, mw = Dot(m, w);
      // Within the radius but beyond either end, neither branch runs, since such a ray can only
      // enter through an end ball.
      if (c <= 0.0f && y0 >= 0.0f && y0 <= len) {
        // On or inside the side: an entry at 0 when moving inward.
        if (c < 0.0f || mw < 0.0f) best = 0.0f, hit = true;
      } else if (c > 0.0f && mw < 0.0f) {
        float disc = mw * mw - ww * c;
        if (disc >= 0.0f) {
          // This is the nearer root written so that two positive terms are added, as mw is
          // negative here; the usual form subtracts nearly equal numbers when c is small. With c =
          // 24, mw = -5 and ww = 1, t = 24 / (1 + 5) = 4.
          t = c / (std::sqrt(disc) - mw);
          float y = y0 + t * dy;
          // The quadratic describes an endless cylinder, so a hit beyond the capsule's ends is
          // dropped.
          if (y >= 0.0f && y <= len && t < best) best = t, hit = true;
        }
      }
    }
  }
  if (hit) tOut = best;
  return hit;
}

// Slab test of the ray against the box |x_i| <= e_i (local). tEnter is -Infinity when
// the origin is inside on every axis.
bool RaySlabs(Vector3 o, Vector3 d, Vector3 e, float& tEnter, float& tExit, int& enterAxis) {
  tEnter = -Mathf::Infinity;
  tExit = Mathf::Infinity;
  enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a slab never crosses its planes: it is either outside for good or
    // unconstrained by this axis. If that holds on all three axes, enterAxis stays -1.
    if (std::fabs(d[i]) <= cParallel) {
      if (o[i] < -e[i] || o[i] > e[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-e[i] - o[i]) * inv, t2 = (e[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    // The box is entered when the last slab is entered, so the largest entry gives the face that
    // was hit. A tie at an edge keeps the lower axis.
    if (t1 > tEnter) tEnter = t1, enterAxis = i;
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  return true;
}

// Bits 0, 1 and 2 choose the positive side of x, y and z, so 5 gives (h.x, -h.y, h.z) and 0 to 7
// visit all corners.
Vector3 Corner(Vector3 h, int bits) {
  return {(bits & 1) ? h.x : -h.x, (bits & 2) ? h.y : -h.y, (bits & 4) ? h.z : -h.z};
}

// Contact of a sphere centred at c (local) with the box: surface point and outward normal.
void BoxContact(const WorldShape& s, Vector3 cLocal, Vector3 dir, Vector3& point, Vector3& normal) {
  Vector3 q = ClampBox(cLocal, s.half);
  Vector3 delta = cLocal - q;
  float len = delta.Magnitude();
  point = ToWorld(s, q);
  // A centre that lies in or on the box leaves no direction to take the normal from, so it faces
  // back along the sweep.
  normal = len > 0.0f ? DirToWorld(s, delta / len) : -dir;
}

// The box's shadow on the axis is its centre plus or minus the summed shadows of its half extents.
// The results are distances only if axis is a unit vector.
void Project(const WorldShape& b, Vector3 axis, float& lo, float& hi) {
  float c = Dot(b.center, axis);
  float r = b.half.x * std::fabs(Dot(b.axis[0], axis)) + b.half.y * std::fabs(Dot(b.axis[1], axis)) +
            b.half.z * std::fabs(Dot(b.axis[2], axis));
  lo = c - r;
  hi = c + r;
}

// Separating-axis test of two boxes; on overlap gives the axis of least overlap
// (pointing from b to a) and that overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth) {
  Vector3 axes[15];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
  for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Vector3 c = Cross(a.axis[i], b.axis[j]);
      float len = c.Magnitude();
      // Near-parallel edges have a cross product too short to normalise, so it is left out and n
      // may end below 15.
      if (len > 1e-5f) axes[n++] = c / len;
    }
  depth = Mathf::Infinity;
  for (int k = 0; k < n; ++k) {
    float alo, ahi, blo, bhi;
    Project(a, axes[k], alo, ahi);
    Project(b, axes[k], blo, bhi);
    // Strict comparisons let boxes that merely touch pass, with a depth of 0.
    if (ahi < blo || bhi < alo) return false;
    // The shorter way out along this axis: for a = [0,4] and b = [3,10] it is min(4 - 3, 10 - 0) =
    // 1.
    float overlap = std::min(ahi - blo, bhi - alo);
    if (overlap < depth) {
      depth = overlap;
      normal = Dot(a.center - b.center, axes[k]) >= 0.0f ? axes[k] : -axes[k];
    }
  }
  return true;
}

bool IsBox(const WorldShape& s) { return s.kind == ShapeKind::Box; }

}  // namespace

// Negative half extents are made positive, since clamping and projection rely on that. Both core
// points are set to the centre, and the radius stays 0.
WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.axis[0] = rotation * Vector3::right;
  s.axis[1] = rotation * Vector3::up;
  s.axis[2] = rotation * Vector3::forward;
  s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  s.p0 = s.p1 = center;
  Vector3 e;
  // Each world axis collects the absolute share of all three box axes, which gives the tightest
  // world-aligned bounds around the rotated box.
  for (int i = 0; i < 3; ++i)
    e[i] = std::fabs(s.axis[0][i]) * s.half.x + std::fabs(s.axis[1][i]) * s.half.y + std::fabs(s.axis[2][i]) * s.half.z;
  s.aabb.center = center;
  s.aabb.extents = e;
  return s;
}

// Exactly equal ends make a sphere. The box axes keep their defaults and are not used for these
// kinds.
WorldShape MakeCapsule(Vector3 p0, Vector3 p1, float radius) {
  WorldShape s;
  s.kind = p0 == p1 ? ShapeKind::Sphere : ShapeKind::Capsule;
  s.p0 = p0;
  s.p1 = p1;
  s.center = (p0 + p1) * 0.5f;
  s.radius = std::fabs(radius);
  Vector3 lo = Min(p0, p1) - Vector3::one * s.radius, hi = Max(p0, p1) + Vector3::one * s.radius;
  s.aabb.center = (lo + hi) * 0.5f;
  s.aabb.extents = (hi - lo) * 0.5f;
  return s;
}

Vector3 ClosestPoint(const WorldShape& s, Vector3 p) {
  if (IsBox(s)) return ToWorld(s, ClampBox(ToLocal(s, p), s.half));
  Vector3 q = ClosestOnSegment(s.p0, s.p1, p);
  Vector3 d = p - q;
  float len = d.Magnitude();
  // A point inside is its own closest point, as it is for boxes. The test also keeps len = 0 away
  // from the division, because the radius is never negative.
  return len <= s.radius ? p : q + d * (s.radius / len);
}

float SqrDistance(const WorldShape& s, Vector3 p) {
  if (IsBox(s)) {
    Vector3 l = ToLocal(s, p);
    Vector3 d = l - ClampBox(l, s.half);
    return Dot(d, d);
  }
  float len = Distance(p, ClosestOnSegment(s.p0, s.p1, p)) - s.radius;
  return len > 0.0f ? len * len : 0.0f;
}

float SqrDistanceToSegment(const WorldShape& s, Vector3 a, Vector3 b, Vector3* onSegment) {
  if (IsBox(s)) {
    float t;
    float d2 = SegmentBoxLocal(ToLocal(s, a), ToLocal(s, b), s.half, t);
    // The local segment has the same parameter as the world one, so t can be applied to a and b
    // directly.
    if (onSegment) *onSegment = a + (b - a) * t;
    return d2;
  }
  Vector3 c1, c2;
  float d = std::sqrt(SegmentSegment(a, b, s.p0, s.p1, c1, c2)) - s.radius;
  if (onSegment) *onSegment = c1;
  return d > 0.0f ? d * d : 0.0f;
}

// Touching counts as overlapping here, while Penetration returns false for it. For two round
// shapes the distance already has b's radius taken off: with radii 1 and 2 and cores 3 apart, it
// is 3 - 2 = 1, which a's radius of 1 just reaches.
bool Overlaps(const WorldShape& a, const WorldShape& b) {
  if (IsBox(a) && IsBox(b)) {
    Vector3 n;
    float depth;
    return BoxBox(a, b, n, depth);
  }
  if (IsBox(a)) return SqrDistanceToSegment(a, b.p0, b.p1) <= b.radius * b.radius;
  return SqrDistanceToSegment(b, a.p0, a.p1) <= a.radius * a.radius;
}

bool Penetration(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth, Vector3& point) {
  if (IsBox(a) && IsBox(b)) {
    if (!BoxBox(a, b, normal, depth) || depth <= 0.0f) return false;
    // Contact point: the mean of the corners of each box that lie in the other.
    Vector3 sum;
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
      const WorldShape& from = pass == 0 ? a : b;
      const WorldShape& into = pass == 0 ? b : a;
      for (int c = 0; c < 8; ++c) {
        Vector3 w = ToWorld(from, Corner(from.half, c));
        Vector3 l = ToLocal(into, w);
        // The small margin keeps corners that rest on a face from being lost to rounding.
        if (std::fabs(l.x) <= into.half.x + 1e-4f && std::fabs(l.y) <= into.half.y + 1e-4f &&
            std::fabs(l.z) <= into.half.z + 1e-4f) {
          sum += w;
          ++count;
        }
      }
    }
    // Boxes can cross edge to edge with no corner inside the other; the midpoint of the centres
    // then stands in.
    point = count > 0 ? sum / float(count) : (a.center + b.center) * 0.5f;
    return true;
  }
  if (IsBox(a)) {
    // The arguments are swapped so that the round shape comes first, and the normal is flipped
    // back to point from b to a. As b is not a box here, this recurses only once.
    if (!Penetration(b, a, normal, depth, point)) return false;
    normal = -normal;
    return true;
  }
  if (IsBox(b)) {
    Vector3 onSeg;
    float d2 = SqrDistanceToSegment(b, a.p0, a.p1, &onSeg);
    if (d2 >= a.radius * a.radius) return false;
    Vector3 l = ToLocal(b, onSeg);
    if (d2 > 0.0f) {
      Vector3 q = ClampBox(l, b.half);
      Vector3 delta = l - q;
      float len = delta.Magnitude();
      normal = DirToWorld(b, delta / len);
      depth = a.radius - len;
      point = ToWorld(b, q);
      return true;
    }
    // The core is inside the box: leave by the nearest face.
    int axis = 0;
    float best = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
      float pen = b.half[i] - std::fabs(l[i]);
      if (pen < best) best = pen, axis = i;
    }
    normal = b.axis[axis] * (l[axis] >= 0.0f ? 1.0f : -1.0f);
    // The core point must first reach the face and then clear it by the radius: 0.2 below the face
    // with radius 0.5 gives a depth of 0.7.
    depth = best + a.radius;
    point = onSeg;
    return true;
  }
  Vector3 c1, c2;
  float d2 = SegmentSegment(a.p0, a.p1, b.p0, b.p1, c1, c2);
  float rr = a.radius + b.radius;
  if (d2 >= rr * rr) return false;
  float len = std::sqrt(d2);
  // Cores that coincide give no direction, so up is chosen to keep the normal a unit vector.
  normal = len > 1e-7f ? (c1 - c2) / len : Vector3::up;
  depth = rr - len;
  // Halfway between the two surfaces along the normal. With a.radius 1, b.radius 2 and cores 2.5
  // apart, depth is 0.5 and the point lies 1.75 from b's core.
  point = c2 + normal * (b.radius - depth * 0.5f);
  return true;
}

bool Raycast(const WorldShape& s, Vector3 origin, Vector3 dir, float maxT, float& t, Vector3& normal) {
  if (IsBox(s)) {
    Vector3 o = ToLocal(s, origin), d = DirToLocal(s, dir);
    if (StrictlyInsideBox(o, s.half)) return false;
    float tEnter, tExit;
    int axis;
    // An exit at or before 0 means that the box is behind the origin, or that the ray leaves it
    // from its surface.
    if (!RaySlabs(o, d, s.half, tEnter, tExit, axis) || axis < 0 || tExit <= 0.0f) return false;
    t = std::max(tEnter, 0.0f);
    if (t > maxT) return false;
    Vector3 n;
    // The face that was entered looks against the ray's motion on that axis.
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    normal = DirToWorld(s, n);
    return true;
  }
  if (Distance(origin, ClosestOnSegment(s.p0, s.p1, origin)) < s.radius) return false;
  if (!RayCapsule(origin, dir, s.p0, s.p1, s.radius, t) || t > maxT) return false;
  Vector3 c = origin + dir * t;
  normal = (c - ClosestOnSegment(s.p0, s.p1, c)).Normalized();
  // A ray starting on the surface must move inward to count as a hit; one leaving or sliding along
  // it is refused.
  return !(t == 0.0f && Dot(normal, dir) >= 0.0f);
}

CastResult SphereCast(const WorldShape& s, Vector3 origin, float r, Vector3 dir, float maxT, float& t, Vector3& point,
                      Vector3& normal) {
  if (IsBox(s)) {
    Vector3 o = ToLocal(s, origin), d = DirToLocal(s, dir);
    // The inverse is worked out per box, because the direction has first been turned into that
    // box's frame.
    CastResult result = SphereCastLocalBox(o, d, InverseDirection(d), s.half, r, maxT, t);
    if (result == CastResult::Hit) BoxContact(s, o + d * t, dir, point, normal);
    return result;
  }
  Vector3 core = ClosestOnSegment(s.p0, s.p1, origin);
  // Sweeping a ball against a round shape equals casting a ray against the same core with both
  // radii added.
  float rr = s.radius + r;
  if (Dot(origin - core, origin - core) < rr * rr) return CastResult::Overlap;
  if (!RayCapsule(origin, dir, s.p0, s.p1, rr, t) || t > maxT) return CastResult::Miss;
  Vector3 c = origin + dir * t;
  Vector3 q = ClosestOnSegment(s.p0, s.p1, c);
  Vector3 n = c - q;
  float len = n.Magnitude();
  normal = len > 0.0f ? n / len : -dir;
  // Measured with the shape's own radius, so the point lies on its surface and not on the enlarged
  // one.
  point = q + normal * s.radius;
  // A ball that starts in contact and moves away or along the surface is free to go. t, point and
  // normal have been written by then, so callers must go by the result.
  if (t == 0.0f && Dot(normal, dir) >= 0.0f) return CastResult::Miss;
  return CastResult::Hit;
}

}  // namespace engine::geom
