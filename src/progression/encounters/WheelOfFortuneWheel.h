#pragma once
// The upright wheel: idles round slowly, spins five turns and a segment step in 9 s along
// the authored curve, and the segment whose rim point stands highest wins.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class WheelOfFortuneWorldUI;

class WheelOfFortuneWheel : public engine::Component {
 public:
  using WheelOfFortuneRewardData = WheelRewardEntry;
  static constexpr float cInactiveSpeed = 0.5f;
  static constexpr float cTimeTakenToSpin = 9.0f;
  static constexpr int cSpinsTotal = 5;
  static constexpr int cTotalItemsOnWheel = 8;

  engine::Ref<engine::Transform> _ticker, _wheelContainer;
  engine::Ref<WheelOfFortuneWorldUI> _worldUI;

  void Init(std::vector<WheelRewardEntry> rewards, bool initUI);
  void Spin(std::function<void()> onLandedOnPrize);
  // The absolute angle a spin turns to for the drawn segment step `a` and jitter `b`.
  static float SpinTargetAngle(int a, int b) { return static_cast<float>(a * 45 + 360 * cSpinsTotal + b); }
  // Spins to that angle at once (tests and benchmarks: the landing without the 9 s).
  void SetAngle(float degrees);
  void Reset();
  int GetWinningSegmentIndex() const;
  void Update() override;

  bool IsSpinning() const { return _isSpinning; }
  bool HasLandedOnPrize() const { return _hasLandedOnPrize; }
  const std::vector<WheelRewardEntry>& Rewards() const { return _rewards; }
  WheelOfFortuneWorldUI* WorldUI() const { return _worldUI.Get(); }
  float Angle() const;

 private:
  engine::Routine SpinRoutine(float from, float to, std::function<void()> onLanded);
  std::vector<WheelRewardEntry> _rewards;
  bool _isSpinning = false;
  bool _hasLandedOnPrize = false;
  float _lastAngleCrossed = 0;
  engine::RoutineHandle _spin;
};

}  // namespace Quenzo
