/*
 * Moves an enemy over its section's grid by driving two agents, a path requester that searches and
 * a follower that walks. Init binds the agents and, for a hostile enemy, a routine then waits for
 * the section's graph before the component counts as initialized. Node searches narrow the graph's
 * nodes down to candidates, StartPathTo queues a search, and the coroutines poll it frame by frame
 * and put the outcome in a shared sink the caller reads. FollowPath then walks a delivered path.
 * Jumps bypass the follower: they stop it, tween the transform and hold the enemy's
 * special-routine flag until landing.
 */
#include "enemies/EnemyMovementTools.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "combat/DamageableStates.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/GeneralUtils.h"
#include "foundation/ListExtensions.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/PathRequester.h"

namespace Quenzo {

namespace {

// The limit is on the squared distance, so 1e-10 means points closer than 0.00001 units count as
// equal.
bool SamePosition(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

// Rounds towards minus infinity, which a plain cast does not: -0.5 becomes -1 here, while the cast
// alone would give 0.
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace

// ---------------------------------------------------------------- set-up

void EnemyMovementTools::Init(EnemyAnimated& enemy) {
  _enemy = &enemy;
  // Both conditions matter: a hostile enemy stays uninitialized while its graph routine waits, and
  // the existing follower then keeps a second Init from starting that routine again.
  if (!_initialized && !_ai) {
    _seeker = GetComponent<platform::PathRequester>();
    if (!_seeker) _seeker = gameObject().AddComponent<platform::PathRequester>();
    _ai = GetComponent<platform::PathFollower>();
    if (!_ai) _ai = gameObject().AddComponent<platform::PathFollower>();
    // The game asks for every path itself.
    _ai->SetAutoRepath(false);
    _ai->SetConstrainInsideGraph(false);
    // A sleeping enemy starts with its follower stopped; CanMove(true), FollowPath or a landed
    // jump releases it.
    _ai->SetIsStopped(enemy._isSleeping);
    if (enemy.IsFriend()) {
      SetupGraphForFriend();
      _initialized = true;
    } else {
      // Runs across frames, so Init returns before a hostile enemy is initialized. Callers have to
      // check Initialized() rather than rely on Init having returned.
      StartRoutine(SetupGraphsForEnemy());
    }
    SetAISpeeds();
  }
  // Init runs again on later initialisations, and without this flag each run would add another
  // subscription and log a path error several times.
  if (!_listening) {
    _listening = true;
    // The callback holds a Ref instead of a bare pointer, so it can find out that the component is
    // gone before calling into it.
    engine::Ref<EnemyMovementTools> self(this);
    Track(_seeker->PathCompleted.Subscribe([self](platform::Path& path) {
      if (auto* tools = self.Get()) tools->OnPathComplete(path);
    }));
  }
}

// Waits in three stages: for the enemy, for the section's graph object, and for that graph to be
// initiated. _enemy is tested again after the waits because the enemy can disappear while the
// routine is suspended.
engine::Routine EnemyMovementTools::SetupGraphsForEnemy() {
  while (_enemy && !_enemy->Initialized()) co_await engine::NextFrame();
  LevelSection* section = Section();
  while (_enemy && section && section->HasPathfinding() &&
         !(section->Pathfinding() && section->Pathfinding()->Graph())) {
    co_await engine::NextFrame();
    // The section is read again after each frame, so the loop follows the enemy's current section
    // instead of a pointer taken before the wait.
    section = Section();
  }
  if (!_enemy) co_return;
  if (!section || !section->HasPathfinding()) {
    // It was placed at its start cell when it joined the board; it stands, it does not walk.
    engine::Log::Warning("[EnemyMovementTools] '" + _enemy->name() +
                         "' has no pathfinding graph on its section; it stays at its start cell");
    // Leaves _initialized false, so an enemy without a graph keeps reporting that it is not
    // initialized.
    co_return;
  }
  // The graph's index becomes one bit of the mask, which limits searches to this section's graph:
  // index 2 gives 1 << 2 = 4.
  _seeker->SetGraphs(platform::GraphMask(1) << section->Pathfinding()->Graph()->Index());
  _seeker->SetTraversableTags(1);
  while (_enemy && !GridGraphReady()) co_await engine::NextFrame();
  if (!_enemy) co_return;
  _initialized = true;
  engine::Log::Info("[EnemyMovementTools] Enemy Initialized");
}

// A friend may search on any graph, so there is no section graph to wait for and Init can mark it
// initialized at once.
void EnemyMovementTools::SetupGraphForFriend() {
  _seeker->SetTraversableTags(1);
  _seeker->SetGraphs(platform::cAllGraphs);
}

// A graph object can exist before it is initiated; this asks for the later state, and answers
// false without an enemy or section.
bool EnemyMovementTools::GridGraphReady() const {
  const LevelSection* section = Section();
  return section && section->Pathfinding() && section->Pathfinding()->Initiated();
}

LevelSection* EnemyMovementTools::Section() const {
  EnemyAnimated* enemy = _enemy.Get();
  return enemy ? enemy->Section() : nullptr;
}

// A friend gets its configured speed unchanged. For a hostile enemy the state factor scales the
// speed and a stun zeroes it, walking as well as running: a walk speed of 2 with factor 0.5 gives
// 1, and 0 while stunned. Without a config the speed is 0.
float EnemyMovementTools::SpeedFor(MovementType movementType) const {
  const EnemyAnimated* enemy = _enemy.Get();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  if (!config) return 0;
  if (enemy->IsFriend())
    return movementType == MovementType::Running ? config->RunSpeedFriend : config->WalkSpeedFriend;
  const auto* states = enemy->DamagebleStates();
  const float factor = states ? states->DSProperties().MovementSpeedFactor : 1.0f;
  const float global = enemy->IsStunned() ? 0.0f : 1.0f;
  return global * (movementType == MovementType::Running ? config->RunSpeed : config->WalkSpeed) * factor;
}

// Copies the speeds into the follower, which does not read them from here by itself. After a
// change of stun, movement factor or mode this has to run again before the follower notices.
void EnemyMovementTools::SetAISpeeds() {
  platform::PathFollower* ai = _ai.Get();
  const EnemyAnimated* enemy = _enemy.Get();
  if (!ai || !enemy) return;
  const EnemyConfig* config = enemy->Config();
  const auto* states = enemy->DamagebleStates();
  const float factor = states ? states->DSProperties().MovementSpeedFactor : 1.0f;
  // The turning speed is scaled by the state factor for friends too, unlike their walking speed,
  // and a stun does not zero it.
  ai->SetRotationSpeed((config ? config->TurningSpeed : 100.0f) * factor);
  switch (_activeMovementType) {
    case MovementType::Walking:
    case MovementType::Running:
      ai->SetMaxSpeed(SpeedFor(_activeMovementType));
      break;
    default:
      engine::Log::Error("Nothing set up for movement type '" + std::to_string(static_cast<int>(_activeMovementType)) +
                         "'");
  }
}

void EnemyMovementTools::ToggleRunOrWalkSpeed(MovementType movementType) {
  _activeMovementType = movementType;
  SetAISpeeds();
}

void EnemyMovementTools::CanMove(bool canMove) {
  if (auto* ai = _ai.Get()) ai->SetIsStopped(!canMove);
}

// While carried, the enemy neither searches paths nor collides. The follower's stopped flag is
// left alone; CanMove handles that separately.
void EnemyMovementTools::SetCarriedState(bool carried) {
  _isBeingCarried = carried;
  if (auto* seeker = _seeker.Get()) seeker->SetEnabled(!carried);
  if (EnemyAnimated* enemy = _enemy.Get())
    if (auto* collider = enemy->Collider()) collider->SetEnabled(!carried);
}

// A search still in progress counts as having a path, so a caller does not take the wait for an
// answer as the end of the walk.
bool EnemyMovementTools::HasPathToFollow() const {
  const platform::PathFollower* ai = _ai.Get();
  if (!ai) return false;
  if (ai->WaitingForPath()) return ai->CanMove();
  return !ai->ReachedEndOfPath() && ai->HasPath() && ai->CanMove();
}

// ---------------------------------------------------------------- paths

void EnemyMovementTools::OnPathComplete(platform::Path& path) {
  if (path.Error()) engine::Log::Warning("Ouch, the path returned an error\nError: " + path.ErrorLog());
}

// Returns at once with a path that is still being computed. Callers must wait for IsDone() before
// reading its nodes or error.
std::shared_ptr<platform::Path> EnemyMovementTools::StartPathTo(engine::Vector3 to) {
  // Every shipped kind fits one cell: the one-node-wide rule.
  auto path = platform::Path::Construct(_ai ? _ai->Position() : transform().position(), to);
  path->SetTraversal(platform::TraversalRule::Square(1));
  _seeker->StartPath(path);
  return path;
}

// Delivers to the sink once, with the path or with null, so a waiting caller gets an answer on
// failure too. The position is taken by value because the coroutine outlives the call that started
// it.
engine::Routine EnemyMovementTools::GetPathToWorldPosition(PathSink sink, engine::Vector3 worldPosition) {
  auto path = StartPathTo(worldPosition);
  while (!path->IsDone()) co_await engine::NextFrame();
  // A last node is enough to count as found; it is not compared with the requested position, so
  // the caller must check the end itself if it matters.
  if (!path->Nodes().empty() && path->Nodes().back()) {
    engine::Log::Info("[GetPathToWorldPosition] Found path to player");
    sink->Deliver(path);
    co_return;
  }
  if (path->Error())
    engine::Log::Info("[EnemyMovementTools] Path not traversable under conditions: " + path->ErrorLog());
  else
    engine::Log::Info("[GetPathToWorldPosition] Failed to find path to player");
  sink->Deliver(nullptr);
}

// A missing sink, a request not yet answered and a request that failed all return null; the log
// line is what tells them apart. To know whether to keep waiting, read the sink's delivered flag.
std::shared_ptr<platform::Path> EnemyMovementTools::GetPathFromRequestResult(const PathSink& result) {
  if (!result) {
    engine::Log::Info("[EnemyMovementTools] o is null");
    return nullptr;
  }
  if (!result->delivered) {
    engine::Log::Info("[EnemyMovementTools] No path result");
    return nullptr;
  }
  if (!result->path) {
    engine::Log::Info("[EnemyMovementTools] Got result but it is null");
    return nullptr;
  }
  engine::Log::Info("[EnemyMovementTools] Got path result");
  return result->path;
}

// Does nothing while a search is pending, the enemy is dead or a special routine such as a jump
// runs. Otherwise it replaces a running check, so repeated board changes leave one check, working
// from the latest request.
void EnemyMovementTools::CheckIfEnemyPathStillValid() {
  platform::PathFollower* ai = _ai.Get();
  const EnemyAnimated* enemy = _enemy.Get();
  if (!ai || !enemy || ai->WaitingForPath() || !enemy->Alive() || enemy->IsDoingSpecialRoutine()) return;
  if (_checkRoutine.IsRunning()) StopRoutine(_checkRoutine);
  _checkRoutine = StartRoutine(CheckIfPathIsStillValidRoutine());
}

// Searches again to the unchanged destination and looks at where the new path ends. If it still
// ends at the destination the walk goes on undisturbed; if not, the follower is stopped and the
// enemy's path state machine is refreshed.
engine::Routine EnemyMovementTools::CheckIfPathIsStillValidRoutine() {
  platform::PathFollower* ai = _ai.Get();
  // A destination whose x is infinite or NaN is treated as no destination, so there is nothing to
  // search for.
  if (!ai || !std::isfinite(ai->Destination().x)) co_return;
  ai->SearchPath();
  while (_ai && _ai->WaitingForPath()) co_await engine::NextFrame();
  // The agents are looked up again because the wait above spans frames in which they may have been
  // destroyed.
  if (!_ai || !_seeker) co_return;
  const auto& latest = _seeker->LastCompletedPath();
  if (!latest || latest->VectorPath().empty()) co_return;
  if (SamePosition(latest->VectorPath().back(), _ai->Destination())) co_return;
  _ai->SetIsStopped(true);
  if (EnemyAnimated* enemy = _enemy.Get()) enemy->RefreshPathFindingFSM();
}

// Ends when the follower arrives, loses its path or runs out of time. A null or empty path ends it
// immediately, before the follower is released.
engine::Routine EnemyMovementTools::FollowPath(std::shared_ptr<platform::Path> path) {
  platform::PathFollower* ai = _ai.Get();
  if (!ai || !path || path->VectorPath().empty()) co_return;
  ai->SetIsStopped(false);
  // A path that the follower does not walk yet is handed to it with its end as destination.
  if (_seeker->LastCompletedPath() != path || ai->CurrentPath() != path) {
    ai->SetDestination(path->VectorPath().back());
    ai->SetPath(path);
  }
  float walked = 0;
  while (_ai && !_ai->ReachedDestination() && _ai->HasPath()) {
    // The time limit ends this routine but does not stop the follower, so a caller that wants it
    // to stand still must call CanMove(false).
    if (walked > cMaxFollowSeconds) {
      engine::Log::Warning("[EnemyMovementTools] Gave up a walk that did not end in " +
                           std::to_string(static_cast<int>(cMaxFollowSeconds)) + " s");
      break;
    }
    walked += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

// ---------------------------------------------------------------- jumps and clips

void EnemyMovementTools::JumpToPosition(engine::Vector3 target) {
  EnemyAnimated* enemy = _enemy.Get();
  if (!enemy || !enemy->Alive()) return;
  _isJumping = true;
  // The follower would otherwise keep steering the same transform that the tweens are moving.
  if (auto* ai = _ai.Get()) ai->SetIsStopped(true);
  enemy->SetIsDoingSpecialRoutine(true);
  engine::Vector3 direction = target - enemy->transform().position();
  // A target at the enemy's own position has no direction to normalise, so it becomes zero.
  // Dropping y afterwards keeps the turn flat, and a jump straight up also ends as a zero vector.
  direction = direction.Magnitude() < 0.00001f ? engine::Vector3::zero : direction.Normalized();
  direction.y = 0;
  engine::Ref<EnemyMovementTools> self(this);
  // Undoes what the start of the jump set. The callbacks run later, so they reach the component
  // through the Ref and do nothing if it is gone.
  auto land = [self] {
    EnemyMovementTools* tools = self.Get();
    if (!tools) return;
    if (auto* ai = tools->_ai.Get()) ai->SetIsStopped(false);
    if (EnemyAnimated* e = tools->_enemy.Get()) e->SetIsDoingSpecialRoutine(false);
    tools->_isJumping = false;
  };
  auto leap = [self, target, land] {
    EnemyMovementTools* tools = self.Get();
    EnemyAnimated* e = tools ? tools->_enemy.Get() : nullptr;
    if (!e) return;
    // Half a second is the fallback flight time; when the jump clip plays, its length replaces it
    // so that the movement and the animation end together.
    float seconds = 0.5f;
    if (e->HasClip(EnemyClips::cJumpClip)) {
      if (auto* player = e->GetComponent<engine::Animation>()) player->Stop();
      if (auto* state = e->PlayClip(EnemyClips::cJumpClip, 0)) seconds = state->length();
    }
    engine::Tween::Move(e->transform(), target, seconds).OnComplete(land);
  };
  // For a vertical jump there is no flat direction, so the enemy keeps its present facing. If that
  // is zero as well, LookRotation would have no direction to work with, and the leap starts
  // without a turn.
  const engine::Vector3 look = direction.SqrMagnitude() > 1e-10f ? direction : enemy->FlatFacingDirection();
  if (look.SqrMagnitude() <= 1e-10f) {
    leap();
    return;
  }
  // The vector is normalised again because removing y shortened it: (0.6, 0.8, 0) became (0.6, 0,
  // 0).
  engine::Tween::LocalRotate(enemy->transform(), engine::Quaternion::LookRotation(look.Normalized()).EulerAngles(),
                             0.5f)
      .OnComplete(leap);
}

engine::AnimationState* EnemyMovementTools::PlayClip(std::string_view clip) {
  EnemyAnimated* enemy = _enemy.Get();
  return enemy ? enemy->PlayClip(clip, 0.3f) : nullptr;
}

// Picks the clip from the speed actually reached, not from the mode alone, so a blocked or waiting
// enemy idles even in running mode. Returns null without an enemy or when the clip could not be
// played.
engine::AnimationState* EnemyMovementTools::PlayMovementAnimationClip() {
  EnemyAnimated* enemy = _enemy.Get();
  if (!enemy) return nullptr;
  const EnemyConfig* config = enemy->Config();
  const float maxSpeed = _ai ? _ai->MaxSpeed() : 0;
  // The share of the maximum speed, from 0 to 1. The maxSpeed test avoids dividing by zero, as
  // when a stun set it to 0. At a maximum of 3, a speed of 0.02 gives about 0.007 and counts as
  // standing.
  const float actual = _ai && maxSpeed > 0 ? std::clamp(_ai->Velocity().Magnitude() / maxSpeed, 0.0f, 1.0f) : 0;
  std::string_view clip;
  float speed = 1;
  if (enemy->IsStunned() || actual <= 0.01f) {
    clip = EnemyClips::cIdleClip;
    speed = config ? config->IdleClipSpeed : 1;
  } else if (_activeMovementType == MovementType::Running) {
    clip = EnemyClips::cMovingClip;
    speed = config ? config->RunningClipSpeed : 1;
  } else if (_activeMovementType == MovementType::Walking) {
    clip = EnemyClips::cWalkingClip;
    speed = config ? config->WalkingClipSpeed : 1;
  } else {
    return nullptr;
  }
  engine::AnimationState* state = PlayClip(clip);
  if (state) state->SetSpeed(speed);
  return state;
}

// ---------------------------------------------------------------- node searches

engine::Vector3 EnemyMovementTools::LocalPosition() const {
  const LevelSection* section = Section();
  const engine::Vector3 world = transform().position();
  return section ? section->transform().InverseTransformPoint(world) : world;
}

int EnemyMovementTools::ColumnHeight(const platform::GridNode& node) const {
  const LevelSection* section = Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  return bricks ? bricks->GetHeightAtXZPositionLocal(node.X(), node.Z()) : 0;
}

// The pointers refer to nodes of the section's graph and are not owned by the caller. Nodes on the
// border of the area are included.
std::vector<platform::GridNode*> EnemyMovementTools::NodesWithinArea(Area areaMode) const {
  std::vector<platform::GridNode*> nodes;
  LevelSection* section = Section();
  auto* pathfinding = section ? section->Pathfinding() : nullptr;
  platform::GridGraph* graph = pathfinding ? pathfinding->Graph() : nullptr;
  if (!graph || !section->Bounds()) return nodes;
  const engine::Bounds area = section->Bounds()->GetWorldBoundsForArea(areaMode);
  for (auto& node : graph->Nodes()) {
    const engine::Vector3 p = node.WorldPosition();
    // Heights are the stack's: only the flat extent of the area counts.
    if (p.x >= area.Min().x && p.x <= area.Max().x && p.z >= area.Min().z && p.z <= area.Max().z)
      nodes.push_back(&node);
  }
  return nodes;
}

std::vector<platform::GridNode*> EnemyMovementTools::GetWalkableGraphNodesAtEnemyHeightWithinArea(
    Area areaMode, bool removeNodeIfDestinationOfOtherEnemy) const {
  std::vector<platform::GridNode*> nodes = NodesWithinArea(areaMode);
  // Turns the enemy's height into the column height it stands on: a local y of -0.5 gives 0, the
  // bare ground, and 0.5 gives 1, the top of one brick.
  const int height = FloorToInt(LocalPosition().y + 1);
  std::erase_if(nodes, [&](const platform::GridNode* n) { return ColumnHeight(*n) != height || !n->Walkable(); });
  const LevelSection* section = Section();
  // The y of the grid size serves as the number of rows along z: with 10, rows 0 to 9 stay and
  // later ones are removed below.
  const int depth = section ? section->GridSize().y : 0;
  std::vector<engine::Vector3> destinations;
  if (removeNodeIfDestinationOfOtherEnemy && section && section->Enemies())
    for (const auto& ref : section->Enemies()->EnemiesInsideSection())
      if (const auto* other = ref.Get())
        if (const auto* ai = other->GetComponent<platform::PathFollower>()) destinations.push_back(ai->Destination());
  std::erase_if(nodes, [&](const platform::GridNode* n) {
    for (const auto& d : destinations)
      if (SamePosition(d, n->WorldPosition())) return true;
    return n->Z() >= depth;
  });
  return nodes;
}

std::vector<platform::GridNode*> EnemyMovementTools::GetWalkableGraphNodesAtGroundWithinArea(
    Area areaMode, bool checkIfOccupiedByEnemy) const {
  // Builds on the general walkable search and keeps the columns without bricks.
  std::vector<platform::GridNode*> nodes = GetAnyWalkableGraphNodesWithinArea(areaMode, checkIfOccupiedByEnemy);
  std::erase_if(nodes, [&](const platform::GridNode* n) { return ColumnHeight(*n) != 0; });
  return nodes;
}

std::vector<platform::GridNode*> EnemyMovementTools::GetAnyWalkableGraphNodesWithinArea(
    Area areaMode, bool checkIfOccupiedByEnemy) const {
  std::vector<platform::GridNode*> nodes = NodesWithinArea(areaMode);
  std::erase_if(nodes, [](const platform::GridNode* n) { return !n->Walkable(); });
  const LevelSection* section = Section();
  if (checkIfOccupiedByEnemy && section && section->Enemies()) {
    // Occupied cells are collected once, then compared on x and z alone, so an enemy blocks its
    // column at whatever height it stands.
    std::vector<engine::Vector3Int> cells;
    for (const auto& ref : section->Enemies()->EnemiesInsideSection())
      if (const auto* other = ref.Get()) cells.push_back(other->GridPosition());
    std::erase_if(nodes, [&](const platform::GridNode* n) {
      return std::any_of(cells.begin(), cells.end(),
                         [&](engine::Vector3Int c) { return c.x == n->X() && c.z == n->Z(); });
    });
  }
  return nodes;
}

bool EnemyMovementTools::IsBehindCover(const platform::GridNode& node) const {
  const LevelSection* section = Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return false;
  // Uses the height of the node's own column, not that of the row in front. Node x 3, z 5 on bare
  // ground tests cell (3, 0, 4).
  const engine::Vector3Int cell{node.X(), ColumnHeight(node), node.Z() - 1};
  for (const auto& ref : bricks->BricksInsideSection()) {
    const Brick* brick = ref.Get();
    if (!brick || !brick->Alive()) continue;
    const engine::BoundsInt box = brick->DamageableBounds();
    const engine::Vector3Int lo = box.Min();
    const engine::Vector3Int hi = box.Max();
    // The box includes its minimum and excludes its maximum. A box from (2, 0, 4) to (4, 1, 5)
    // covers cell (3, 0, 4) but not (4, 0, 4).
    if (cell.x >= lo.x && cell.x < hi.x && cell.y >= lo.y && cell.y < hi.y && cell.z >= lo.z && cell.z < hi.z)
      return true;
  }
  return false;
}

// Narrows the walkable nodes at the enemy's height by radius and, if asked, by row, then tests
// them for cover. Returns null when no candidate passes.
platform::GridNode* EnemyMovementTools::FindNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind,
                                                                        Area areaMode) const {
  std::vector<platform::GridNode*> candidates = GetWalkableGraphNodesAtEnemyHeightWithinArea(areaMode, true);
  if (candidates.empty()) return nullptr;
  const engine::Vector3 own = transform().position();
  std::stable_sort(candidates.begin(), candidates.end(), [&](const platform::GridNode* a, const platform::GridNode* b) {
    return engine::Distance(own, a->WorldPosition()) < engine::Distance(own, b->WorldPosition());
  });
  const engine::Vector3 local = LocalPosition();
  // Only the lower sides are limited: nodes beyond the enemy on x or z stay whatever their distance.
  std::erase_if(candidates, [&](const platform::GridNode* n) {
    // With local x 6 and radius 2, a node at x 3 is dropped since 3 > 2, one at x 4 stays, and one
    // at x 9 stays because the difference is negative.
    return local.x - static_cast<float>(n->X()) > static_cast<float>(radius) ||
           local.z - static_cast<float>(n->Z()) > static_cast<float>(radius);
  });
  const EnemyAnimated* enemy = _enemy.Get();
  const int ownZ = enemy ? enemy->GridPosition().z : engine::Mathf::RoundToInt(local.z);
  // Nodes behind are those with a larger z than the enemy's row. This branch keeps the order by
  // distance; the other replaces it with a random one.
  if (ignoreNodesBehind)
    std::erase_if(candidates, [&](const platform::GridNode* n) { return n->Z() > ownZ; });
  else
    GeneralUtils::ShuffleList(candidates);
  // The loop runs to the end, so the last covered candidate wins: the farthest one in distance
  // order, an arbitrary one after the shuffle.
  platform::GridNode* found = nullptr;
  for (platform::GridNode* n : candidates)
    if (IsBehindCover(*n)) found = n;
  return found;
}

// One attempt: choose a node, then search a path to it. The sink gets null both when there is no
// covered node and when the search finds no path.
engine::Routine EnemyMovementTools::AttemptPathToRandomNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind,
                                                                                   Area areaMode, PathSink sink) {
  platform::GridNode* node = FindNodeBehindCoverWithinRadius(radius, ignoreNodesBehind, areaMode);
  if (!node) {
    engine::Log::Warning("[EnemyMovementTools] No node behind cover availble");
    sink->Deliver(nullptr);
    co_return;
  }
  engine::Log::Info("[EnemyMovementTools] Found node behind cover.. attempting to find path to it");
  auto path = StartPathTo(node->WorldPosition());
  while (!path->IsDone()) co_await engine::NextFrame();
  if (!path->Nodes().empty() && path->Nodes().back()) {
    engine::Log::Info("[EnemyMovementTools] Found path behind cover");
    sink->Deliver(path);
    co_return;
  }
  if (path->Error())
    engine::Log::Info("[EnemyMovementTools] Path not traversable under conditions: " + path->ErrorLog());
  sink->Deliver(nullptr);
}

engine::Routine EnemyMovementTools::GetPathToRandomNodeBehindCoverWithinRadius(int radius, bool ignoreNodesBehind,
                                                                               Area areaMode, PathSink sink,
                                                                               int maxAttempts) {
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    // A fresh result per attempt keeps a failed attempt's null away from the caller's sink, which
    // is answered once, after a success or the last failure. With maxAttempts of 0 it receives
    // null straight away.
    auto one = std::make_shared<PathResult>();
    co_await AttemptPathToRandomNodeBehindCoverWithinRadius(radius, ignoreNodesBehind, areaMode, one);
    if (one->delivered && one->path) {
      engine::Log::Info("[EnemyMovementTools] Successfully found path to node behind cover");
      sink->Deliver(one->path);
      co_return;
    }
    engine::Log::Info("[EnemyMovementTools] No path found to node behind cover");
  }
  sink->Deliver(nullptr);
}

engine::Routine EnemyMovementTools::GetPathToRandomWalkableNodeAtCurrentHeightWithinArea(PathSink sink, int maxAttempts,
                                                                                         Area areaMode) {
  int attempts = 0;
  // The candidates are gathered once, before the waits, and later draws use the same list, so a
  // node can be drawn more than once.
  const std::vector<platform::GridNode*> nodes = GetWalkableGraphNodesAtEnemyHeightWithinArea(areaMode, false);
  while (!nodes.empty() && attempts < maxAttempts) {
    ++attempts;
    platform::GridNode* drawn =
        nodes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))];
    auto path = StartPathTo(drawn->WorldPosition());
    while (!path->IsDone()) co_await engine::NextFrame();
    if (!path->Nodes().empty() && path->Nodes().back()) {
      // A path may end at another node than the one drawn. That does not count as success; after a
      // short pause another node is drawn, while a path error below ends the search at once.
      if (path->Nodes().back() == drawn) {
        engine::Log::Info("[EnemyMovementTools] Found random path, Attempts = '" + std::to_string(attempts) + "'");
        sink->Deliver(path);
        co_return;
      }
      co_await engine::WaitForSeconds(0.25f);
      continue;
    }
    if (path->Error()) {
      engine::Log::Info("[EnemyMovementTools] Path not traversable under conditions: " + path->ErrorLog());
      sink->Deliver(nullptr);
      co_return;
    }
  }
  engine::Log::Info("[EnemyMovementTools] Failed to find random path, Attempts = '" + std::to_string(attempts) + "'");
  sink->Deliver(nullptr);
}

