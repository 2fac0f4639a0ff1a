#include "level/objects/placed/EnemyPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void CollectEnemyPlaceholders(LevelSectionObjects& objects) {
  if (LevelSection* owner = objects._levelSection.Get())
    if (LevelSectionEnemies* enemies = owner->Enemies())
      objects.Collect<EnemyPlaceholder>(false, &enemies->transform());
}

}  // namespace Quenzo
