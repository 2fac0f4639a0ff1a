#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/EnemyPlaceholderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// A slot for an enemy that generation fills; as with `Placeholder`, only a section built
// outside play holds these as objects, under its enemies.
class EnemyPlaceholder : public PlacedObject<EnemyPlaceholderData> {
 public:
  using PlacedObject<EnemyPlaceholderData>::Init;
  void Init(const EnemyPlaceholderData& data) override;
  EnemyPlaceholderType PlaceholderType() const { return _data.EnemyType; }
  EnemyPlaceholderSize PlaceholderSize() const { return _data.EnemySize; }
  bool TakeOwnershipOfDamageablesAbove() const { return _data.TakeOwnershipOfDamageablesAbove; }
  // Builds the section's records of this kind when the section is not playing.
  static void PlaceAll(ObjectPlacing& placing);
};

// Finds the section's enemy placeholders under its enemies.
void CollectEnemyPlaceholders(LevelSectionObjects& objects);

}  // namespace Quenzo
