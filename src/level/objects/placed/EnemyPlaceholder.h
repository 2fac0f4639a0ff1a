#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/EnemyPlaceholderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class EnemyPlaceholder : public PlacedObject<EnemyPlaceholderData> {};

// Finds the section's enemy placeholders under its enemies.
void CollectEnemyPlaceholders(LevelSectionObjects& objects);

}  // namespace Quenzo
