/*
 * Builds skill upgrade traders from a section's records, sharing one prefab. The pose is applied
 * before Init, so a trader is already in place when it receives the section and its record;
 * tracking comes last.
 */
#include "level/objects/placed/SkillUpgradeTrader.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void SkillUpgradeTrader::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.SkillUpgradeTraderData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::SkillUpgradeTrader), "skill upgrade trader", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<SkillUpgradeTrader>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
