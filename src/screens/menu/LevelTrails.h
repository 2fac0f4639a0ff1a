#pragma once
// The overworld page's row of trails, one piece a level under the level icons; a piece's
// strip joins its level to the next, so the last level's has none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class LevelTrail;
class QuestConfig;

class LevelTrails : public engine::Component {
 public:
  // How far apart the pieces stand; the level icons' own spacing.
  float _spacing = 130;
  std::vector<engine::Ref<engine::GameObject>> _levelTrails;

  // Outside a quest, or on its first level, every trail starts empty; in a quest the
  // running quest's trails are shown instead of `quest`'s.
  void Init(const QuestConfig* quest);
  void AnimateLevelTrail(int n);
  void SetTrailFull() {}

  int CurrentLevelNumber() const { return _currentLevelNumber; }
  // The strip of piece `n`, or null.
  LevelTrail* Trail(int n) const;
  int ShownCount() const;

 private:
  void EnsurePieces(int count);
  int _currentLevelNumber = 0;
};

}  // namespace Quenzo
