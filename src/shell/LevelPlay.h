#pragma once
// Plays the generated quest level's battles one after the other: the character runs
// through the level to a few steps short of the aiming line of the first battle not yet
// won, the battle is fought through the turn loop, and once every battle of the level is
// won the character runs to just before the exit gate, which leads on to the next level or
// the quest's end. One component in the main scene beside the level controller.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "progression/encounters/RoadRun.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class Character;
class AssignChest;
class LevelSection;
class PlayedLevel;

class LevelPlay : public engine::Component, public RoadRun {
 public:
  // Steps the character is put short of the aiming line; it runs the rest.
  static constexpr float cStepsBeforeLine = 3.0f;
  // Steps before the exit gate's contact zone.
  static constexpr float cStepsBeforeGate = 3.0f;
  // Longest wait for the won battle's balls to come back before moving on.
  static constexpr float cMaxBallReturnWait = 5.0f;
  // Longest run to the next spot before the character is put there.
  static constexpr float cMaxRunTime = 20.0f;
  // Time the character stands in a chest's ring before the chest holds it.
  static constexpr float cChestSettleSeconds = 0.3f;

  ~LevelPlay() override;
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  // An encounter on the road takes the character; the run goes on once it is handed back.
  bool IsRunningOnTheRoad() const override;
  void StopForEncounter() override;

  // The battle the character was last put at; null before the exit gate or outside a level.
  LevelSection* CurrentBattle() const { return _current.Get(); }
  // The character stands before the level's exit gate.
  bool AtExitGate() const { return _atExitGate; }
  // 1-based number of the current battle among the level's battles, 0 when none.
  int CurrentBattleNumber() const { return _battleNumber; }
  // The character is running to the next battle or to the exit gate.
  bool Running() const { return _goal != Goal::None; }

 private:
  enum class Goal { None, Battle, Chest, ExitGate };

  bool ReadyToPlace() const;
  void PlaceAtNextBattle();
  // Runs the character to `spot` (steered along `target`'s forward line when given), then
  // arrives at the goal.
  void RunTo(Goal goal, engine::Vector3 spot, engine::Transform* target);
  void UpdateRun();
  void StopRun();
  void Arrive(Goal goal);
  // An unused chest of a walkway on the way to the next battle or the exit gate, not yet
  // visited this level; null when none.
  AssignChest* ChestOnTheWay(PlayedLevel& level) const;
  void PlaceAtBattle(LevelSection& section, PlayedLevel& level);
  void PlaceAtExitGate(PlayedLevel& level);
  void FrameCamera(engine::Vector3 focus, engine::Vector3 forward);
  Character* Hero() const;

  Goal _goal = Goal::None;
  engine::Ref<LevelSection> _goalSection;
  std::shared_ptr<bool> _arrived;
  float _giveUpRunAt = 0;
  bool _placePending = false;
  bool _atExitGate = false;
  int _battleNumber = 0;
  float _battleWonAt = -1;
  // After a chest's ring is reached the next place waits until then, so the chest's volume
  // notices the character first.
  float _holdUntil = -1;
  engine::Ref<LevelSection> _current;
  // The chests the character was run to this level: each is visited once.
  std::vector<engine::Ref<AssignChest>> _visitedChests;
};

// Runs `then` once, as soon as the main scene's character stands at its first battle or at
// the exit gate (at once in a scene without a quest level to play). A screen that pauses
// the game before that would freeze the character at its spawn point.
void WhenCharacterPlaced(std::function<void()> then);

// Side walls, far wall and the ground the balls roll back on, as children of `parent`
// around a battle grid of `size` cells whose cell (0, 0) is the parent's origin.
void AddBattleArena(engine::Transform* parent, engine::Vector2Int size);

}  // namespace Quenzo
