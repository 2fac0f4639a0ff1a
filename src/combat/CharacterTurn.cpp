// The character's half of a battle turn: the volley, the wait for the balls, following the
// first ball back, and handing the turn to the enemies.
#include <algorithm>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterMovementDirectional.h"
#include "combat/CharacterProjectiles.h"
#include "combat/GameFlow.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr const char* cMoveOnLineTweenID = "MoveToPositionOnLine";
// The y given to each ball launched from the backpack, whatever the character's own height.
constexpr float cBallHeight = -0.15f;
}  // namespace

// Turns the stored aim into a shot. A zero aim is logged and starts no turn. A held ability runs
// one routine; a standard volley runs two side by side, one launching the balls and one waiting to
// follow the first ball back.
void Character::FireProjectiles() {
  if (_aimDirection.SqrMagnitude() < 1e-10f) {
    engine::Log::Error("Aim direction is zero!");
    return;
  }
  if (auto* guide = _aimingGuide.Get()) guide->ResetAimingGuide();
  if (_characterMode == CharacterMode::Aiming) {
    auto* guide = _aimingGuide.Get();
    if (guide && guide->CurrentAimingMode() == AimingGuide::AimingMode::HeldAbility) {
      _fireHeldProjectileRoutine = StartRoutine(FireHandHeldProjectileRoutine(_aimDirection));
    } else {
      _fireProjectileInBackpackRoutine = StartRoutine(FireProjectilesInBackpackRoutine(_aimDirection));
      _moveToFirstBallPositionRoutine = StartRoutine(MoveCharacterToFirstBallPosition());
    }
  }
}

// Runs the whole volley: launches the balls one by one, waits until WaitForBallsToReturn has
// finished, then starts the enemy turn if the game is turn based. _isFiringBalls covers the
// launches only, while _waitingForPlayerTurn stays set into the enemy turn.
engine::Routine Character::FireProjectilesInBackpackRoutine(engine::Vector3 aimDirection) {
  _waitingForPlayerTurn = true;
  _hasFiredBalls = true;
  if (auto* flow = Flow()) flow->BattleTurnBegin();

  auto* backpack = _characterBackPack.Get();
  auto* stack = backpack ? backpack->ProjectileStack() : nullptr;
  // Read once, so balls that reach the backpack during the volley do not lengthen it.
  const int count = stack ? stack->ItemsInBackPack() : 0;
  std::vector<Projectile*> fired;
  const engine::Vector3 start = transform().position();
  engine::Ref<Projectile> previous;
  _isFiringBalls = true;
  const auto* game = Config();
  const bool newMeta = game && game->NewMetaMode();
  const float spacing = ProjectileSpacing();

  for (int i = 0; i < count; ++i) {
    auto* board = ActiveBoard();
    // Checked before each launch, so a battle won halfway through the volley keeps the remaining
    // balls in the backpack.
    if (board && board->IsBattleComplete()) break;
    stack = backpack ? backpack->ProjectileStack() : nullptr;
    Projectile* ball = !stack    ? nullptr
                       : newMeta ? stack->GetAndRemoveHighestProjectile(fired)
                                 : stack->GetAndRemoveLowestProjectile();
    if (!ball) break;
    ball->transform().SetParent(nullptr, true);
    engine::Vector3 at = start;
    // Later balls start one spacing behind the previous one rather than at the character, which
    // keeps the gaps even at any frame rate. With a unit aim of (0,0,1), spacing 0.3 and the last
    // ball at z 0.5, the next starts at z 0.2.
    if (auto* last = previous.Get()) at = last->transform().position() - aimDirection * spacing;
    at.y = cBallHeight;
    ball->transform().SetPosition(at);
    ball->FireInDirection(aimDirection, previous.Get());
    fired.push_back(ball);
    previous = ball;
    // The argument is the ball's place in the volley: 1 for the first, 2 for the second.
    Battle::PlaySound("FireBall", static_cast<int>(fired.size()));
    // Launches are spaced by distance, so a sped-up volley launches faster.
    while (true) {
      auto* b = previous.Get();
      // A ball that vanished in flight ends the wait, or the volley would hang on it.
      if (!b) break;
      // Measured before the yield and tested after it, so at least one frame passes between two
      // launches.
      const float distance = (b->transform().position() - transform().position()).Magnitude();
      co_await engine::NextFrame();
      if (distance >= spacing) break;
    }
  }

  _isFiringBalls = false;
  MakeCharacterFaceForward();
  // Only one wait may drive the time scale, so an earlier one is stopped first.
  if (_waitForBallsToReturnRoutine.IsRunning()) StopRoutine(_waitForBallsToReturnRoutine);
  _waitForBallsToReturnRoutine = StartRoutine(WaitForBallsToReturn());
  while (_waitForBallsToReturnRoutine.IsRunning()) co_await engine::NextFrame();
  if (auto* projectiles = _characterProjectiles.Get()) projectiles->BallsReturned();

  // Without a game configuration, or outside turn-based play, no enemy turn follows and the
  // character is released at once.
  if (!game || !game->TurnBased) {
    _waitingForPlayerTurn = false;
    EnterWaitMode();
    _fireProjectileInBackpackRoutine.Reset();
    co_return;
  }
  co_await engine::WaitForEndOfFrame();
  _waitForTurnRoutine = StartRoutine(WaitForGameTurnEndRoutine());
  EnterWaitMode();
  // The routine clears its own handle at the end, so StopFiringIfDoingFiringRoutine finds nothing
  // left to cut short.
  _fireProjectileInBackpackRoutine.Reset();
}

