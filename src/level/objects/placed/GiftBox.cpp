#include "level/objects/placed/GiftBox.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void GiftBox::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.GiftBoxData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::GiftBoxPrefab), "gift box", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.LocalPosition, r.LocalRotation);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto& o = ObjectPlacing::Ensure<GiftBox>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
