#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
}

namespace Quenzo {

class AssignChest;
class Buildable;
class LevelSectionGate;
class Projectile;
class ProjectileConfig;

// The in-game screen the volumes hide and show; the screens register it.
class InGameScreen {
 public:
  virtual ~InGameScreen() = default;
  virtual void ShowInGame() = 0;
  virtual void HideInGame() = 0;
};

// Whether a level is being loaded; the level controller registers it. Absent: not loading.
class LevelLoadingState {
 public:
  virtual ~LevelLoadingState() = default;
  virtual bool IsLoading() const = 0;
};

// One thing a volume does when its action button is pressed.
class ActionBase : public engine::Component {
 public:
  // The caller chooses what `parameter` carries.
  virtual void DoAction(const std::any& parameter) = 0;
};

// An invisible box that notices the player's character standing in it. While the character is
// inside it walks instead of running; kinds add what the volume is for.
class ActionVolume : public engine::Component {
 public:
  bool _limitPlayerToWalkSpeedOnly = true;
  std::vector<engine::Ref<ActionBase>> _actions;
  bool _volumeActive = false;
  engine::Ref<engine::BoxCollider> _collider;

  bool VolumeActive() const { return _volumeActive; }
  bool IsPlayerInsideVolume() const;
  virtual void VolumeEnter();
  virtual void VolumeExit();
  virtual void DoActionPressed();

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  // The per-frame enter/exit check; kinds add their own step after it.
  void StepVolume();
  // Whether the volume also notices the character while the game walks it somewhere.
  virtual bool NoticesWalkedCharacter() const { return false; }
  static void ShowInGameScreen();
  static void HideInGameScreen();
};

// Its ring swells while the player stands in it.
class ActivationArea : public ActionVolume {
 public:
  engine::Ref<engine::Transform> _circle;
  void Update() override;
};

// Opens its chest when the player walks in, unless a level is still loading.
class AssignChestActionVolume : public ActionVolume {
 public:
  engine::Ref<AssignChest> _assignChest;
  void VolumeEnter() override;
  void VolumeExit() override;
};

// Feeds the player's carried resources to its buildable while the player stays inside.
class GiveResourceVolume : public ActionVolume {
 public:
  engine::Ref<Buildable> _buildable;
  void Update() override;
};

// Tells its section gate that the player arrived or left; no walk switch, no screen change.
class LevelSectionGateActionVolume : public ActionVolume {
 public:
  engine::Ref<LevelSectionGate> _levelSectionGate;
  void VolumeEnter() override;
  void VolumeExit() override;
};

// Offers one ball kind; pressing the button hands the kind to its actions.
class ProjectileActionVolume : public ActionVolume {
 public:
  std::shared_ptr<Quenzo::ProjectileConfig> _projectileConfig;
  const std::shared_ptr<Quenzo::ProjectileConfig>& ProjectileConfig() const { return _projectileConfig; }
  void VolumeEnter() override;
  void VolumeExit() override;
  void DoActionPressed() override;
};

// One ball of a choice laid out on a table: pressing its volume's button puts the ball in the
// character's bag and clears the table and the other choices.
class SelectProjectileAction : public ActionBase {
 public:
  engine::Ref<engine::GameObject> _tableContainer;
  engine::Ref<engine::GameObject> _actionVolumeContainer;
  engine::Ref<engine::Transform> _projectileSpawnPosition;
  std::vector<engine::Ref<SelectProjectileAction>> _otherSelectProjectileActions;
  engine::Ref<Quenzo::Projectile> _projectile;

  Quenzo::Projectile* Projectile() const { return _projectile.Get(); }
  // For the level designer: true while no spawn position is set.
  bool SpawnPositionSet() const { return !_projectileSpawnPosition; }
  void Start() override;
  void DoAction(const std::any& parameter) override;

 private:
  engine::Routine ChooseRoutine();
};

}  // namespace Quenzo
