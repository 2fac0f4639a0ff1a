#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/PlaceholderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// A slot generation fills (a projectile, an area); in play generation reads the record, so
// only a section built outside play, for authoring, holds these as objects.
class Placeholder : public PlacedObject<PlaceholderData> {
 public:
  using PlacedObject<PlaceholderData>::Init;
  void Init(const PlaceholderData& data) override;
  PlaceholderType Type() const { return _data.Type; }
  // Builds the section's records of this kind when the section is not playing.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
