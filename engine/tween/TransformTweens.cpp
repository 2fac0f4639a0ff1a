// The transform tweens: moves, scales, rotations, jumps, punches, shakes and the blendable
// (additive) moves.
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/TransformPose.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// The rotation `f` of the way from `a` to `b` the shortest way; f may leave [0, 1].
Quaternion RotateFraction(Quaternion a, Quaternion b, float f) {
  Quaternion d = Quaternion::Inverse(a) * b;
  // q and -q are the same rotation; the one with w >= 0 turns at most 180 degrees.
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
  float w = Mathf::Clamp(d.w, -1.0f, 1.0f);
  // s is the sine of the half angle and scales the axis, so near 0 there is no axis to recover and
  // a is returned. For a 90 degree turn w and s are both about 0.707, acos gives 45 degrees,
  // doubled to 90, and f = 0.5 turns by 45.
  float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
  if (s < 1e-6f) return a;
  float angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  return a * Quaternion::AngleAxis(angle * f, Vector3{d.x / s, d.y / s, d.z / s});
}

Quaternion GetRotation(Transform& t, bool local) { return local ? t.localRotation() : t.rotation(); }
void SetRotation(Transform& t, bool local, Quaternion q) {
  if (local)
    t.SetLocalRotation(q);
  else
    t.SetRotation(q);
}

