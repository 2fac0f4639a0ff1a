/*
 * Builds multiplication gates from a section's records and copies each record's settings onto the
 * gate component beside them. The settings component keeps the record itself, while the gate
 * component is what the section's objects track and collect.
 */
#include "level/objects/placed/MultiplicationGateSettings.h"

#include <memory>

#include "combat/MultiplicationGate.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {

// The ball kind a record names; none for an empty id or a skill level that is no ball.
std::shared_ptr<ProjectileConfig> GateKindOf(const MultiplicationGateData& data, const std::string& gateName) {
  if (!data.ProjectileToSpawnUniqueID || data.ProjectileToSpawnUniqueID->empty()) return nullptr;
  auto* skills = ConfigFinder::Skills();
  if (!skills) return nullptr;
  // A lookup that gives null and a skill of another kind both end as null here, so both reach the
  // log below.
  auto kind = std::dynamic_pointer_cast<ProjectileConfig>(
      skills->GetSkillElementConfigLevelFromID(*data.ProjectileToSpawnUniqueID, data.ProjectileToSpawnLevel));
  if (!kind)
    engine::Log::Error("[MultiplicationGate] '" + *data.ProjectileToSpawnUniqueID + "' is no ball kind; the gate '" +
                       gateName + "' clones the balls that enter it");
  return kind;
}

}  // namespace

// Keeps the record even when the object has no gate to set up. Width and height are corrected
// separately: a size of {0, 3} becomes {1, 3}, and a negative side becomes 1 too.
void MultiplicationGateSettings::Init(const MultiplicationGateData& data) {
  _data = data;
  auto* gate = GetComponent<MultiplicationGate>();
  if (!gate) return;
  gate->_projectileConfigToSpawn = GateKindOf(data, gameObject().name());
  gate->_customTextString = data.CustomTextString.value_or("???");
  gate->_launchAngleMaxWidth = data.LaunchAngleMaxWidth;
  gate->_sizeMultiplierOnceCloned = data.SizeMultiplierOnceCloned;
  gate->_multiplyAmount = data.MultiplicationAmount;
  gate->_forceOncePhysicsAdded = data.ForceOncePhysicsAdded;
  gate->_launchInBursts = data.LaunchInBursts;
  gate->_setTextToMultiplyAmount = data.SetTextToMultiplicationAmount;
  gate->_addPhysicsToBallsOnceMultiplied = data.AddPhysicsToProjectilesOnceMultiplied;
  gate->_color = data.Color;
  // A frame without width or height would catch no ball.
  gate->_size = {data.Size.x > 0 ? data.Size.x : 1.0f, data.Size.y > 0 ? data.Size.y : 1.0f};
  // Setup comes last so that it runs with the record's values already in the gate.
  gate->Setup();
}

void MultiplicationGateSettings::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.MultiplicationGateData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::MultiplicationGate), "multiplication gate", "");
    if (!go) continue;
    go->transform().SetLocalPosition(r.Position);
    // Four zeros are no valid rotation, so identity takes their place; a record of {0, 0, 0, 1}
    // passes through unchanged.
    const bool zero = r.Rotation.x == 0 && r.Rotation.y == 0 && r.Rotation.z == 0 && r.Rotation.w == 0;
    go->transform().SetLocalRotation(zero ? engine::Quaternion::identity : r.Rotation);
    // The gate must be on the object before the settings are initialised, because Init looks it up
    // there and returns early without it.
    auto& gate = ObjectPlacing::Ensure<MultiplicationGate>(*go);
    ObjectPlacing::Ensure<MultiplicationGateSettings>(*go).Init(r);
    placing.objects.Track(gate);
  }
}

void CollectMultiplicationGates(LevelSectionObjects& objects) { objects.Collect<MultiplicationGate>(false); }

}  // namespace Quenzo
