#pragma once

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// Builds the section's ground balls that are not collected yet.
void PlaceGroundProjectiles(ObjectPlacing& placing);
void CollectGroundProjectiles(LevelSectionObjects& objects);

}  // namespace Quenzo
