/*
 * Turns the wheel container about its z axis, by a small idle step in each Update or along one
 * eased spin, and finds the winner from the world heights of the segments' rim points. Spin draws
 * a target and starts a routine that owns the angle until it lands, sets the landed flag and runs
 * the callback. That flag keeps the idle turning off until Reset clears it, so the winner can be
 * read from a wheel at rest.
 */
#include "progression/encounters/WheelOfFortuneWheel.h"

#include <cmath>
#include <limits>
#include <utility>

#include "config/ConfigFinder.h"
#include "config/PrefabsConfig.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"
#include "progression/encounters/WheelOfFortuneWorldUI.h"

namespace Quenzo {

namespace {
float Normalised(float degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330, while 725 becomes 5.
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void WheelOfFortuneWheel::Init(std::vector<WheelRewardEntry> rewards, bool initUI) {
  _rewards = std::move(rewards);
  if (initUI)
    if (WheelOfFortuneWorldUI* ui = _worldUI.Get()) ui->Init(_rewards);
}

float WheelOfFortuneWheel::Angle() const {
  const engine::Transform* wheel = _wheelContainer.Get();
  return wheel ? Normalised(wheel->localEulerAngles().z) : 0.0f;
}

void WheelOfFortuneWheel::SetAngle(float degrees) {
  if (engine::Transform* wheel = _wheelContainer.Get())
    wheel->SetLocalRotation(engine::Quaternion::Euler(0, 0, Normalised(degrees)));
}

void WheelOfFortuneWheel::Spin(std::function<void()> onLandedOnPrize) {
  _isSpinning = true;
  const float from = Angle();
  SetAngle(from);
  const int a = engine::Random::Range(0, 8);
  // The target is absolute, not added to the start: a = 3 and b = -5 give 135 + 1800 - 5 = 1930,
  // which SetAngle folds to 130. A jitter of at most 13 degrees stays inside half a 45 degree
  // step, so it can't change the step drawn.
  const int b = engine::Random::Range(-13, 13);
  // Two routines at once would both write the angle and both report a landing.
  StopRoutine(_spin);
  _spin = StartRoutine(SpinRoutine(from, SpinTargetAngle(a, b), std::move(onLandedOnPrize)));
}

engine::Routine WheelOfFortuneWheel::SpinRoutine(float from, float to, std::function<void()> onLanded) {
  const auto* root = ConfigFinder::Instance();
  const PrefabsConfig* prefabs = root ? root->PrefabsConfig() : nullptr;
  const bool curved = prefabs && !prefabs->WheelOfFortuneSpinCurve.keys.empty();
  float t = 0;
  while (t < cTimeTakenToSpin) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    const float share = std::min(t / cTimeTakenToSpin, 1.0f);
    // Without an authored curve the spin eases out: half the time covers 0.75 of the way.
    const float eased = curved ? prefabs->WheelOfFortuneSpinCurve.Evaluate(share) : 1 - (1 - share) * (1 - share);
    SetAngle(from + (to - from) * eased);
  }
  // Lands exactly on the target even if the curve does not end at 1.
  SetAngle(to);
  _isSpinning = false;
  _hasLandedOnPrize = true;
  // Flags and handle are settled before the callback, so a spin started inside it keeps its own
  // handle.
  _spin.Reset();
  if (onLanded) onLanded();
}

void WheelOfFortuneWheel::Reset() {
  StopRoutine(_spin);
  _isSpinning = false;
  _hasLandedOnPrize = false;
}

int WheelOfFortuneWheel::GetWinningSegmentIndex() const {
  const WheelOfFortuneWorldUI* ui = _worldUI.Get();
  if (!ui) return 0;
  int best = 0;
  float highest = -std::numeric_limits<float>::infinity();
  const auto& segments = ui->UISegments();
  for (size_t i = 0; i < segments.size(); ++i) {
    const WheelOfFortuneSegmentUI* segment = segments[i].Get();
    const engine::Transform* point = segment ? segment->HighestPoint() : nullptr;
    // Empty slots are passed over; if no segment has a point, index 0 is returned.
    if (!point) continue;
    // Strictly higher: on a tie the earlier segment keeps the win.
    if (const float y = point->position().y; y > highest) {
      highest = y;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void WheelOfFortuneWheel::Update() {
  if (!_isSpinning && !_hasLandedOnPrize) SetAngle(Angle() + cInactiveSpeed);
  const float angle = Angle();
  // With the last crossing at 0 the ticker flicks at the first angle past 45, and that angle
  // becomes the new reference. The wrap from 350 to 5 also counts, as 5 is below 305. In between,
  // each Update eases the ticker a fifth of the way back upright.
  if (angle < _lastAngleCrossed - 45.0f || angle > _lastAngleCrossed + 45.0f) {
    _lastAngleCrossed = angle;
    if (engine::Transform* ticker = _ticker.Get()) ticker->SetLocalRotation(engine::Quaternion::Euler(0, 0, -60));
  } else if (engine::Transform* ticker = _ticker.Get()) {
    ticker->SetLocalRotation(engine::Quaternion::Slerp(ticker->localRotation(), engine::Quaternion::identity, 0.2f));
  }
}

}  // namespace Quenzo
