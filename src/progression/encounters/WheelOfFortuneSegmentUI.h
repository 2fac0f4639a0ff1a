#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace Quenzo {

// One of the wheel's eight segments: its prize, drawn in its tier's colour with the
// quantity, and the point at its rim that tells whether it is on top.
class WheelOfFortuneSegmentUI : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> _quantityText;
  engine::Ref<engine::GameObject> _background, _flashImage, _bestTierShineAnimated, _vfx;
  engine::Ref<engine::Transform> _highestPoint;

  void Init(const WheelRewardEntry& reward);
  void PlayVFX();
  void Flash();
  engine::Transform* HighestPoint() const { return _highestPoint.Get(); }
  const WheelRewardEntry& RewardData() const { return _rewardData; }

 private:
  engine::Routine FlashRoutine();
  engine::Routine VfxRoutine();
  WheelRewardEntry _rewardData;
};

}  // namespace Quenzo
