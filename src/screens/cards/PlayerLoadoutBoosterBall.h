#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "screens/cards/PlayerLoadoutBooster.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class PlayerLoadoutBoosterConfig;

// The extra-ball offer: one more ball for good, for soft currency while fewer than
// `RedeemCountBeforeRestrictions` were redeemed (a video when short), then for a video up to
// the quest's allowance, then locked; gone once every priced ball is redeemed.
class PlayerLoadoutBoosterBall : public PlayerLoadoutBooster {
 public:
  static PlayerLoadoutBoosterBall* Create(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size);

  // The mode for `redeemed` extra balls, a balance and a quest number.
  static PlayerLoadoutBoosterMode ChooseMode(int redeemed, int softBalance, const PlayerLoadoutBoosterConfig& config,
                                             int currentQuestNumber);
  // "{n} Balls " for the character's total.
  static std::string BallsText(int totalBalls);

  void OnEnable() override;
  void RefreshOffer();
  void Init(PlayerLoadoutBoosterMode mode) override;
  void OnPressedBooster() override;

  int RedeemedCount() const;
  const std::string& BallIcon() const { return _ballIcon->spriteName; }

 private:
  // Counts the redeemed ball and commits, with what the caller spent.
  void RedeemedExtraBallBooster(bool fromVideo);
  int TotalBallsToEquip() const;

  engine::Ref<engine::Image> _ballIcon;
};

}  // namespace Quenzo
