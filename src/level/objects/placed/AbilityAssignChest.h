/*
 * A placed chest whose opened state lives in its record, so opening it by either route sets the
 * same flag.
 */
#pragma once
#include "level/objects/AssignChest.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/AbilityAssignChestData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class AbilityAssignChest : public PlacedObject<AbilityAssignChestData, AssignChest> {
 public:
  void Open() { _data.Opened = true; }
  void OpenGiftBox() override { Open(); }
  bool Opened() const { return _data.Opened; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 protected:
  // Gives the AssignChest base the section this object was placed in.
  LevelSection* ChestSection() const override { return Section(); }
};

}  // namespace Quenzo
