/*
 * Maps the action names used in behaviour graphs to functions that create the matching action
 * objects. The table is built the first time GraphActions is called: RegisterGraphActions fills a
 * local registry, which then becomes the one shared by all callers. A graph looks up a name, calls
 * the stored function and receives a fresh action of its own.
 */
#include "enemies/GraphActions.h"

#include "enemies/actions/AttackGroundSlam.h"
#include "enemies/actions/AttackPlayer.h"
#include "enemies/actions/BatMovement.h"
#include "enemies/actions/BatPhantomBrickAttack.h"
#include "enemies/actions/BeginSpecialRoutine.h"
#include "enemies/actions/DestroyAllDamageables.h"
#include "enemies/actions/EnableRagdoll.h"
#include "enemies/actions/EndSpecialRoutine.h"
#include "enemies/actions/FacePlayer.h"
#include "enemies/actions/FaceTowardsAimLine.h"
#include "enemies/actions/FaceTowardsBattle.h"
#include "enemies/actions/FadeAwayBody.h"
#include "enemies/actions/FriendAttack.h"
#include "enemies/actions/FriendFindPointOnLine.h"
#include "enemies/actions/GhostMovement.h"
#include "enemies/actions/HealAllSpell.h"
#include "enemies/actions/HideHealthBar.h"
#include "enemies/actions/HideSelf.h"
#include "enemies/actions/IdleForDuration.h"
#include "enemies/actions/IdleLookAround.h"
#include "enemies/actions/IdleTurnAround.h"
#include "enemies/actions/IsReworkAB.h"
#include "enemies/actions/IsShieldAlive.h"
#include "enemies/actions/IsSummonedEnemy.h"
#include "enemies/actions/JumpDownToRandomNode.h"
#include "enemies/actions/JumpUpToRandomBrick.h"
#include "enemies/actions/LeftRightHoverMovement.h"
#include "enemies/actions/MoveToCover.h"
#include "enemies/actions/MoveToPositionNearPlayer.h"
#include "enemies/actions/MoveToRandomNode.h"
#include "enemies/actions/MoveToStartPosition.h"
#include "enemies/actions/PlayBattleCry.h"
#include "enemies/actions/PlayDeathAnimation.h"
#include "enemies/actions/PlayLookAround.h"
#include "enemies/actions/PutToSleep.h"
#include "enemies/actions/ShieldInDirection.h"
#include "enemies/actions/ShieldTowardsAimLine.h"
#include "enemies/actions/ShieldTowardsMarkedDirection.h"
#include "enemies/actions/ShieldTowardsPlayer.h"
#include "enemies/actions/ShowHealthBar.h"
#include "enemies/actions/ShowSelf.h"
#include "enemies/actions/ShowSpeachBubble.h"
#include "enemies/actions/SleepForDuration.h"
#include "enemies/actions/SpellSpawnBricks.h"
#include "enemies/actions/SpellSpawnBricksInFormation.h"
#include "enemies/actions/SpellSpawnEnemies.h"
#include "enemies/actions/StrikeOrStepNearer.h"
#include "enemies/actions/TakeCover.h"
#include "enemies/actions/TileMovement.h"
#include "enemies/actions/WaitForEnemyReady.h"
#include "enemies/actions/WaitForGameTurnEnd.h"
#include "enemies/actions/WakeUpFromSleep.h"

