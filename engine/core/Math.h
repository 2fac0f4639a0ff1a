#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = std::fmod(target - current, 360.0f);
  if (d < 0) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// Rounds half to even (banker's rounding); the game's numbers rely on it.
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline int ClosestPowerOfTwo(int v) {
  if (v <= 1) return 1;
  int lo = 1;
  while (lo * 2 <= v) lo *= 2;
  int hi = lo * 2;
  return (v - lo) < (hi - v) ? lo : hi;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const;
  static const Vector2 zero, one, up, down, left, right;
};
inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
inline Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
inline Vector2 Vector2::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
}

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const;
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  static const Vector3 zero, one, up, down, left, right, forward, back;
};
inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
inline bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
inline Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
inline Vector3 Vector3::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// Mirror of a direction about a plane with the given (unit) normal.
inline Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - 2.0f * Dot(dir, normal) * normal; }
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
// Unsigned angle in degrees, [0, 180].
float Angle(Vector3 from, Vector3 to);
// Angle in degrees from `from` to `to`, signed by the rotation about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
float Angle(Vector2 from, Vector2 to);
float SignedAngle(Vector2 from, Vector2 to);
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Mathf::Infinity);

struct Vector2Int {
  int x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  friend bool operator==(Vector2Int a, Vector2Int b) = default;
  friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
};

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  friend bool operator==(Vector3Int a, Vector3Int b) = default;
  friend Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  Vector3 ToVector3() const { return {float(x), float(y), float(z)}; }
};

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static const Quaternion identity;
  // Euler angles in degrees, applied about Z, then X, then Y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  Quaternion Normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
};
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
inline bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static const Color white, black, red, green, blue, yellow, clear, gray;
  friend bool operator==(Color, Color) = default;
  static Color Lerp(Color a, Color b, float t);
  static void RGBToHSV(Color c, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v);
};
inline Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// Axis-aligned box by centre and half extents.
struct Bounds {
  Vector3 center, extents;
  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& b) { Encapsulate(b.Min()), Encapsulate(b.Max()); }
  Vector3 ClosestPoint(Vector3 p) const { return engine::Max(Min(), engine::Min(Max(), p)); }
};

// Integer box: min included, max excluded.
struct BoundsInt {
  Vector3Int position, size;
  Vector3Int Min() const { return position; }
  Vector3Int Max() const { return position + size; }
  bool Contains(Vector3Int p) const {
    return p.x >= position.x && p.y >= position.y && p.z >= position.z && p.x < position.x + size.x &&
           p.y < position.y + size.y && p.z < position.z + size.z;
  }
};

struct Ray {
  Vector3 origin, direction;
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;
  Plane() = default;
  Plane(Vector3 n, Vector3 point) : normal(n.Normalized()), distance(-engine::Dot(normal, point)) {}
  Plane(Vector3 n, float d) : normal(n.Normalized()), distance(d) {}
  float GetDistanceToPoint(Vector3 p) const { return engine::Dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
  Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
  // True when the ray meets the plane in front of its origin; `enter` is the distance.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  size_t operator()(engine::Vector2Int v) const noexcept {
    return std::hash<int64_t>()((int64_t(v.x) << 32) ^ uint32_t(v.y));
  }
};
template <>
struct std::hash<engine::Vector3Int> {
  size_t operator()(engine::Vector3Int v) const noexcept {
    return std::hash<int64_t>()((int64_t(v.x) << 42) ^ (int64_t(v.y) << 21) ^ uint32_t(v.z));
  }
};