// Fires the single held ball. It neither waits for the ball to come back nor starts an enemy turn:
// after a short pause the character aims again, or runs if the battle is complete.
engine::Routine Character::FireHandHeldProjectileRoutine(engine::Vector3 aimDirection) {
  // Set before the 0.6 second pause, so the character already counts as firing while the ball is
  // still in hand.
  _waitingForPlayerTurn = _hasFiredBalls = _firingHeldProjectile = true;
  co_await engine::WaitForSeconds(0.6f);
  if (auto* flow = Flow()) flow->BattleTurnBegin();
  _isFiringBalls = true;
  auto* projectiles = _characterProjectiles.Get();
  engine::Ref<Projectile> held(projectiles ? projectiles->HandHeldProjectile() : nullptr);
  if (auto* ball = held.Get()) {
    ball->transform().SetParent(nullptr, true);
    const engine::Vector3 p = transform().position();
    ball->transform().SetPosition({p.x, 0.1f, p.z});
    ball->FireInDirection(aimDirection, nullptr);
    Battle::PlaySound("FireBall", 1);
    Battle::PlaySound("LaunchMegaBomb");
    const float spacing = ProjectileSpacing();
    while (auto* b = held.Get()) {
      const float distance = (b->transform().position() - transform().position()).Magnitude();
      co_await engine::NextFrame();
      if (distance >= spacing) break;
    }
  } else {
    // The routine carries on after this, so the flags and the aiming mode are still restored.
    engine::Log::Error("[Character does not seem to be holding a projectile to fire!]");
  }
  MakeCharacterFaceForward();
  _hasFiredBalls = _isFiringBalls = _firingHeldProjectile = false;
  // Back to the standard mode, so that the next FireProjectiles takes the backpack volley.
  if (auto* guide = _aimingGuide.Get()) guide->SetAimingMode(AimingGuide::AimingMode::StandardProjectiles);
  auto* board = ActiveBoard();
  if (!board || !board->IsBattleComplete()) {
    EnterWaitMode();
    co_await engine::WaitForSeconds(0.1f);
    if (auto* trigger = _activeAimingTrigger.Get()) EnterAimingMode(trigger->Plane().normal * -1.0f);
    _waitingForPlayerTurn = false;
  } else {
    EnterRunningMode();
    if (projectiles) projectiles->ReturnProjectilesToPlayer();
    _waitingForPlayerTurn = false;
  }
  _fireHeldProjectileRoutine.Reset();
}

