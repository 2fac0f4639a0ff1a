#pragma once

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// Builds the section's buildables of the catalogue.
void PlaceGenericBuildables(ObjectPlacing& placing);
void CollectGenericBuildables(LevelSectionObjects& objects);

}  // namespace Quenzo
