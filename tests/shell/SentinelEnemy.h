#pragma once
#include <memory>
#include <string>

#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Quenzo {
class EnemyConfig;
}

namespace ShellTest {

// An enemy kind and a behaviour-graph action that live in the tests: the game meets them only
// through their registration lines. The sentinel is the plain enemy with this mark on it.
class SentinelMark : public engine::Component {
 public:
  int guardTurns = 0;
};

void BuildSentinelEnemy(engine::GameObject& go, const std::shared_ptr<Quenzo::EnemyConfig>& config);

// Holds the enemy turn for a few frames, counts it on the mark and raises FinishedEvent.
class StandGuard : public Quenzo::EnemyGraphAction {
 public:
  static constexpr int cFramesHeld = 5;
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine GuardRoutine();
  engine::RoutineHandle _routine;
};

inline constexpr const char* cSentinelKind = "test-sentinel";
inline constexpr const char* cSentinelGraph = "FSM-test-sentinel";
inline constexpr const char* cStandGuardAction = "StandGuard";

// The kind's and the action's registration lines (once a process), the sentinel's graph
// graph (its enemy turn runs StandGuard), and the kind's entry in the loaded catalogue.
void RegisterSentinel();

}  // namespace ShellTest
