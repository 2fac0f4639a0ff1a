#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;
enum class Space;
struct TweenCore;

// Which clock a tween runs on.
enum class UpdateType {
  Normal,    // scaled game time, once per frame (the default)
  Unscaled,  // real time, once per frame; runs while the time scale is 0
  Fixed,     // once per physics step, by the physics step
};

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays back to the start
  Incremental,  // each loop continues from where the last ended
};

enum class RotateMode {
  Fast,           // shortest way to the end rotation
  FastBeyond360,  // each Euler angle moves by its full numeric difference (360 is a full turn)
  WorldAxisAdd,   // the value is added to the rotation about the world axes
  LocalAxisAdd,   // the value is added to the rotation about the object's own axes
};

// A handle to a running tween. Make one with a factory below; tune it with the chainable
// setters in the frame it is created (it starts advancing on the next tick of its clock),
// e.g. Tween::Move(t, to, 0.5f).SetEase(Ease::OutQuad).SetDelay(0.1f).SetId("x").OnComplete(fn).
//
// A tween on a target (a transform, or SetTarget) holds it by reference and ends quietly,
// with no callbacks, once the target is destroyed. Handles are cheap to copy; every call on
// the handle of a finished or killed tween does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

  // ---------------------------------------------------------------- value tweens
  // From `from` to `to`, calling `onUpdate` with the value on every step.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
  static Tween Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate);
  // From the getter's value when the tween starts (after its delay) to `to`.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

  // ---------------------------------------------------------------- transform tweens
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  static Tween MoveZ(Transform& t, float to, float duration);
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  static Tween LocalMoveZ(Transform& t, float to, float duration);
  // Local scale.
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration);
  // To Euler angles in degrees; with an add mode the angles are an amount to add.
  static Tween Rotate(Transform& t, Vector3 eulerDeg, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& t, Vector3 eulerDeg, float duration, RotateMode mode = RotateMode::Fast);
  // Turns the shortest way until the forward axis points at `worldPoint`.
  static Tween LookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up = Vector3::up);
  // Arcs to `to`, rising `jumpPower` above the straight line `jumps` times.
  static Tween Jump(Transform& t, Vector3 to, float jumpPower, int jumps, float duration);
  static Tween LocalJump(Transform& t, Vector3 to, float jumpPower, int jumps, float duration);
  // Kicks away by `punch` and springs back to the start: `vibrato` swings per second,
  // `elasticity` (0..1) how far each swing goes past the start.
  static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchRotation(Transform& t, Vector3 punchDeg, float duration, int vibrato = 10, float elasticity = 1.0f);
  // Random jolts up to `strength` per axis, `vibrato` per second, each within `randomness`
  // degrees of the opposite of the last; they die down over the tween when `fadeOut`.
  static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
  static Tween ShakeRotation(Transform& t, float duration, Vector3 strengthDeg, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true);
  // Relative moves that add to whatever else moves the same transform at the same time.
  static Tween BlendableMoveBy(Transform& t, Vector3 by, float duration);
  static Tween BlendableLocalMoveBy(Transform& t, Vector3 by, float duration);
  // Adds `eulerDeg` to the rotation, about the world axes or the object's own.
  static Tween BlendableRotateBy(Transform& t, Vector3 eulerDeg, float duration, Space space);
  static Tween BlendableScaleBy(Transform& t, Vector3 by, float duration);

  // ---------------------------------------------------------------- settings (chainable)
  // Back reads the parameter as its overshoot, Elastic as its amplitude (with the period).
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  Tween& SetEase(Ease ease, float amplitude, float period);
  // Seconds on the tween's own clock before it starts; the start values are read then.
  Tween& SetDelay(float seconds);
  Tween& SetId(std::string id);
  // Ties a value tween to an object: it ends quietly when that object is destroyed and is
  // found by KillTweensOf/CompleteTweensOf.
  Tween& SetTarget(Object* target);
  // Fixed with `ignoreTimeScale` steps by the unscaled length of each physics step.
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  // true: unscaled time; false: scaled time.
  Tween& SetUpdate(bool unscaled);
  // -1 loops for ever. A finite count includes the first play.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given is read as a speed (units, or degrees, per second).
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end value back to the value the target has now.
  Tween& From();
  Tween& OnStart(Callback fn);
  Tween& OnUpdate(Callback fn);
  Tween& OnComplete(Callback fn);
  // After completion or a kill, but not when the target's destruction ends the tween.
  Tween& OnKill(Callback fn);

  // ---------------------------------------------------------------- control
  // Stops at once where it is; with `complete`, jumps to the end first (OnComplete runs).
  void Kill(bool complete = false);
  // Jumps to the end value and ends (OnComplete runs). An endless tween ends its current loop.
  void Complete();
  void Pause();
  void Play();

  // Neither finished nor killed.
  bool IsActive() const;
  // Active and not paused (a tween in its delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds into the current loop, delay excluded.
  float Elapsed() const;
  float Duration() const;
  const std::string& id() const;
  explicit operator bool() const { return IsActive(); }

  // Inside a routine: `co_await tween.WaitForCompletion();` (or `co_await tween;`). Ends
  // when the tween completes or is killed, so a routine never hangs on a lost tween.
  // Await a named tween only: GCC 12 destroys a temporary of a co_await expression twice,
  // which releases the tween's core (and what it holds) once too often.
  WaitUntil WaitForCompletion() const;
  WaitUntil operator co_await() const& { return WaitForCompletion(); }
  WaitUntil operator co_await() && = delete;

  // ---------------------------------------------------------------- all tweens of the world
  // Every tween with the id; returns how many.
  static int KillById(std::string_view id, bool complete = false);
  static int CompleteById(std::string_view id);
  static bool IsPlayingById(std::string_view id);
  // Every tween whose target is `target` (a transform for the transform tweens).
  static int KillTweensOf(const Object* target, bool complete = false);
  static int CompleteTweensOf(const Object* target);
  static int KillAll(bool complete = false);
  static int ActiveCount();

  TweenCore* core() const { return _core.get(); }

 private:
  std::shared_ptr<TweenCore> _core;
};

}  // namespace engine