template <class V>
Tween TransformValue(Transform& t, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
  auto c = std::make_shared<ValueTween<V>>();
  c->getter = std::move(get);
  c->setter = std::move(set);
  c->given = to;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

// Rotates in one of three ways: between two quaternions, between two sets of Euler angles, or by
// adding steps to whatever the rotation is now. The first two write an absolute result on each
// update and override other rotations; the add modes leave those in place.
struct RotateTween : TweenCore {
  Transform* t = nullptr;
  bool local = false;
  RotateMode mode = RotateMode::Fast;
  Vector3 given;
  // Fast
  Quaternion startQ, endQ;
  bool lookAt = false;
  Vector3 lookPoint, lookUp;
  // FastBeyond360
  Vector3 startEuler, endEuler;
  // add modes
  float applied = 0.0f;

  // Ends are taken from the rotation at the moment this runs, not when the tween was made. The add
  // modes need no ends, as they work from the current rotation.
  void Startup() override {
    switch (mode) {
      case RotateMode::Fast:
        startQ = GetRotation(*t, local);
        if (lookAt) {
          Vector3 dir = lookPoint - WorldPositionOf(*t);
          endQ = dir.SqrMagnitude() > 1e-12f ? Quaternion::LookRotation(dir, lookUp) : startQ;
        } else {
          endQ = relative ? Quaternion::Euler(startQ.EulerAngles() + given) : Quaternion::Euler(given);
        }
        break;
      case RotateMode::FastBeyond360:
        // Kept as Euler angles so whole turns survive: 0 to 720 about one axis spins twice, where
        // a quaternion end would equal the start.
        startEuler = local ? t->localEulerAngles() : t->eulerAngles();
        endEuler = relative ? startEuler + given : given;
        break;
      default:
        break;
    }
  }
  void SwapEnds() override {
    if (mode == RotateMode::Fast) std::swap(startQ, endQ);
    if (mode == RotateMode::FastBeyond360) std::swap(startEuler, endEuler);
  }
  void Apply(float e, int cycle) override {
    // A non-zero cycle shifts progress by whole spans: e = 0.25 with cycle 2 gives f = 2.25, well
    // past the end value.
    float f = e + static_cast<float>(cycle);
    switch (mode) {
      case RotateMode::Fast:
        SetRotation(*t, local, RotateFraction(startQ, endQ, f));
        break;
      case RotateMode::FastBeyond360:
        SetRotation(*t, local, Quaternion::Euler(startEuler + (endEuler - startEuler) * f));
        break;
      case RotateMode::WorldAxisAdd:
      case RotateMode::LocalAxisAdd: {
        // Only the step since the last update is added, so other rotations keep theirs.
        float step = f - applied;
        applied = f;
        // given is read here as an axis times an angle, not as Euler angles: (0, 90, 0) is 90
        // degrees about y, and (90, 90, 0) is about 127 degrees around the diagonal. The
        // tiny-angle check also keeps the division below from dividing by zero.
        float angle = given.Magnitude();
        if (angle < 1e-6f || step == 0.0f) break;
        Quaternion q = Quaternion::AngleAxis(angle * step, given / angle);
        Quaternion cur = GetRotation(*t, local);
        // Multiplying on the left turns about the fixed axes of the rotation's space, on the right
        // about the object's own axes. A negative step, when progress runs backwards, takes back
        // what was added.
        SetRotation(*t, local, mode == RotateMode::WorldAxisAdd ? q * cur : cur * q);
        break;
      }
    }
  }
  float Span() const override {
    switch (mode) {
      case RotateMode::Fast:
        return Quaternion::Angle(startQ, endQ);
      case RotateMode::FastBeyond360:
        return (endEuler - startEuler).Magnitude();
      default:
        return given.Magnitude();
    }
  }
};

Tween MakeRotate(Transform& t, Vector3 euler, float duration, RotateMode mode, bool local) {
  auto c = std::make_shared<RotateTween>();
  c->t = &t;
  c->local = local;
  c->mode = mode;
  c->given = euler;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

struct JumpTween : TweenCore {
  Transform* t = nullptr;
  bool local = false;
  Vector3 start, end, given;
  float power = 0.0f;
  int jumps = 1;

  void Startup() override {
    start = local ? t->localPosition() : WorldPositionOf(*t);
    end = relative ? start + given : given;
  }
  void SwapEnds() override { std::swap(start, end); }
  void Apply(float e, int cycle) override {
    // The straight path follows the eased value unclamped and carries on across cycles, while the
    // hops below use the clamped value and so start afresh each cycle.
    Vector3 p = start + (end - start) * (e + static_cast<float>(cycle));
    // One parabola per jump over the eased progress.
    float k = Mathf::Clamp01(e) * static_cast<float>(jumps);
    // frac is the position within the current hop, and 4 * frac * (1 - frac) peaks at 1 halfway.
    // With 2 jumps, e = 0.25 gives k = 0.5 and full power; e = 0.5 gives k = 1 and touches the
    // straight path again.
    float frac = k - std::floor(k);
    if (k >= static_cast<float>(jumps)) frac = 0.0f;
    p.y += power * 4.0f * frac * (1.0f - frac);
    if (local)
      t->SetLocalPosition(p);
    else
      SetWorldPosition(*t, p);
  }
  float Span() const override { return (end - start).Magnitude(); }
};

Tween MakeJump(Transform& t, Vector3 to, float power, int jumps, float duration, bool local) {
  auto c = std::make_shared<JumpTween>();
  c->t = &t;
  c->local = local;
  c->given = to;
  c->power = power;
  c->jumps = jumps < 1 ? 1 : jumps;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

enum class OffsetKind { LocalPosition, LocalScale, LocalRotation };

// Punches and shakes: a path of offsets from the start value, equally spaced in time,
// starting and ending at 0 offset.
struct OffsetTween : TweenCore {
  Transform* t = nullptr;
  OffsetKind kind = OffsetKind::LocalPosition;
  std::vector<Vector3> points;  // interior points; 0 at both ends is implied
  Vector3 startV;
  Quaternion startQ;

  void Startup() override {
    // Updates are written as this start plus an offset, so the path returns exactly here, and
    // other changes to the same property during the tween are overwritten.
    startV = kind == OffsetKind::LocalScale ? t->localScale() : t->localPosition();
    startQ = t->localRotation();
  }
  Vector3 OffsetAt(float e) const {
    if (points.empty()) return {};
    const int segments = static_cast<int>(points.size()) + 1;
    float x = Mathf::Clamp01(e) * static_cast<float>(segments);
    // At e = 1, x equals the segment count, so the index is held to the last segment, where f
    // becomes 1 and the offset 0. With 2 points there are 3 segments: e = 0.5 gives x = 1.5,
    // halfway between both points.
    int i = std::min(static_cast<int>(x), segments - 1);
    float f = x - static_cast<float>(i);
    Vector3 a = i == 0 ? Vector3{} : points[i - 1];
    Vector3 b = i + 1 >= segments ? Vector3{} : points[i];
    return a + (b - a) * f;
  }
  void Apply(float e, int) override {
    Vector3 o = OffsetAt(e);
    switch (kind) {
      case OffsetKind::LocalPosition:
        t->SetLocalPosition(startV + o);
        break;
      case OffsetKind::LocalScale:
        t->SetLocalScale(startV + o);
        break;
      case OffsetKind::LocalRotation:
        t->SetLocalRotation(startQ * Quaternion::Euler(o));
        break;
    }
  }
};

// vibrato counts swings per unit of duration: 10 over 0.5 gives 5. The floor of 2 keeps very short
// tweens from having an empty path.
int SwingCount(int vibrato, float duration) {
  int n = static_cast<int>(static_cast<float>(vibrato) * duration);
  return n < 2 ? 2 : n;
}

Tween MakePunch(Transform& t, OffsetKind kind, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto c = std::make_shared<OffsetTween>();
  c->t = &t;
  c->kind = kind;
  elasticity = Mathf::Clamp01(elasticity);
  const int n = SwingCount(vibrato, duration);
  for (int i = 0; i < n; ++i) {
    // Even points go the punch's way and odd ones go back, scaled by elasticity, all shrinking
    // evenly. With n = 4 and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125, then the
    // implied 0.
    float decay = static_cast<float>(n - i) / static_cast<float>(n);
    if (i == 0)
      c->points.push_back(punch);
    else if (i % 2 == 1)
      c->points.push_back(punch * (-elasticity * decay));
    else
      c->points.push_back(punch * decay);
  }
  // Points are evenly spaced in progress, so an eased progress would bunch the swings together.
  c->ease = Ease::Linear;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

Tween MakeShake(Transform& t, OffsetKind kind, float duration, Vector3 strength, int vibrato, float randomness,
                bool fadeOut) {
  auto c = std::make_shared<OffsetTween>();
  c->t = &t;
  c->kind = kind;
  const int n = SwingCount(vibrato, duration);
  // The random choices are made here, once, so the path is fixed and repeated cycles replay the
  // same jolts.
  Vector3 dir = Random::onUnitSphere();
  for (int i = 0; i < n; ++i) {
    // Each jolt swings back roughly the way it came, within `randomness` degrees.
    Vector3 axis = Cross(dir, Random::onUnitSphere()).Normalized();
    // If the random vector is nearly parallel to dir, the cross product has no usable direction. A
    // proper axis has squared length 1, so anything under 0.5 is replaced.
    if (axis.SqrMagnitude() < 0.5f) axis = Vector3::up;
    dir = (Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * (-dir)).Normalized();
    // With n = 5 the fade runs 1, 0.8, 0.6, 0.4, 0.2; without it jolts stay at full strength and
    // the last segment alone brings the offset to 0.
    float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
    c->points.push_back(engine::Scale(dir, strength) * fade);
  }
  c->ease = Ease::Linear;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

enum class BlendKind { Position, LocalPosition, LocalScale };

// Adds only the change since its previous update, so several of these can move the same transform
// and their effects sum. It holds no start value, hence the empty Startup.
struct BlendTween : TweenCore {
  Transform* t = nullptr;
  BlendKind kind = BlendKind::Position;
  Vector3 by;
  float applied = 0.0f;

  void Startup() override {}
  void Apply(float e, int cycle) override {
    float f = e + static_cast<float>(cycle);
    Vector3 step = by * (f - applied);
    applied = f;
    switch (kind) {
      case BlendKind::Position:
        MoveWorldPosition(*t, step);
        break;
      case BlendKind::LocalPosition:
        t->SetLocalPosition(t->localPosition() + step);
        break;
      case BlendKind::LocalScale:
        t->SetLocalScale(t->localScale() + step);
        break;
    }
  }
  float Span() const override { return by.Magnitude(); }
};

Tween MakeBlend(Transform& t, BlendKind kind, Vector3 by, float duration) {
  auto c = std::make_shared<BlendTween>();
  c->t = &t;
  c->kind = kind;
  c->by = by;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, duration);
}

}  // namespace

// ---------------------------------------------------------------- moves

Tween Tween::Move(Transform& t, Vector3 to, float d) {
  Transform* p = &t;
  return TransformValue<Vector3>(
      t, [p] { return WorldPositionOf(*p); }, [p](Vector3 v) { SetWorldPosition(*p, v); }, to, d);
}

// Each write reads the current vector and replaces one component, so tweens on x, y and z can run
// on the same transform together.
#define QUENZO_AXIS_MOVE(Name, Get, Set, axis)         \
  Tween Tween::Name(Transform& t, float to, float d) { \
    Transform* p = &t;                                 \
    return TransformValue<float>(                      \
        t, [p] { return p->Get().axis; },              \
        [p](float v) {                                 \
          Vector3 cur = p->Get();                      \
          cur.axis = v;                                \
          p->Set(cur);                                 \
        },                                             \
        to, d);                                        \
  }
QUENZO_AXIS_MOVE(MoveX, position, SetPosition, x)
QUENZO_AXIS_MOVE(MoveY, position, SetPosition, y)
QUENZO_AXIS_MOVE(MoveZ, position, SetPosition, z)
QUENZO_AXIS_MOVE(LocalMoveX, localPosition, SetLocalPosition, x)
QUENZO_AXIS_MOVE(LocalMoveY, localPosition, SetLocalPosition, y)
QUENZO_AXIS_MOVE(LocalMoveZ, localPosition, SetLocalPosition, z)
#undef QUENZO_AXIS_MOVE

Tween Tween::LocalMove(Transform& t, Vector3 to, float d) {
  Transform* p = &t;
  return TransformValue<Vector3>(
      t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, to, d);
}

Tween Tween::Scale(Transform& t, Vector3 to, float d) {
  Transform* p = &t;
  return TransformValue<Vector3>(
      t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, to, d);
}

Tween Tween::Scale(Transform& t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

// ---------------------------------------------------------------- rotations

Tween Tween::Rotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  return MakeRotate(t, euler, d, mode, false);
}

Tween Tween::LocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  return MakeRotate(t, euler, d, mode, true);
}

// Stores the point rather than a rotation, because the direction depends on where the object is
// when Startup runs. local stays false, so this turns the world rotation.
Tween Tween::LookAt(Transform& t, Vector3 worldPoint, float d, Vector3 up) {
  auto c = std::make_shared<RotateTween>();
  c->t = &t;
  c->mode = RotateMode::Fast;
  c->lookAt = true;
  c->lookPoint = worldPoint;
  c->lookUp = up;
  c->target = Ref<Object>(&t);
  c->hasTarget = true;
  return MakeTween(c, d);
}

// Both spaces work on the world rotation; only the order of multiplication in Apply tells them
// apart.
Tween Tween::BlendableRotateBy(Transform& t, Vector3 euler, float d, Space space) {
  return MakeRotate(t, euler, d, space == Space::World ? RotateMode::WorldAxisAdd : RotateMode::LocalAxisAdd, false);
}

// ---------------------------------------------------------------- jumps, punches, shakes

Tween Tween::Jump(Transform& t, Vector3 to, float power, int jumps, float d) {
  return MakeJump(t, to, power, jumps, d, false);
}
Tween Tween::LocalJump(Transform& t, Vector3 to, float power, int jumps, float d) {
  return MakeJump(t, to, power, jumps, d, true);
}

Tween Tween::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return MakePunch(t, OffsetKind::LocalPosition, punch, d, vibrato, elasticity);
}
Tween Tween::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return MakePunch(t, OffsetKind::LocalScale, punch, d, vibrato, elasticity);
}
// Here punch holds Euler angles, applied after the start rotation and so in its local frame.
Tween Tween::PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return MakePunch(t, OffsetKind::LocalRotation, punch, d, vibrato, elasticity);
}

Tween Tween::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, OffsetKind::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, OffsetKind::LocalRotation, d, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, OffsetKind::LocalScale, d, strength, vibrato, randomness, fadeOut);
}

// ---------------------------------------------------------------- blendable

Tween Tween::BlendableMoveBy(Transform& t, Vector3 by, float d) { return MakeBlend(t, BlendKind::Position, by, d); }
Tween Tween::BlendableLocalMoveBy(Transform& t, Vector3 by, float d) {
  return MakeBlend(t, BlendKind::LocalPosition, by, d);
}
// Scale is added, not multiplied: by = (1, 1, 1) takes a scale of 2 to 3.
Tween Tween::BlendableScaleBy(Transform& t, Vector3 by, float d) { return MakeBlend(t, BlendKind::LocalScale, by, d); }

}  // namespace engine
