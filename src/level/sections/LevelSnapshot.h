#pragma once
#include <map>
#include <string>
#include <vector>

#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

class LevelSection;

// The current quest's level snapshot as a section sees it when it is bound: which battles
// were won and the objects each section held. Quest progression keeps it in the save and
// registers it as `Service<LevelSnapshot>`.
class LevelSnapshot {
 public:
  virtual ~LevelSnapshot() = default;
  virtual bool IsBattleCompleted(const std::string& sectionID) const = 0;
  // The saved objects of the section, or null.
  virtual const SpawnableObjectsData* FindSectionObjects(const std::string& sectionID) const = 0;
};

// A snapshot held in memory: what quest progression writes into the save.
class MemoryLevelSnapshot : public LevelSnapshot {
 public:
  std::map<std::string, SpawnableObjectsData> SectionObjectsData;
  std::vector<std::string> CompletedLevelBattles;

  bool IsBattleCompleted(const std::string& sectionID) const override;
  const SpawnableObjectsData* FindSectionObjects(const std::string& sectionID) const override;
  // Records every section, in level order: its objects as they stand now, and its battle
  // when it is won. The previous snapshot is cleared first.
  void TakeLevelSnapshot(const std::vector<LevelSection*>& sections);
};

}  // namespace Quenzo
