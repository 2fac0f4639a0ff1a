#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/tutorials/Tutorials.h"

namespace Quenzo {

class BattleBar;

// Shows the held-ability lesson the battle bar's ability buttons; on the bar's screen.
class BattleBarTutorialLink : public engine::Component, public BattleBarTutorialTarget {
 public:
  engine::Ref<BattleBar> _battleBar;

  ~BattleBarTutorialLink() override;
  void Awake() override;
  void OnDestroy() override;
  std::vector<AbilityButton> AbilityButtons() const override;
  void SetBattleBarToDefaultScrollPosition() override;
};

}  // namespace Quenzo
