/*
 * Turns a section's angel records into placed, tracked objects, and marks an angel's own record
 * once its ability is granted.
 */
#include "level/objects/placed/AbilityAngel.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void AbilityAngel::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.AbilityAngelData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::AbilityAngelPrefab), "ability angel", "");
    // A record that yields no object is skipped, and the others are still built.
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<AbilityAngel>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

void AbilityAngel::GrantAbility() {
  // The flag goes into this object's _data.
  _data.AbilityGranted = true;
  gameObject().SetActive(false);
}

}  // namespace Quenzo
