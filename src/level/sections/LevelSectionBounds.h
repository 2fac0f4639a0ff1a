#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class LevelSection;
class LevelSectionData;
class QuenzoRandom;

// The fixed boxes of one section, computed once from its record and world cell. A new
// generator holds zero boxes until CalculateAllBounds has run.
class BoundsGenerator {
 public:
  const engine::BoundsInt& FullSectionBoundsIntLocal() const { return _fullSectionBoundsIntLocal; }
  const engine::BoundsInt& FullSectionBoundsIntWorld() const { return _fullSectionBoundsIntWorld; }
  const engine::Bounds& FullSectionBoundsLocal() const { return _fullSectionBoundsLocal; }
  const engine::Bounds& FullSectionBoundsWorld() const { return _fullSectionBoundsWorld; }
  const engine::BoundsInt& PlayableAreaBoundsIntLocal() const { return _playableAreaBoundsIntLocal; }
  const engine::Bounds& PlayableAreaBoundsLocal() const { return _playableAreaBoundsLocal; }
  const engine::BoundsInt& PlayableAreaBoundsIntWorld() const { return _playableAreaBoundsIntWorld; }
  const engine::Bounds& PlayableAreaBoundsWorld() const { return _playableAreaBoundsWorld; }
  const engine::BoundsInt& PlayableExtendedBoundsIntLocal() const { return _playableExtendedBoundsIntLocal; }
  const engine::Bounds& PlayableExtendedBoundsLocal() const { return _playableExtendedBoundsLocal; }
  const engine::BoundsInt& PlayableExtendedBoundsIntWorld() const { return _playableExtendedBoundsIntWorld; }
  const engine::Bounds& PlayableExtendedBoundsWorld() const { return _playableExtendedBoundsWorld; }
  const engine::Bounds& TopThirdPlayableAreaBoundsLocal() const { return _topThirdPlayableAreaBoundsLocal; }
  const engine::Bounds& MiddleThirdPlayableAreaBoundsLocal() const { return _middleThirdPlayableAreaBoundsLocal; }
  const engine::Bounds& BottomThirdPlayableAreaBoundsLocal() const { return _bottomThirdPlayableAreaBoundsLocal; }
  const engine::Bounds& TopHalfPlayableAreaBoundsLocal() const { return _topHalfPlayableAreaBoundsLocal; }
  const engine::Bounds& BottomHalfPlayableAreaBoundsLocal() const { return _bottomHalfPlayableAreaBoundsLocal; }

  void CalculateAllBounds(const LevelSectionData& record, engine::Vector3Int worldCell);
  // The smallest row of the record's bricks and enemies, 999 when it has none.
  static int GetClosestDamageableLocalZ(const LevelSectionData& record);
  // Cell p of size s fills the space from p − 0.5 to p + s − 0.5.
  static engine::Bounds ConvertBoundsIntToBounds(const engine::BoundsInt& box);

 private:
  engine::BoundsInt _fullSectionBoundsIntLocal;
  engine::BoundsInt _fullSectionBoundsIntWorld;
  engine::Bounds _fullSectionBoundsLocal;
  engine::Bounds _fullSectionBoundsWorld;
  engine::BoundsInt _playableAreaBoundsIntLocal;
  engine::Bounds _playableAreaBoundsLocal;
  engine::BoundsInt _playableAreaBoundsIntWorld;
  engine::Bounds _playableAreaBoundsWorld;
  engine::BoundsInt _playableExtendedBoundsIntLocal;
  engine::Bounds _playableExtendedBoundsLocal;
  engine::BoundsInt _playableExtendedBoundsIntWorld;
  engine::Bounds _playableExtendedBoundsWorld;
  engine::Bounds _topThirdPlayableAreaBoundsLocal;
  engine::Bounds _middleThirdPlayableAreaBoundsLocal;
  engine::Bounds _bottomThirdPlayableAreaBoundsLocal;
  engine::Bounds _topHalfPlayableAreaBoundsLocal;
  engine::Bounds _bottomHalfPlayableAreaBoundsLocal;
};

// The section's boxes. A component on the section's object, so the combat code that
// reaches it from the section keeps working; the boxes themselves live in the generator,
// which every calculation replaces.
class LevelSectionBounds : public engine::Component {
 public:
  static constexpr int cSectionHeight = 8;

  enum class BoundsArea {
    PlayableArea = 0,
    BottomHalfPlayableArea = 1,
    TopHalfPlayableArea = 2,
    TopThirdPlayableArea = 3,
    MiddleThirdPlayableArea = 4,
    BottomThirdPlayableArea = 5
  };

  // Mirrors of the generator's boxes read by the ball and hittable code.
  engine::Bounds _playableAreaBoundsLocal;
  engine::BoundsInt _playableAreaBoundsIntLocal;
  engine::BoundsInt _fullSectionBoundsIntWorld;

  const BoundsGenerator* GetBoundsGenerator() const { return _boundsGenerator.get(); }

  void CalculateSectionBounds(const LevelSectionData& record, engine::Vector3Int worldCell);
  // From the live section's own values (a record made from its grid, aiming row, attack
  // depth and bricks).
  void GenerateBounds(const LevelSection& section);

  engine::Bounds GetWorldBoundsForArea(BoundsArea area) const;
  engine::Bounds GetLocalBoundsForArea(BoundsArea area) const;

  // Draws x, then y, then z; from `random` when given, else the engine's source.
  static engine::Vector3 RandomPointInBounds(const engine::Bounds& box, QuenzoRandom* random);
  static engine::Vector3 RandomPointInBounds(const engine::BoundsInt& box, QuenzoRandom* random);
  static engine::Vector3Int RandomPointInBoundsInt(const engine::BoundsInt& box);
  static engine::BoundsInt ConvertLocalBoundsIntToWorldInt(const engine::BoundsInt& box, engine::Vector3Int worldCell);
  static engine::Bounds ConvertLocalBoundsToWorldBounds(const engine::Bounds& box, engine::Vector3Int worldCell);

 private:
  std::shared_ptr<BoundsGenerator> _boundsGenerator;
};

}  // namespace Quenzo