namespace Quenzo {

namespace {
// Gives every action class a plain function of the signature the registry stores. The class must
// derive from BehaviourAction and be constructible without arguments; its settings arrive
// afterwards through BindInputs.
template <class T>
std::unique_ptr<platform::BehaviourAction> Make() {
  // A new object for each call, owned by the caller, so routine handles and other per-action state
  // are not shared between graphs.
  return std::make_unique<T>();
}
}  // namespace

GraphActionRegistry& GraphActions() {
  // A function-local static is initialised once, on the first call, so the table does not depend
  // on the order in which other globals are set up.
  static GraphActionRegistry actions = [] {
    GraphActionRegistry filled("GraphActions");
    // Fills the local registry that is passed in. Calling GraphActions() from the filling code
    // would re-enter this static's initialisation, which C++ leaves undefined.
    RegisterGraphActions(filled);
    return filled;
  }();
  return actions;
}

// Each key is the class name written out as a string. The compiler does not tie the two together,
// so renaming a class leaves its key as it was, while changing a key breaks the graphs that use
// it. A new action needs its include above and a line here.
void RegisterGraphActions(GraphActionRegistry& actions) {
  actions.Add("WaitForEnemyReady", Make<WaitForEnemyReady>);
  actions.Add("PlayDeathAnimation", Make<PlayDeathAnimation>);
  // Raises its event within OnEnter, so it marks the enemy and takes no time of its own.
  actions.Add("BeginSpecialRoutine", Make<BeginSpecialRoutine>);
  actions.Add("EndSpecialRoutine", Make<EndSpecialRoutine>);
  actions.Add("StrikeOrStepNearer", Make<StrikeOrStepNearer>);
  // Raises its event even when no attack could be made, so a graph is not held up by a dead enemy
  // or an absent character.
  actions.Add("AttackPlayer", Make<AttackPlayer>);
  actions.Add("GhostMovement", Make<GhostMovement>);
  actions.Add("BatMovement", Make<BatMovement>);
  actions.Add("LeftRightHoverMovement", Make<LeftRightHoverMovement>);
  actions.Add("MoveToStartPosition", Make<MoveToStartPosition>);
  actions.Add("FacePlayer", Make<FacePlayer>);
  actions.Add("IdleTurnAround", Make<IdleTurnAround>);
  actions.Add("PlayBattleCry", Make<PlayBattleCry>);
  actions.Add("WaitForGameTurnEnd", Make<WaitForGameTurnEnd>);
  actions.Add("PutToSleep", Make<PutToSleep>);
  actions.Add("SleepForDuration", Make<SleepForDuration>);
  actions.Add("WakeUpFromSleep", Make<WakeUpFromSleep>);
  actions.Add("IdleForDuration", Make<IdleForDuration>);
  actions.Add("IdleLookAround", Make<IdleLookAround>);
  actions.Add("PlayLookAround", Make<PlayLookAround>);
  actions.Add("FaceTowardsAimLine", Make<FaceTowardsAimLine>);
  actions.Add("FaceTowardsBattle", Make<FaceTowardsBattle>);
  actions.Add("ShowSelf", Make<ShowSelf>);
  actions.Add("HideSelf", Make<HideSelf>);
  actions.Add("ShowHealthBar", Make<ShowHealthBar>);
  actions.Add("HideHealthBar", Make<HideHealthBar>);
  actions.Add("ShowSpeachBubble", Make<ShowSpeachBubble>);
  actions.Add("EnableRagdoll", Make<EnableRagdoll>);
  actions.Add("FadeAwayBody", Make<FadeAwayBody>);
  // Raises its event at once and destroys a frame later, so the event does not mean that the
  // destruction is over.
  actions.Add("DestroyAllDamageables", Make<DestroyAllDamageables>);
  actions.Add("IsReworkAB", Make<IsReworkAB>);
  actions.Add("IsShieldAlive", Make<IsShieldAlive>);
  actions.Add("IsSummonedEnemy", Make<IsSummonedEnemy>);
  actions.Add("TileMovement", Make<TileMovement>);
  actions.Add("ShieldTowardsAimLine", Make<ShieldTowardsAimLine>);
  actions.Add("MoveToCover", Make<MoveToCover>);
  actions.Add("MoveToRandomNode", Make<MoveToRandomNode>);
  actions.Add("JumpUpToRandomBrick", Make<JumpUpToRandomBrick>);
  actions.Add("JumpDownToRandomNode", Make<JumpDownToRandomNode>);
  actions.Add("TakeCover", Make<TakeCover>);
  actions.Add("MoveToPositionNearPlayer", Make<MoveToPositionNearPlayer>);
  actions.Add("SpellSpawnBricks", Make<SpellSpawnBricks>);
  actions.Add("SpellSpawnBricksInFormation", Make<SpellSpawnBricksInFormation>);
  actions.Add("SpellSpawnEnemies", Make<SpellSpawnEnemies>);
  // Shares its inputs and its ending with the other summoning spells through SummonSpell.
  actions.Add("AttackGroundSlam", Make<AttackGroundSlam>);
  // Derives from EnemyGraphAction directly, and so binds its own effect, brick and event.
  actions.Add("BatPhantomBrickAttack", Make<BatPhantomBrickAttack>);
  actions.Add("HealAllSpell", Make<HealAllSpell>);
  actions.Add("ShieldInDirection", Make<ShieldInDirection>);
  actions.Add("ShieldTowardsMarkedDirection", Make<ShieldTowardsMarkedDirection>);
  actions.Add("ShieldTowardsPlayer", Make<ShieldTowardsPlayer>);
  actions.Add("FriendAttack", Make<FriendAttack>);
  actions.Add("FriendFindPointOnLine", Make<FriendFindPointOnLine>);
}

}  // namespace Quenzo
