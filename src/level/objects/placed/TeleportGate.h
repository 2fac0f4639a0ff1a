#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/TeleportGateData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class TeleportGate : public PlacedObject<TeleportGateData> {
 public:
  using PlacedObject<TeleportGateData>::Init;
  bool IsLevelEntranceGate() const { return _data.IsLevelEntranceGate; }
  bool IsLevelExitGate() const { return _data.IsLevelExitGate; }
  TeleportGateTeleportType TeleportType() const { return _data.TeleportType; }
  void Init(const TeleportGateData& data) override;
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
