/*
 * Builds placeholder objects from a section's records, but only when there is a section and it is
 * not playing. Each one is a bare object created under the placing parent, with no template
 * involved, and Init gives it its local pose.
 */
#include "level/objects/placed/Placeholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void Placeholder::Init(const PlaceholderData& data) {
  _data = data;
  transform().SetLocalPosition(data.LocalPosition);
  transform().SetLocalEulerAngles(data.LocalRotation);
}

void Placeholder::PlaceAll(ObjectPlacing& placing) {
  if (!placing.section || placing.section->_isPlaying) return;
  for (const auto& r : placing.data.PlaceholderData) {
    auto* go = engine::GameObject::Create("Placeholder", placing.parent);
    auto& o = ObjectPlacing::Ensure<Placeholder>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
