/*
 * Records which battles are won and which objects each section holds, both by section ID, and
 * answers lookups from that record. Each new snapshot rebuilds it from the given sections.
 */
#include "level/sections/LevelSnapshot.h"

#include <algorithm>

#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionObjects.h"

namespace Quenzo {

bool MemoryLevelSnapshot::IsBattleCompleted(const std::string& sectionID) const {
  return std::find(CompletedLevelBattles.begin(), CompletedLevelBattles.end(), sectionID) !=
         CompletedLevelBattles.end();
}

const SpawnableObjectsData* MemoryLevelSnapshot::FindSectionObjects(const std::string& sectionID) const {
  auto it = SectionObjectsData.find(sectionID);
  return it == SectionObjectsData.end() ? nullptr : &it->second;
}

void MemoryLevelSnapshot::TakeLevelSnapshot(const std::vector<LevelSection*>& sections) {
  SectionObjectsData.clear();
  CompletedLevelBattles.clear();
  for (LevelSection* section : sections) {
    if (!section) continue;
    // Comes first because the objects container is used below without a null check.
    section->GetOrCreateContainers();
    LevelSectionObjects* objects = section->Objects();
    objects->FindObjects(section);
    // Keyed by ID, so of two sections with the same ID the later one's objects remain.
    SectionObjectsData[section->UniqueID()] = SpawnableObjectsData(*objects);
    if (section->BattleComplete() && section->GetLevelSectionData() && section->GetLevelSectionData()->IsBattle)
      CompletedLevelBattles.push_back(section->UniqueID());
  }
}

}  // namespace Quenzo
