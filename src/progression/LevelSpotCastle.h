#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

// The boss building's chest: its lid opens when the boss reward is paid.
class LevelSpotCastle : public engine::Component {
 public:
  void Build();
  void OnEnable() override;
  void OpenChest();
  bool LidOpen() const;
  // Where the reward's coins fly from.
  engine::Vector3 CoinDooberLocation() const;

 private:
  engine::Ref<engine::Transform> _chest, _chestLid, _coinDooberLocation;
};

}  // namespace Quenzo
