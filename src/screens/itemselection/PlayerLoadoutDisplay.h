#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class CardUILoadout;
class PlayerLoadoutBoosterBall;

// The loadout strip over Play: the equipped armour, ball and skill cards with the small
// extra-ball offer once the armory is open, the large offer alone before.
class PlayerLoadoutDisplay : public engine::Component {
 public:
  // The strip's parts go onto `container` (the level select's loadout panel), the small offer
  // as "BallBooster", the large one as "BallBoosterLarge".
  static PlayerLoadoutDisplay* AddTo(engine::GameObject& container);

  void RefreshLoadout();

  CardUILoadout& ArmourTile() const { return *_armourPlayerLoadoutUI; }
  CardUILoadout& BallTile() const { return *_ballPlayerLoadoutUI; }
  CardUILoadout& SkillTile() const { return *_skillPlayerLoudoutUI; }
  PlayerLoadoutBoosterBall& SmallBooster() const { return *_ballBooosterUI; }
  PlayerLoadoutBoosterBall& LargeBooster() const { return *_ballBooosterLargeUI; }

 private:
  void Build();

  engine::Ref<CardUILoadout> _armourPlayerLoadoutUI, _ballPlayerLoadoutUI, _skillPlayerLoudoutUI;
  engine::Ref<PlayerLoadoutBoosterBall> _ballBooosterUI, _ballBooosterLargeUI;
};

}  // namespace Quenzo
