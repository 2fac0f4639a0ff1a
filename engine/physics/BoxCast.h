#pragma once
#include <algorithm>
#include <cmath>

#include "engine/physics/Shape.h"

// The sphere cast against a box in the box's own frame, inline: a query casting one path
// against many boxes keeps the path in registers.
namespace engine::geom {
namespace boxcast {

// The box cast below works on plain arrays: indexing a Vector3 by a variable branches.
struct Path {
  float o[3], d[3], inv[3];
};

// First t in [0, maxT] at which the sphere reaches the ball of radius r around c; a start
// inside counts as 0. Written as c / (sqrt(disc) - b) so grazing paths keep their digits.
inline bool SphereEntry(const Path& p, const float c[3], float r, float maxT, float& tOut) {
  const float m[3] = {p.o[0] - c[0], p.o[1] - c[1], p.o[2] - c[2]};
  float cc = m[0] * m[0] + m[1] * m[1] + m[2] * m[2] - r * r;
  float t = 0.0f;
  if (cc > 0.0f) {
    float b = m[0] * p.d[0] + m[1] * p.d[1] + m[2] * p.d[2];
    if (b >= 0.0f) return false;
    float dd = p.d[0] * p.d[0] + p.d[1] * p.d[1] + p.d[2] * p.d[2];
    float disc = b * b - dd * cc;
    if (disc < 0.0f) return false;
    t = cc / (std::sqrt(disc) - b);
  }
  if (t > maxT) return false;
  tOut = t;
  return true;
}

// The rounded edge of a box along axis a, at (cu, cv) across it and |x_a| <= ha along it.
// The edge is axis-aligned, so its side is a circle in the plane across the axis; past
// either end the sphere meets the corner ball there instead.
[[gnu::always_inline]] inline bool EdgeEntry(const Path& p, int a, float cu, float cv, float ha, float r, float maxT,
                                             float& tOut) {
  const int u = a == 2 ? 0 : a + 1, v = a == 0 ? 2 : a - 1;
  float mu = p.o[u] - cu, mv = p.o[v] - cv;
  float du = p.d[u], dv = p.d[v];
  float c = mu * mu + mv * mv - r * r;
  float t = 0.0f;
  if (c > 0.0f) {
    float b = mu * du + mv * dv;
    if (b >= 0.0f) return false;  // not closing on the axis: the end balls are out of reach too
    float disc = b * b - (du * du + dv * dv) * c;
    if (disc < 0.0f) return false;
    t = c / (std::sqrt(disc) - b);
  }
  if (t > maxT) return false;
  float along = p.o[a] + p.d[a] * t;
  if (along < -ha || along > ha) {
    float end[3];
    end[a] = along < -ha ? -ha : ha;
    end[u] = cu;
    end[v] = cv;
    return SphereEntry(p, end, r, maxT, tOut);
  }
  tOut = t;
  return true;
}

}  // namespace boxcast

// The box part of SphereCast, in the box's own frame (|x_i| <= half_i): the path from
// `origin` along `dir`, `inverse` = InverseDirection(dir). Gives the distance only; the
// contact point and normal follow from the sphere's centre there.
[[gnu::always_inline]] inline CastResult SphereCastLocalBox(Vector3 origin, Vector3 dir, Vector3 inverse, Vector3 half,
                                                            float r, float maxT, float& tOut) {
  using namespace boxcast;
  // Plain locals for the common paths; the Path the edge tests index is built only for them.
  const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
  const float inv[3] = {inverse.x, inverse.y, inverse.z};
  const float h[3] = {half.x, half.y, half.z};
  // Where the path enters the box grown by r decides which part of the rounded box it can
  // meet first: a face (outside on one axis), one edge (two) or the edges of a corner (three).
  float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
  int enterAxis = -1;
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    float e = h[i] + r;
    if (inv[i] == 0.0f) {  // parallel to the slabs
      if (o[i] < -e || o[i] > e) return CastResult::Miss;
      continue;
    }
    float t1 = (-e - o[i]) * inv[i], t2 = (e - o[i]) * inv[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) tEnter = t1, enterAxis = i;
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return CastResult::Miss;
  }
  if (tExit < 0.0f) return CastResult::Miss;
  float t = std::max(tEnter, 0.0f);
  if (t > maxT) return CastResult::Miss;
  // A sphere overlapping the box at the start is inside the grown box, so it got here.
  float off[3];
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) off[i] = o[i] - Mathf::Clamp(o[i], -h[i], h[i]);
  const float d2 = off[0] * off[0] + off[1] * off[1] + off[2] * off[2];
  if (r > 0.0f ? d2 < r * r
               : (std::fabs(origin.x) < half.x && std::fabs(origin.y) < half.y && std::fabs(origin.z) < half.z))
    return CastResult::Overlap;
  unsigned below = 0, above = 0;
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    if (i == enterAxis && tEnter >= 0.0f) {
      // On the grown face itself: outside by r on that axis, whatever rounding says.
      (d[i] > 0.0f ? below : above) |= 1u << i;
      continue;
    }
    float q = o[i] + d[i] * t;
    if (q < -h[i])
      below |= 1u << i;
    else if (q > h[i])
      above |= 1u << i;
  }
  const unsigned out = below | above;
  const int count = int((out & 1u) + (out >> 1 & 1u) + (out >> 2 & 1u));
  if (r > 0.0f && count >= 2) {
    const Path p{{o[0], o[1], o[2]}, {d[0], d[1], d[2]}, {inv[0], inv[1], inv[2]}};
    const float side[3] = {(above & 1u) ? h[0] : -h[0], (above & 2u) ? h[1] : -h[1], (above & 4u) ? h[2] : -h[2]};
    float best = Mathf::Infinity, te;
    for (int a = 0; a < 3; ++a) {
      if (count == 2 && (out >> a & 1u)) continue;  // an edge region: only the edge along the inside axis
      const int u = a == 2 ? 0 : a + 1, v = a == 0 ? 2 : a - 1;
      if (EdgeEntry(p, a, side[u], side[v], h[a], r, std::min(maxT, best), te)) best = std::min(best, te);
    }
    if (best == Mathf::Infinity) return CastResult::Miss;
    t = best;
  }
  // Touching at the start: a hit only when moving in.
  if (t == 0.0f && d2 > 0.0f && off[0] * d[0] + off[1] * d[1] + off[2] * d[2] >= 0.0f) return CastResult::Miss;
  tOut = t;
  return CastResult::Hit;
}

}  // namespace engine::geom
