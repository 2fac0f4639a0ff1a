/*
 * A placed object that keeps its broken state in its record and holds the resource resolved for it
 * by Init.
 */
#pragma once
#include <memory>

#include "level/objects/PlacedObject.h"
#include "level/sections/records/BreakableData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class ResourceConfig;

class Breakable : public PlacedObject<BreakableData> {
 public:
  using PlacedObject<BreakableData>::Init;
  // Null when the record names no resource or no config was available.
  std::shared_ptr<ResourceConfig> _dropResource;
  void Init(const BreakableData& data) override;
  // The pointer is borrowed: _dropResource keeps ownership, and another Init may replace it.
  ResourceConfig* DropResource() const { return _dropResource.get(); }
  bool IsBroken() const { return _data.IsBroken; }
  void Break() { _data.IsBroken = true; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
