/*
 * Declares the component that pairs each prize with the segment at the same index.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"

namespace Quenzo {

class WheelOfFortuneSegmentUI;

// The wheel's face: its segments in wheel order.
class WheelOfFortuneWorldUI : public engine::Component {
 public:
  // Its length fixes how many prizes Init accepts, and its order gives the winning index its
  // meaning.
  std::vector<engine::Ref<WheelOfFortuneSegmentUI>> _uiSegments;

  void Init(const std::vector<WheelRewardEntry>& rewards);
  void InitSegment(int index, const WheelRewardEntry& reward);
  const std::vector<engine::Ref<WheelOfFortuneSegmentUI>>& UISegments() const { return _uiSegments; }
};

}  // namespace Quenzo
