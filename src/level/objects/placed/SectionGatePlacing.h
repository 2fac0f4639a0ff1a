#pragma once

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// Builds the section's gates between sections.
void PlaceSectionGates(ObjectPlacing& placing);
void CollectSectionGates(LevelSectionObjects& objects);

}  // namespace Quenzo
