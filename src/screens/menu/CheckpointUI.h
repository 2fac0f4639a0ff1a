#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quenzo {

// One marker of the checkpoint row: a checkpoint or the quest's boss, reached or not.
class CheckpointUI : public engine::Component {
 public:
  void Awake() override;
  // Shows exactly one of the four looks.
  void Init(bool reached, bool isBoss);
  bool Reached() const { return _reached; }
  bool IsBoss() const { return _isBoss; }
  // The look shown, or null before the first Init.
  const engine::GameObject* ShownContainer() const;

 private:
  engine::Ref<engine::GameObject> _notReachedContainer, _reachedContainer, _notReachedBossContainer,
      _reachedBossContainer;
  bool _reached = false;
  bool _isBoss = false;
};

}  // namespace Quenzo