// Gives the time scale for the wait: 1 for the first 5 seconds, then up to 5 as fewer balls move.
// With 2 of 10 moving after 6 seconds, base is 0.8 * 4 = 3.2; a hit 1 second ago halves it, giving
// 2.6, and a hit 3 seconds ago gives 4.2.
float Character::WaitTimeMultiplier(float secondsSinceVolley, int ballsMoving) const {
  auto* projectiles = _characterProjectiles.Get();
  const size_t equipped = projectiles ? projectiles->EquipedProjectiles().size() : 0;
  // Also covers a missing projectiles component and keeps the division below from dividing by
  // zero.
  if (equipped == 0) return 1;
  const float f = static_cast<float>(ballsMoving) / static_cast<float>(equipped);
  const float sinceHit = projectiles->TimeSinceLastProjectileHit();
  const float base = secondsSinceVolley > 5 ? (1 - f) * 4 : 0;
  float value = 0;
  // While more than 40 percent are moving and a hit is under 2.5 seconds old, there is no
  // speed-up.
  if (!(f > 0.4f && sinceHit < 2.5f)) value = sinceHit < 2 ? base * 0.5f : base;
  // Spawned balls count as moving but not as equipped, so f can pass 1: 12 moving against 10
  // equipped makes base -0.8, which is raised to 0 for a scale of 1.
  return std::max(value, 0.0f) + 1;
}

// Polls each frame until no ball travels, the battle is complete or the character is dead,
// speeding up time as the wait drags on.
engine::Routine Character::WaitForBallsToReturn() {
  engine::Ref<BattleBoard> board(ActiveBoard());
  const float start = engine::Time::time();
  bool moving = true;
  auto battleOver = [&] {
    auto* b = board.Get();
    return b && b->IsBattleComplete();
  };
  while (moving && !battleOver() && Alive()) {
    auto* projectiles = _characterProjectiles.Get();
    int travelling = 0;
    if (projectiles) {
      for (const auto& ball : projectiles->EquipedProjectiles())
        if (ball && ball->IsTraveling()) ++travelling;
      travelling += static_cast<int>(projectiles->SpawnedProjectilesInPlay().size());
    }
    if (auto* flow = Flow()) flow->SetTimeScale(WaitTimeMultiplier(engine::Time::time() - start, travelling));
    if (travelling <= 0) moving = false;
    auto* flow = Flow();
    // This section is cleared but targets remain elsewhere, so the balls are called back instead
    // of bouncing on with nothing to hit.
    if (projectiles && board && flow && !flow->HasAliveDamageablesInsideSection(*board) &&
        flow->HasAliveDamageablesOutsideSection(*board))
      projectiles->ReturnProjectilesToPlayer();
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  _hasFiredBalls = false;
  // Undoes the speed-up, which would otherwise carry over into the enemy turn.
  if (auto* flow = Flow()) flow->SetTimeScale(1);
  _waitForBallsToReturnRoutine.Reset();
}

// Waits for collectable balls that have crossed back over the line, picks the one that crossed
// earliest and moves the character to its return point. Ends without moving if the character dies
// or the battle completes first.
engine::Routine Character::MoveCharacterToFirstBallPosition() {
  engine::Ref<BattleBoard> board(ActiveBoard());
  engine::Ref<Projectile> chosen;
  while (true) {
    auto* b = board.Get();
    if (!Alive() || (b && b->CompleteCheck())) break;
    if (auto* projectiles = _characterProjectiles.Get()) {
      for (const auto& ref : projectiles->EquipedProjectiles()) {
        Projectile* ball = ref.Get();
        if (!ball || !ball->CanCollect() || !ball->CrossedBackOverLine()) continue;
        if (!chosen) {
          // The first candidate must have been in flight for over 0.1 seconds, so a ball only just
          // launched is not picked.
          if (ball->TimeSinceFired() > 0.1f) chosen = ball;
        } else if (ball->TimeSinceCrossedLine() > chosen->TimeSinceCrossedLine()) {
          chosen = ball;
        }
      }
    }
    if (chosen) {
      while (_isFiringBalls) co_await engine::NextFrame();
      // Reached only after the last launch, since the volley spaces its balls by their distance
      // from the character and moving would upset that. The ball may have gone during the wait,
      // hence the second lookup.
      if (auto* ball = chosen.Get()) MoveToPointOnLine(ball->ReturnPositionOnLine());
      co_await engine::NextFrame();
      break;
    }
    co_await engine::NextFrame();
  }
  _moveToFirstBallPositionRoutine.Reset();
}

// Slides the character to the point at constant height. The duration is distance over speed, so 6
// units at the fallback speed of 3 take 2 seconds. _movingOnLine stays set until the tween
// completes.
void Character::MoveToPointOnLine(engine::Vector3 point) {
  _movingOnLine = true;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to(point.x, from.y, point.z);
  const float distance = (to - from).Magnitude();
  const auto* player = Player();
  const float speed = player && player->MoveToPositionSpeed > 0 ? player->MoveToPositionSpeed : 3.0f;
  // A move still under way is dropped first, so two tweens never pull at the position together.
  engine::Tween::KillById(cMoveOnLineTweenID);
  engine::Ref<Character> self(this);
  engine::Tween::Float(0, 1, distance / speed,
                       [self, from, to](float t) {
                         if (auto* c = self.Get())
                           c->transform().SetPosition(engine::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)));
                       })
      .SetEase(engine::Ease::InOutSine)
      .SetId(cMoveOnLineTweenID)
      .OnComplete([self] {
        if (auto* c = self.Get()) c->_movingOnLine = false;
      });
}

