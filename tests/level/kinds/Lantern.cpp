/*
 * Turns lantern records into placed objects and back again, and registers both directions as one
 * kind. PlaceAll reads the records from the section's data, poses and initialises an object for
 * each and has it tracked; RecordAll goes through the tracked lanterns and writes them under the
 * same list name, so that what it saves can be placed again.
 */
#include "level/kinds/Lantern.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/ObjectRecordJson.h"

namespace LevelTest {

using namespace Quenzo;

void Lantern::PlaceAll(ObjectPlacing& placing) {
  const engine::TemplateRef lantern{cTemplate};
  for (const auto& r : ObjectRecords::KindList<LanternData>(placing.data, cListName)) {
    auto* go = placing.Make(&lantern, "lantern", r.ID.value_or(""));
    // A record for which no object could be made is skipped, and the rest are still placed.
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<Lantern>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

void Lantern::RecordAll(const LevelSectionObjects& objects, SpawnableObjectsData& record) {
  std::vector<LanternData> lanterns;
  for (const auto& ref : objects.ListOf<Lantern>())
    if (const Lantern* lantern = ref.Get()) {
      LanternData d = lantern->GetData();
      // The pose is read from the transform, so a lantern moved after placing is saved where it
      // stands now.
      d.Position = lantern->transform().localPosition();
      d.Rotation = LocalEuler(lantern->transform());
      lanterns.push_back(d);
    }
  ObjectRecords::SetKindList(record, cListName, lanterns);
}

void RegisterLantern() {
  // Both checks let the function be called again without registering anything twice.
  if (!engine::Templates::Exists(Lantern::cTemplate))
    engine::Templates::Register(Lantern::cTemplate, [](engine::GameObject&) {});
  if (!PlacedObjectKinds::Kinds().Contains(Lantern::cListName))
    PlacedObjectKinds::Add(Lantern::cListName, Lantern::PlaceAll, CollectOf<Lantern>, Lantern::RecordAll);
}

}  // namespace LevelTest
