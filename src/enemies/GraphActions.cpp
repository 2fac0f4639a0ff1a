#include "enemies/GraphActions.h"

#include "enemies/actions/AttackPlayer.h"
#include "enemies/actions/BeginSpecialRoutine.h"
#include "enemies/actions/EndSpecialRoutine.h"
#include "enemies/actions/PlayDeathAnimation.h"
#include "enemies/actions/StrikeOrStepNearer.h"
#include "enemies/actions/WaitForEnemyReady.h"

namespace Quenzo {

namespace {
template <class T>
std::unique_ptr<platform::BehaviourAction> Make() {
  return std::make_unique<T>();
}
}  // namespace

GraphActionRegistry& GraphActions() {
  static GraphActionRegistry actions = [] {
    GraphActionRegistry filled("GraphActions");
    RegisterGraphActions(filled);
    return filled;
  }();
  return actions;
}

void RegisterGraphActions(GraphActionRegistry& actions) {
  actions.Add("WaitForEnemyReady", Make<WaitForEnemyReady>);
  actions.Add("PlayDeathAnimation", Make<PlayDeathAnimation>);
  actions.Add("BeginSpecialRoutine", Make<BeginSpecialRoutine>);
  actions.Add("EndSpecialRoutine", Make<EndSpecialRoutine>);
  actions.Add("StrikeOrStepNearer", Make<StrikeOrStepNearer>);
  actions.Add("AttackPlayer", Make<AttackPlayer>);
}

}  // namespace Quenzo
