/*
 * Turns two lists of trader records into stands and writes the live stands back. Both kinds share
 * one class and one placing loop; a flag picks the template, the list name and the label, and
 * stays on the stand as _attack. Recording reads that flag to sort each stand into the list of its
 * kind.
 */
#include "level/objects/placed/MsMammetTraderStand.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/ObjectRecordJson.h"

namespace Quenzo {

void MsMammetTraderStand::PlaceAll(ObjectPlacing& placing, bool attack) {
  const engine::TemplateRef prefab{attack ? cAttackTemplate : cHealthTemplate};
  for (const auto& r :
       ObjectRecords::KindList<MsMammetTraderData>(placing.data, attack ? cAttackListName : cHealthListName)) {
    auto* go = placing.Make(&prefab, attack ? "attack soup trader" : "health soup trader", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<MsMammetTraderStand>(*go);
    // A stand left at the default false would be recorded among the health traders.
    o._attack = attack;
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

void MsMammetTraderStand::PlaceHealthTraders(ObjectPlacing& placing) { PlaceAll(placing, false); }

void MsMammetTraderStand::PlaceAttackTraders(ObjectPlacing& placing) { PlaceAll(placing, true); }

void MsMammetTraderStand::RecordAll(const LevelSectionObjects& objects, SpawnableObjectsData& record) {
  std::vector<MsMammetTraderData> health, attack;
  for (const auto& ref : objects.ListOf<MsMammetTraderStand>())
    if (const MsMammetTraderStand* stand = ref.Get()) {
      // The copy carries state changed since placing, such as a taken free sip; only the pose is
      // read anew from the transform.
      MsMammetTraderData d = stand->GetData();
      d.Position = stand->transform().localPosition();
      d.Rotation = LocalEuler(stand->transform());
      (stand->_attack ? attack : health).push_back(d);
    }
  // A kind with no live stands writes nothing to the record.
  if (!health.empty()) ObjectRecords::SetKindList(record, cHealthListName, health);
  if (!attack.empty()) ObjectRecords::SetKindList(record, cAttackListName, attack);
}

}  // namespace Quenzo
