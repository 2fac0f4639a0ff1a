/*
 * Hands a list of prizes to the wheel's segments by position, and refuses a list whose length does
 * not match.
 */
#include "progression/encounters/WheelOfFortuneWorldUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"

namespace Quenzo {

void WheelOfFortuneWorldUI::Init(const std::vector<WheelRewardEntry>& rewards) {
  if (rewards.empty()) {
    engine::Log::Error("NULL or empty rewards passed in");
    return;
  }
  // Checked before any segment is touched, so the face never mixes new prizes with old ones.
  if (rewards.size() != _uiSegments.size()) {
    engine::Log::Error(fmt::format("Rewards of count '{0}' passed in, but wheel requires '{1}' rewards", rewards.size(),
                                   _uiSegments.size()));
    return;
  }
  for (size_t i = 0; i < rewards.size(); ++i) InitSegment(static_cast<int>(i), rewards[i]);
}

void WheelOfFortuneWorldUI::InitSegment(int index, const WheelRewardEntry& reward) {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  if (index < 0 || index >= static_cast<int>(_uiSegments.size())) return;
  if (WheelOfFortuneSegmentUI* segment = _uiSegments[static_cast<size_t>(index)].Get()) segment->Init(reward);
}

}  // namespace Quenzo
