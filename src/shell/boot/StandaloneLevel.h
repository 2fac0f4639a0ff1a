#pragma once
#include <memory>

namespace Quenzo {

class LevelLoader;
class QuestConfig;

// Builds one quest level from the quest's seed in a single call, outside play (the level
// tool's way): the catalogues and object templates are set up as the boot chain sets them
// up, and the levels before it are built first so the counters are those play carries.
// The loader is a new scene object; null, logged, without a quest or a root configuration.
LevelLoader* BuildQuestLevelAlone(const std::shared_ptr<QuestConfig>& quest, int levelInQuest, int seed);

}  // namespace Quenzo
