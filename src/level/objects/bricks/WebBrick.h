#pragma once
#include <vector>

#include "level/objects/Brick.h"

namespace Quenzo {

// A sticky brick: a ball that touches it is caught, carried a unit on and then sent back to
// the player. Each catch wears the web, which fades as it goes and is not needed to win.
class WebBrick : public Brick {
 public:
  enum class BrickModel {
    BrickInFrontModel = 0,
    BrickOnLeftModel = 1,
    BrickOnRightModel = 2,
    BricksAllAroundModel = 3,
    BricksBothSidesOrBehindModel = 4
  };

  // Template looks, one shown at a time.
  engine::Ref<engine::GameObject> _brickInFrontModel;
  engine::Ref<engine::GameObject> _brickOnLeftModel;
  engine::Ref<engine::GameObject> _brickOnRightModel;
  engine::Ref<engine::GameObject> _brickBothSidesOrBehindModel;
  engine::Ref<engine::GameObject> _bricksAllAroundModel;

  // The look for the recorded neighbours: behind (z + 1), left, right, in front (z - 1).
  static BrickModel ModelFor(bool behind, bool left, bool right, bool front);

  const std::vector<engine::Ref<Projectile>>& ProjectilesInWeb() const { return _projectilesInWeb; }
  BrickModel ShownModel() const { return _shownModel; }

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void CalculateModelBasedOnSurroundingBricks();
  void TurnOnCorrectModel(BrickModel brickModel);
  // Fades from full to half opacity as health goes.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void ReduceAlphaWithHealth();
  virtual void ProjectileHit(Projectile& projectile);
  // Every ball that touches the web is caught.
  bool CatchBall(Projectile& ball) override {
    ProjectileHit(ball);
    return true;
  }
  // Breaks and lets go of every ball it holds.
  void Kill() override;
  void AttackPlayer() override { Kill(); }
  void OnSectionComplete() override;
  void OnDisable() override;
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine ReleaseRoutine(engine::Ref<Projectile> projectile);
  // Sends the ball home if the web still holds it.
  void Release(const engine::Ref<Projectile>& projectile);
  void ReleaseAll();
  engine::GameObject* LookOf(BrickModel brickModel) const;

  std::vector<engine::Ref<Projectile>> _projectilesInWeb;
  BrickModel _shownModel = BrickModel::BricksBothSidesOrBehindModel;
};

}  // namespace Quenzo