// Despite the name nothing is drawn at random: the target is the highest column top found from the
// bricks in reach. The sink reports delivered without landed when there is no target.
engine::Routine EnemyMovementTools::AttemptToJumpUpToRandomBrickWithinRadius(int radius, JumpSink sink) {
  LevelSection* section = Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  std::vector<Brick*> inReach;
  const engine::Vector3 own = transform().position();
  if (bricks)
    for (const auto& ref : bricks->BricksInsideSection())
      if (Brick* b = ref.Get();
          b && b->Alive() && engine::Distance(b->transform().position(), own) < static_cast<float>(radius))
        inReach.push_back(b);
  if (inReach.empty()) {
    engine::Log::Info("[EnemyMovementTools] No bricks within radius to jump to");
    sink->delivered = true;
    co_return;
  }
  engine::Log::Info("[EnemyMovementTools] Found bricks around enemy at height: " +
                    std::to_string(inReach.front()->GridPosition().y));
  Brick* best = nullptr;
  int bestLevel = -1;
  for (Brick* b : inReach) {
    const engine::Vector3Int cell = b->GridPosition();
    // Bricks no higher than the best top so far are skipped. If the first brick is at level 0 in a
    // column topped at level 2, the best level becomes 2 and another brick at level 2 no longer
    // replaces it.
    if (cell.y <= bestLevel || b->IsBeingCarried()) continue;
    Brick* top = nullptr;
    // bricks cannot be null here, since inReach is filled from it alone. The top may lie outside
    // the radius, as the distance was measured to the lower brick.
    for (Brick* c : bricks->GetAliveBricksInsideSectionAtXZPositionLocal(cell.x, cell.z))
      if (!top || c->GridPosition().y > top->GridPosition().y) top = c;
    if (!top) continue;
    best = top;
    bestLevel = top->GridPosition().y;
  }
  if (!best) {
    engine::Log::Info("[EnemyMovementTools] No brick found to jump to");
    sink->delivered = true;
    co_return;
  }
  engine::Log::Info("[EnemyMovementTools] Successfully found brick to jump to");
  // The added 0.5 puts the landing point above the brick's position rather than at it.
  JumpToPosition(best->transform().position() + engine::Vector3(0, 0.5f, 0));
  while (_enemy && _enemy->IsDoingSpecialRoutine()) co_await engine::NextFrame();
  sink->delivered = true;
  sink->landed = true;
}

