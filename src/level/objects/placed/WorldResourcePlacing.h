#pragma once

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// Builds the section's pickups that are not collected yet.
void PlaceWorldResources(ObjectPlacing& placing);
void CollectWorldResources(LevelSectionObjects& objects);

}  // namespace Quenzo
