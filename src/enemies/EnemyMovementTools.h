#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/sections/LevelSectionBounds.h"

namespace engine {
class AnimationState;
}

namespace platform {
class GridNode;
class Path;
class PathFollower;
class PathRequester;
}  // namespace platform

namespace Quenzo {

class EnemyAnimated;
class LevelSection;

// What a path request hands back: exactly one value, a path or none, then it is done.
struct PathResult {
  bool delivered = false;
  std::shared_ptr<platform::Path> path;
  void Deliver(std::shared_ptr<platform::Path> p) {
    delivered = true;
    path = std::move(p);
  }
};
using PathSink = std::shared_ptr<PathResult>;

// A jump's answer: true once landed, false when there was nowhere to jump.
struct JumpResult {
  bool delivered = false;
  bool landed = false;
};
using JumpSink = std::shared_ptr<JumpResult>;

// An enemy's way over its section's grid: its two agents (the path searches and the
// follower that walks them), their speeds, path requests that hand back one answer, path
// re-checks after the board changed, jumps, the movement clip, and the searches that choose
// where to go.
class EnemyMovementTools : public engine::Component {
 public:
  enum class MovementType { Walking = 0, Running = 1 };
  using Area = LevelSectionBounds::BoundsArea;
  // A walk that has not ended after this long is given up (a blocked follower would hold the
  // enemy's turn for ever).
  static constexpr float cMaxFollowSeconds = 12.0f;

  // Every time the enemy is initialised; binds the agents the first time only.
  void Init(EnemyAnimated& enemy);
  bool Initialized() const { return _initialized; }
  bool IsJumping() const { return _isJumping; }
  bool IsBeingCarried() const { return _isBeingCarried; }
  MovementType ActiveMovementType() const { return _activeMovementType; }
  platform::PathFollower* AI() const { return _ai.Get(); }
  platform::PathRequester* Seeker() const { return _seeker.Get(); }

  bool GridGraphReady() const;
  void SetAISpeeds();
  void ToggleRunOrWalkSpeed(MovementType movementType);
  void CanMove(bool canMove);
  void SetCarriedState(bool carried);
  bool HasPathToFollow() const;
  // The follower's speed for the mode (a stunned hostile enemy's running speed is 0).
  float SpeedFor(MovementType movementType) const;

  // ---- paths
  engine::Routine GetPathToWorldPosition(PathSink sink, engine::Vector3 worldPosition);
  static std::shared_ptr<platform::Path> GetPathFromRequestResult(const PathSink& result);
  void CheckIfEnemyPathStillValid();
  engine::Routine FollowPath(std::shared_ptr<platform::Path> path);

  // ---- jumps and clips
  virtual void JumpToPosition(engine::Vector3 target);
  engine::AnimationState* PlayClip(std::string_view clip);
  engine::AnimationState* PlayMovementAnimationClip();

  // ---- node searches
  std::vector<platform::GridNode*> GetWalkableGraphNodesAtEnemyHeightWithinArea(
      Area areaMode, bool removeNodeIfDestinationOfOtherEnemy) const;
  std::vector<platform::GridNode*> GetWalkableGraphNodesAtGroundWithinArea(Area areaMode,
                                                                           bool checkIfOccupiedByEnemy) const;
  std::vector<platform::GridNode*> GetAnyWalkableGraphNodesWithinArea(Area areaMode, bool checkIfOccupiedByEnemy) const;
  platform::GridNode* FindNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind, Area areaMode) const;
  engine::Routine AttemptPathToRandomNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind, Area areaMode,
                                                                 PathSink sink);
  engine::Routine GetPathToRandomNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind, Area areaMode,
                                                             PathSink sink, int maxAttempts);
  engine::Routine GetPathToRandomWalkableNodeAtCurrentHeightWithinArea(PathSink sink, int maxAttempts, Area areaMode);
  engine::Routine AttemptToJumpUpToRandomBrickWithinRadius(int radius, JumpSink sink);
  engine::Routine AttemptToJumpDownToNodeWithinRadius(int radius, JumpSink sink);

  // The column's height of stacked alive bricks at a node of the section.
  int ColumnHeight(const platform::GridNode& node) const;
  // A candidate's cell in front of it (one row nearer the player, on its column's top)
  // lies inside an alive brick's box.
  bool IsBehindCover(const platform::GridNode& node) const;

 private:
  void OnPathComplete(platform::Path& path);
  engine::Routine SetupGraphsForEnemy();
  void SetupGraphForFriend();
  engine::Routine CheckIfPathIsStillValidRoutine();
  // Queues a path from the follower to `to` under the enemy's width rule.
  std::shared_ptr<platform::Path> StartPathTo(engine::Vector3 to);
  LevelSection* Section() const;
  std::vector<platform::GridNode*> NodesWithinArea(Area areaMode) const;
  engine::Vector3 LocalPosition() const;

  engine::Ref<platform::PathRequester> _seeker;
  engine::Ref<platform::PathFollower> _ai;
  MovementType _activeMovementType = MovementType::Running;
  bool _isBeingCarried = false;
  bool _isJumping = false;
  bool _initialized = false;
  bool _listening = false;
  engine::Ref<EnemyAnimated> _enemy;
  engine::RoutineHandle _checkRoutine;
};

}  // namespace Quenzo
