/*
 * Supplies the vector, rotation, colour and geometry maths behind the engine's value types.
 * Quaternion products, slerp and matrix conversions pass through glm by way of small converters,
 * while the rest is computed directly. Angles are in degrees at the interface and radians inside.
 * Degenerate input such as zero-length vectors mostly gets a defined result, often identity or
 * zero, instead of a division by zero. The functions keep no state; SmoothDamp has the caller hold
 * the velocity between calls.
 */
#include "engine/core/Math.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

const Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1}, Vector2::left{-1, 0},
    Vector2::right{1, 0};
const Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0},
    Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};
const Quaternion Quaternion::identity{0, 0, 0, 1};
const Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1},
    Color::blue{0, 0, 1, 1}, Color::yellow{1, 0.92156863f, 0.015686275f, 1}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f, 1};

namespace {
// glm's constructor takes w first, while Quaternion lists it last.
glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0 to stay
  // in range.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

// Follows a critically damped spring towards the target. The caller must pass the same velocity
// variable on every call, as it carries the motion from frame to frame.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of exp(-x), the decay over this time step.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance the spring sees limits its speed; the target is then moved to match the
  // shortened distance.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the result has passed the real target, or when all is at rest on it. Landing exactly
  // there with zero velocity prevents oscillation.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = (out - original) / std::max(deltaTime, 1e-6f);
  }
  return out;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float m = d.Magnitude();
  // Snaps to the target when it is within reach, so it is never overshot. The zero test also
  // protects the division below when the step is negative.
  if (m <= maxDistanceDelta || m == 0.0f) return target;
  return current + d / m * maxDistanceDelta;
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  // A normal too short to give a direction projects to zero, which makes ProjectOnPlane return its
  // vector unchanged.
  if (sq < Mathf::Epsilon) return Vector3::zero;
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

float Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float a = Angle(from, to);
  Vector3 c = Cross(from, to);
  float s = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
  return a * s;
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from), Vector3(to)); }

float SignedAngle(Vector2 from, Vector2 to) {
  float a = Angle(from, to);
  // The z part of the cross product: turning from (1, 0) to (0, 1) gives +1, so counter-clockwise
  // is positive.
  float s = Mathf::Sign(from.x * to.y - from.y * to.x);
  return a * s;
}

// Turns the direction and blends the length separately: halfway from (2, 0, 0) to (0, 4, 0) points
// 45 degrees between them with length 3.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float la = a.Magnitude(), lb = b.Magnitude();
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb at right angles to na; together they span the plane of the turn.
  Vector3 rel = (nb - na * dot);
  if (rel.SqrMagnitude() < 1e-12f) {
    // Opposite or equal directions: rotate about any perpendicular axis.
    Vector3 axis = std::fabs(na.x) < 0.9f ? Cross(na, Vector3::right) : Cross(na, Vector3::up);
    rel = axis.Normalized();
    // Equal directions need no turn, only the length changes. Opposite ones keep theta and swing
    // round through the chosen perpendicular.
    if (dot > 0) theta = 0;
  } else {
    rel = rel.Normalized();
  }
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  return dir * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.SqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  // Each axis is damped on its own, so maxSpeed limits the axes separately and not the length of
  // the motion.
  return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
          Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  glm::quat qx = glm::angleAxis(xDeg * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(yDeg * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(zDeg * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y. EulerAngles relies on this same order.
  return FromGlm(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return identity;
  return FromGlm(glm::angleAxis(deg * Mathf::Deg2Rad, ToGlm(n)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 z = forward.Normalized();
  if (z.SqrMagnitude() == 0.0f) return identity;
  Vector3 x = Cross(up, z);
  // With up parallel to forward, or zero, there is no sideways axis to build from, so the shortest
  // turn from the default forward is used.
  if (x.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, z);
  x = x.Normalized();
  Vector3 y = Cross(z, x);
  glm::mat3 m(ToGlm(x), ToGlm(y), ToGlm(z));
  return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized(), b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity;
  float d = engine::Dot(a, b);
  if (d > 1.0f - 1e-6f) return identity;
  // For opposite vectors the cross product and 1 + d both vanish, so a half turn about some
  // perpendicular axis is chosen instead. Up stands in when a lies along right.
  if (d < -1.0f + 1e-6f) {
    Vector3 axis = Cross(Vector3::right, a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = engine::Cross(a, b);
  // Normalizing this yields the half-angle form without trigonometry: right to up gives (0, 0, 1,
  // 1), a quarter turn about z.
  Quaternion q{c.x, c.y, c.z, 1.0f + d};
  return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping one makes the blend take the shorter way.
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as equal, so the result lies between 0 and 180.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, t is 1/3. Slerp clamps a negative t to 0, so a negative
  // limit does not turn at all.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity;
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const {
  glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
  // glm is column-major: m[col][row]. With R = Ry*Rx*Rz, R(1,2) = -sin(x).
  auto at = [&](int row, int col) { return m[col][row]; };
  float sx = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
  float ex, ey, ez;
  // Near 90 degrees of pitch, y and z turn about the same axis and cannot be told apart. The other
  // branch puts the whole turn in y: Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sx) < 0.9999f) {
    ex = std::asin(sx);
    ey = std::atan2(at(0, 2), at(2, 2));
    ez = std::atan2(at(1, 0), at(1, 1));
  } else {
    ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
    ey = std::atan2(-at(2, 0), at(0, 0));
    ez = 0;
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion operator*(Quaternion a, Quaternion b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector3 operator*(Quaternion q, Vector3 v) { return FromGlm(ToGlm(q) * ToGlm(v)); }

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  v = mx;
  float d = mx - mn;
  s = mx > 0 ? d / mx : 0;
  // Greys have no hue, so 0 is reported and the divisions by d are avoided.
  if (d <= 0) {
    h = 0;
    return;
  }
  // Hue is counted in sixths of the circle from the largest channel: red 0, green 2, blue 4.
  // Magenta (1, 0, 1) gives -1 + 6 = 5, then 5/6.
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2.0f;
  else
    h = (c.r - c.g) / d + 4.0f;
  h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  // Hue wraps, so 1 is red again like 0. The whole part picks the sector and the fraction places
  // the colour within it.
  h = Mathf::Repeat(h, 1.0f) * 6.0f;
  int i = static_cast<int>(std::floor(h)) % 6;
  float f = h - std::floor(h);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

void Bounds::Encapsulate(Vector3 p) {
  // Works on corners, then converts back: a box from -1 to 1 on x that takes in x = 3 gets centre
  // 1 and extent 2.
  Vector3 lo = engine::Min(Min(), p), hi = engine::Max(Max(), p);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

// Solves for the point where its dot product with the normal plus distance is zero. From height 5
// straight down onto the ground plane, -5 / -1 gives 5, in multiples of the direction's length.
bool Plane::Raycast(const Ray& ray, float& enter) const {
  float vdot = engine::Dot(ray.direction, normal);
  float ndot = -engine::Dot(ray.origin, normal) - distance;
  if (std::fabs(vdot) < 1e-7f) {
    enter = 0;
    return false;
  }
  enter = ndot / vdot;
  // A plane behind the origin returns false but still leaves the negative value in enter; an
  // origin on the plane also counts as a miss.
  return enter > 0.0f;
}

}  // namespace engine
