#include "level/objects/placed/MultiplicationGateSettings.h"

#include "combat/MultiplicationGate.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void MultiplicationGateSettings::Init(const MultiplicationGateData& data) {
  _data = data;
  if (auto* gate = GetComponent<MultiplicationGate>()) {
    gate->_multiplyAmount = data.MultiplicationAmount;
    gate->_sizeMultiplierOnceCloned = data.SizeMultiplierOnceCloned;
    gate->_addPhysicsToBallsOnceMultiplied = data.AddPhysicsToProjectilesOnceMultiplied;
    gate->_forceOncePhysicsAdded = data.ForceOncePhysicsAdded;
  }
}

void MultiplicationGateSettings::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.MultiplicationGateData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::MultiplicationGate), "multiplication gate", "");
    if (!go) continue;
    go->transform().SetLocalPosition(r.Position);
    const bool zero = r.Rotation.x == 0 && r.Rotation.y == 0 && r.Rotation.z == 0 && r.Rotation.w == 0;
    go->transform().SetLocalRotation(zero ? engine::Quaternion::identity : r.Rotation);
    auto& gate = ObjectPlacing::Ensure<MultiplicationGate>(*go);
    ObjectPlacing::Ensure<MultiplicationGateSettings>(*go).Init(r);
    placing.objects.Track(gate);
  }
}

void CollectMultiplicationGates(LevelSectionObjects& objects) { objects.Collect<MultiplicationGate>(false); }

}  // namespace Quenzo