// Hands the turn to the enemies: announces it, lets the bricks' special routines finish, then runs
// the game turn and waits for its end.
engine::Routine Character::WaitForGameTurnEndRoutine() {
  co_await engine::NextFrame();
  engine::Ref<BattleBoard> board(ActiveBoard());
  auto* flow = Flow();
  if (flow && board) flow->EnemyTurnBegin(*board);
  // Bounded by the turn's cap, as every wait of the turn is.
  const float start = engine::Time::time();
  // The flow is fetched anew on each pass because it may go away between frames, which also ends
  // the wait.
  while (board && (flow = Flow()) && flow->BricksAreDoingSpecialRoutine(*board)) {
    if (engine::Time::time() - start >= 6.0f) {
      engine::Log::Error("[Character] The bricks' special routines outlasted 6 s before the enemy turn; going on");
      break;
    }
    co_await engine::WaitForSeconds(0.1f);
  }
  auto* b = board.Get();
  // With the board gone or the battle complete there is no enemy turn; the balls just go back to
  // the player.
  if (!b || b->IsBattleComplete()) {
    if (auto* projectiles = _characterProjectiles.Get()) projectiles->ReturnProjectilesToPlayer();
  } else {
    // Aiming is entered before the enemy turn runs, but _waitingForPlayerTurn is still set, so
    // SetMovementDirection ignores steering until the end.
    if (auto* trigger = _activeAimingTrigger.Get()) EnterAimingMode(trigger->Plane().normal * -1.0f);
    if ((flow = Flow())) {
      flow->StartGameTurn(*b, 1);
      while ((flow = Flow()) && flow->GameTurnRunning()) co_await engine::NextFrame();
    }
  }
  _waitingForPlayerTurn = false;
  _waitForTurnRoutine.Reset();
}

// Cuts a running volley short and goes straight to the enemy turn. The volley routine also spans
// the wait for the balls, so this works after the last launch too. _waitingForPlayerTurn stays
// set; the turn routine clears it.
void Character::StopFiringIfDoingFiringRoutine() {
  if (!_fireProjectileInBackpackRoutine.IsRunning()) return;
  _hasFiredBalls = _isFiringBalls = false;
  StopRoutine(_fireProjectileInBackpackRoutine);
  _fireProjectileInBackpackRoutine.Reset();
  MakeCharacterFaceForward();
  EnterWaitMode();
  // A turn routine already running is replaced, so two never run the enemy turn at once.
  if (_waitForTurnRoutine.IsRunning()) StopRoutine(_waitForTurnRoutine);
  _waitForTurnRoutine = StartRoutine(WaitForGameTurnEndRoutine());
}

void Character::StopTurnRoutines() {
  for (auto* handle : {&_waitForTurnRoutine, &_fireProjectileInBackpackRoutine, &_fireHeldProjectileRoutine,
                       &_waitForBallsToReturnRoutine, &_moveToFirstBallPositionRoutine}) {
    if (handle->IsRunning()) StopRoutine(*handle);
    handle->Reset();
  }
}

void Character::StopCharacterGameFlowLogic() {
  StopTurnRoutines();
  // The stopped routines can no longer clear these flags themselves, and a leftover
  // _waitingForPlayerTurn would block steering.
  _waitingForPlayerTurn = _hasFiredBalls = _isFiringBalls = _firingHeldProjectile = false;
  _characterMode = CharacterMode::Running;
}

}  // namespace Quenzo
