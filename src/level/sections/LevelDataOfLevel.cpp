/*
 * Fills a level's record from the live level: the quest's ID if there is one, the environment
 * offset, and the record of each section that yields one.
 */
#include "level/generation/Level.h"

#include "config/QuestLevelData.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

LevelData::LevelData(Level& level) {
  if (const QuestLevelData* quest = level.GetQuestLevelData()) UniqueID = quest->ID;
  EnviromentOffset = level.EnviromentOffset;
  for (const auto& ref : level.LevelSections())
    if (LevelSection* section = ref.Get())
      if (auto record = section->CreateJsonAndData().second) LevelSectionDatas.push_back(*record);
}

}  // namespace Quenzo
