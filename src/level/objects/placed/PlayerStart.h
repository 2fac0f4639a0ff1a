#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/PlayerStartData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class PlayerStart : public PlacedObject<PlayerStartData> {
 public:
  const std::optional<std::string>& ID() const { return _data.ID; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
