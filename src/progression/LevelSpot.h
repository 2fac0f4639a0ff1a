#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quenzo {

class LevelSpotBuilding;
class LevelSpotCastle;

// One level's place on the overworld path: a tower, or the castle for the boss level.
class LevelSpot : public engine::Component {
 public:
  // Makes both buildings; one is shown once initialised.
  void Build();
  void InitTower(int level, bool active);
  void InitCastle(int level, bool active);
  void ShowSelected(bool selected);
  void Break();
  void Reset();
  engine::Vector3 GetLineEndPoint() const;
  engine::Vector3 GetCircleTransitionPoint() const;

  LevelSpotBuilding* Tower() const { return _tower.Get(); }
  LevelSpotBuilding* Castle() const { return _castle.Get(); }
  LevelSpotCastle* CastleChest() const { return _chest.Get(); }
  // The building shown, or null.
  LevelSpotBuilding* Shown() const;

 private:
  engine::Ref<LevelSpotBuilding> _tower, _castle;
  engine::Ref<LevelSpotCastle> _chest;
};

}  // namespace Quenzo
