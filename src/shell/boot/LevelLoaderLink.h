#pragma once
// Hands the level loader over to the level controller: the loader builds the levels and
// its level answers what progression asks of the level being played. Sits on the level
// loader's object in the "LevelLoaderScene".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "progression/PlayedLevel.h"

namespace Quenzo {

class Level;
class LevelLoader;
struct QuestGenerationData;

// The generated level as progression sees it.
class GeneratedLevel : public PlayedLevel {
 public:
  explicit GeneratedLevel(LevelLoader* loader) : _loader(loader) {}
  std::vector<LevelSection*> PlayedSections() const override;
  std::string PartsHash() const override;
  std::string RandHash() const override;
  const QuestLevelData* PlayedQuestLevelData() const override;
  ClientServerShared::QuestGenerationData CurrentGenerationData() const override;
  LevelSection* SectionAtWorldPosition(engine::Vector3 worldPosition) const override;
  LevelGate* EntranceGate() const override;
  LevelGate* ExitGate() const override;
  LevelGate* CheckpointGate() const override;
  void CheckOpenExitGateDoor() override;
  engine::Plane GroundPlane() const override;
  void SetLevelSectionAsActive(LevelSection& section) override;
  Quenzo::Level* Level() const;

 private:
  LevelLoader* _loader;
};

class LevelLoaderLink : public engine::Component {
 public:
  ~LevelLoaderLink() override;
  void Awake() override;
  void OnDestroy() override;
  // Gives the level controller this loader's generator; false when either is missing.
  bool HandOver();

  GeneratedLevel* Played() const { return _played.get(); }
  LevelLoader* Loader() const;

 private:
  std::unique_ptr<GeneratedLevel> _played;
  bool _handedOver = false;
};

// The save's generation record in the generator's form and back (same keys).
ClientServerShared::QuestGenerationData ToSaveRecord(const Quenzo::QuestGenerationData& generation);

}  // namespace Quenzo
