#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class CheckpointUI;
class CheckpointUILine;
class QuestConfig;
struct CheckpointRow;

// A quest's checkpoints as a row of markers, the boss's last, joined by lines; reached
// markers lit, a line full once both its ends are reached.
class CheckpointsReachedUI : public engine::Component {
 public:
  static constexpr float cStep = 120;

  void Awake() override;
  // From the player's progress in the quest: its snapshot, else whether it is complete.
  void Init(const QuestConfig& quest);
  void Init(const CheckpointRow& row);
  // The marker of checkpoint `n` (1-based, the boss's not included); null, logged, otherwise.
  CheckpointUI* GetCheckpointUI(int n) const;
  // Checkpoint markers shown, the boss's not counted.
  int Count() const { return _shownCheckpoints; }
  bool IsLit(int n) const;
  // The markers and lines shown, in order (the boss's marker last).
  std::vector<const CheckpointUI*> ShownMarkers() const;
  std::vector<const CheckpointUILine*> ShownLines() const;

 private:
  std::vector<engine::Ref<CheckpointUI>> _checkPoints;
  std::vector<engine::Ref<CheckpointUILine>> _lines;
  int _shownCheckpoints = 0;
};

}  // namespace Quenzo
