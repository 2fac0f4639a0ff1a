#pragma once
// What progression needs of the quest level being played. The level of the generation
// subsystem is reached through this, so the save commit and quest progression do not
// depend on how a level is built.
#include <string>
#include <vector>

#include "data/SaveRecordsFwd.h"
#include "engine/core/Math.h"

namespace Quenzo {

class LevelGate;
class LevelSection;
struct QuestLevelData;

class PlayedLevel {
 public:
  virtual ~PlayedLevel() = default;

  // The level's sections in their order of generation.
  virtual std::vector<LevelSection*> PlayedSections() const = 0;
  virtual std::string PartsHash() const = 0;
  virtual std::string RandHash() const = 0;
  // The quest level data the level was built for; null when it has none.
  virtual const Quenzo::QuestLevelData* PlayedQuestLevelData() const = 0;
  // The generator's counters and seed as they stand after building this level.
  virtual ClientServerShared::QuestGenerationData CurrentGenerationData() const = 0;
  // The section whose ground holds this world position; null when none does.
  virtual LevelSection* SectionAtWorldPosition(engine::Vector3 worldPosition) const = 0;
  // The level's gates (first in section order); null when it has none.
  virtual LevelGate* EntranceGate() const { return nullptr; }
  virtual LevelGate* ExitGate() const { return nullptr; }
  virtual LevelGate* CheckpointGate() const { return nullptr; }
  // Opens the exit gate's doors once every battle of the level is won.
  virtual void CheckOpenExitGateDoor() {}
  // The level's ground, which a lesson's hand is laid on; the floor at height 0 by default.
  virtual engine::Plane GroundPlane() const { return engine::Plane(engine::Vector3::up, engine::Vector3::zero); }
  // The character now fights on the section.
  virtual void SetLevelSectionAsActive(LevelSection& section) { (void)section; }
};

// Who knows the level being played (the level controller); registered as
// `Service<ActiveLevelSource>`.
class ActiveLevelSource {
 public:
  virtual ~ActiveLevelSource() = default;
  // Null outside a quest level.
  virtual PlayedLevel* ActivePlayedLevel() const = 0;
};

}  // namespace Quenzo
