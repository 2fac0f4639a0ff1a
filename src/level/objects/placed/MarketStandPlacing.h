#pragma once

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// Builds the section's market stands.
void PlaceMarketStands(ObjectPlacing& placing);
void CollectMarketStands(LevelSectionObjects& objects);

}  // namespace Quenzo
