#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "level/generation/GenerationRecords.h"
#include "level/generation/GenerationSettings.h"

namespace Quenzo {

class Level;
class LevelConstructor;
class QuestConfig;

// Turns a quest, a level number and the quest's generation record into a playable level:
// construction, the level's sections, cache, bounds, textures, aiming lines, pathfinding.
// Its object is the level's root, so showing or hiding it shows or hides the level.
class LevelLoader : public engine::Component {
 public:
  engine::Ref<Level> level;
  engine::Ref<LevelConstructor> levelConstructor;
  bool _isGenerating = false;

  // Finds or adds the level and constructor on this object.
  void Awake() override;

  Level* GetLevel() const { return level.Get(); }
  LevelConstructor* GetLevelConstructor() const { return levelConstructor.Get(); }
  bool IsGenerating() const { return _isGenerating; }

  // Builds the level over frames. `loadedSnapshot` (may be null) is checked against the
  // built parts and cleared on a mismatch, keeping the count of won battles. The record
  // the level was built from (with its recorded inputs) is `GeneratedRecord()` afterwards.
  engine::Routine GenerateLevel(std::shared_ptr<QuestConfig> questConfig, int levelInQuest,
                                const QuestCheckpointSnapshot* checkpointSnapshot, LevelSnapshotData* loadedSnapshot,
                                QuestGenerationData questGenerationData, GenerationSettings generationSettings);
  // The same stages in one call, for tools and tests that run no frames.
  void GenerateLevelNow(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                        const QuestCheckpointSnapshot* checkpointSnapshot, LevelSnapshotData* loadedSnapshot,
                        const QuestGenerationData& questGenerationData, const GenerationSettings& generationSettings);
  const QuestGenerationData& GeneratedRecord() const { return _generatedRecord; }

  void Show();
  void Hide();

 private:
  // The stages before the first frame wait: construction, hashes, snapshot check, sections.
  void BuildSections(const std::shared_ptr<QuestConfig>& questConfig, int levelInQuest,
                     LevelSnapshotData* loadedSnapshot, const GenerationSettings& generationSettings);
  QuestGenerationData _generatedRecord;
};

}  // namespace Quenzo
