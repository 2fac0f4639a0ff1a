#pragma once
#include <optional>
#include <vector>

namespace Quenzo {

// The checkpoint markers of a quest on the overworld: one per checkpoint, then the boss,
// and the lines between them.
struct CheckpointRow {
  std::vector<bool> markersReached;
  bool bossReached = false;
  std::vector<bool> linesFilled;

  // `snapshotCheckpoint`: the checkpoint number of the quest's snapshot, none without one.
  static CheckpointRow Make(int totalCheckpoints, bool questComplete, std::optional<int> snapshotCheckpoint);
};

}  // namespace Quenzo