engine::Routine EnemyMovementTools::AttemptToJumpDownToNodeWithinRadius(int radius, JumpSink sink) {
  LevelSection* section = Section();
  auto* pathfinding = section ? section->Pathfinding() : nullptr;
  platform::GridGraph* graph = pathfinding ? pathfinding->Graph() : nullptr;
  const auto* bricks = section ? section->Bricks() : nullptr;
  // The enemy's level: a local y of 1.5 gives 2. Candidates must then lie no higher than 1, with
  // no alive brick in their column's cell at level 1.
  const int e = FloorToInt(LocalPosition().y + 0.5f);
  const engine::Vector3 own = transform().position();
  std::vector<platform::GridNode*> candidates;
  if (graph)
    for (auto& node : graph->Nodes()) {
      const engine::Vector3 p = node.WorldPosition();
      if (p.y > static_cast<float>(e - 1) || !node.Walkable()) continue;
      if (bricks && bricks->GetAliveBrickInsideSectionAtGridPositionLocal(node.X(), e - 1, node.Z())) continue;
      if (engine::Distance(own, p) > static_cast<float>(radius)) continue;
      candidates.push_back(&node);
    }
  if (candidates.empty()) {
    engine::Log::Info("[EnemyMovementTools] Failed to find node to jump down to");
    sink->delivered = true;
    co_return;
  }
  engine::Log::Info("[EnemyMovementTools] Successfully found node to jump down to");
  auto random = ListExtensions::TimeSeededGenerator();
  // The distribution includes both ends, hence size() - 1; the early return for an empty list
  // keeps that from wrapping around.
  const auto pick = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random);
  JumpToPosition(candidates[pick]->WorldPosition());
  while (_enemy && _enemy->IsDoingSpecialRoutine()) co_await engine::NextFrame();
  sink->delivered = true;
  sink->landed = true;
}

}  // namespace Quenzo
