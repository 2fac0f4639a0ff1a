/*
 * Works out which markers and lines are lit; a snapshot's checkpoint outranks questComplete.
 */
#include "progression/CheckpointRow.h"

namespace Quenzo {

CheckpointRow CheckpointRow::Make(int totalCheckpoints, bool questComplete, std::optional<int> snapshotCheckpoint) {
  CheckpointRow row;
  const int n = totalCheckpoints < 0 ? 0 : totalCheckpoints;
  const int reached = snapshotCheckpoint ? *snapshotCheckpoint : questComplete ? n : 0;
  for (int i = 0; i < n; ++i) row.markersReached.push_back(i < reached);
  row.bossReached = questComplete && !snapshotCheckpoint;
  for (int i = 0; i < n; ++i) row.linesFilled.push_back(reached >= i + 2);
  return row;
}

}  // namespace Quenzo
