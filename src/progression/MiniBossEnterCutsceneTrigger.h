#pragma once
#include "engine/core/Object.h"
#include "level/sections/LevelSectionCustomLogics.h"

namespace engine {
class Collider;
}

namespace Quenzo {

class BoardEnemy;
class Level;

// A volume over its section: the hero walking in starts the entrance of the level's
// mini-boss (or boss) at the first castle door not yet open. It fires once a boss is found.
class MiniBossEnterCutsceneTrigger : public CustomSectionLogic {
 public:
  static constexpr const char* cLogicID = "logic-miniboss-enter-trigger";
  static constexpr const char* cTemplate = "SectionLogic-miniboss-enter-trigger";

  void Init(const CustomSectionLogicData& data, LevelSection& section) override;
  void OnTriggerEnter(engine::Collider& other) override;
  // A hero already standing in the volume when the level's boss was not on its board yet
  // brings it out as soon as it is.
  void OnTriggerStay(engine::Collider& other) override;
  // Starts the entrances; false when the level holds no boss (logged) or its boss is not on
  // its board yet (waiting).
  bool TriggerMinibossEnter();
  bool Triggered() const { return _triggered; }
  bool WaitingForBoss() const { return _waitingForBoss; }
  // The first living enemy of the level, section by section, that is a mini-boss or a boss;
  // `logWhenNone` logs its absence.
  static BoardEnemy* LocateBoss(const Level& level, bool logWhenNone = true);
  // Some section's record names a mini-boss or a boss, built or not.
  static bool LevelRecordsNameABoss(const Level& level);

 private:
  engine::Ref<BoardEnemy> _enemyMiniBoss;
  bool _triggered = false;
  bool _waitingForBoss = false;
};

// Registers the trigger's logic template under the name the spawnables catalogue gives it.
void RegisterMiniBossEnterTriggerTemplate();

}  // namespace Quenzo
