#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ProjectileConfig;

// A ball's icon; tapping it opens the owned-balls screen over the battle.
class ProjectileUI : public engine::Component {
 public:
  void Awake() override;
  virtual void SetupProjectileUIObject(std::shared_ptr<Quenzo::ProjectileConfig> config);
  virtual void OnRefreshProjectiles();
  virtual void RefreshUI();
  void OpenOwnedProjectilesViewmodel();

  const std::shared_ptr<Quenzo::ProjectileConfig>& ProjectileConfig() const { return _projectileConfig; }
  // The sprite the icon shows.
  const std::string& IconName() const { return _projectileIconName->text; }
  engine::Button& Button() const { return *_button; }

 protected:
  engine::Ref<engine::Image> _projectileImage;
  engine::Ref<engine::Text> _projectileIconName;
  engine::Ref<engine::Image> _projectileIcon;
  engine::Ref<engine::Text> _projectileXPLevel, _projectileCurrentXP;
  engine::Ref<engine::Image> _projectileXPFillImage;
  std::shared_ptr<Quenzo::ProjectileConfig> _projectileConfig;
  engine::Ref<engine::Button> _button;
};

// The larger ball card; its level-up parts have no behaviour yet.
class ProjectileUIDetailed : public ProjectileUI {
 public:
  void Awake() override;
  void SetupProjectileUIObject(std::shared_ptr<Quenzo::ProjectileConfig> config) override;
  void RefreshUI() override;
  void UpdateXP() {}
  void ShowProjectileDescriptionPanel() {}
  void OnUpgradeProjectileButton() {}

 private:
  engine::Ref<engine::Text> _projectileTitle;
  engine::Ref<engine::Button> _projectileUpgradeButton;
  engine::Ref<engine::RectTransform> _xpFillContainer, _projectileLevelContainer;
};

// Holds the ball widgets under one parent; waits for the game's loading before it is used.
class ProjectilesUIManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void InitProjectileUI() {}
  void OnRefreshProjectiles();
  // A widget for the ball under the parent (where widgets go is the layout's choice).
  ProjectileUI* AddProjectileUI(std::shared_ptr<ProjectileConfig> config);

  const std::vector<engine::Ref<ProjectileUI>>& OwnedProjectileUI() const { return _ownedProjectileUI; }
  bool LoadingDone() const { return _loadingDone; }

 private:
  engine::Routine WaitForLoadingRoutine();
  engine::Ref<engine::RectTransform> _projectileUIParent;
  std::vector<engine::Ref<ProjectileUI>> _ownedProjectileUI;
  bool _loadingDone = false;
};

// The owned-balls screen: a stand-in whose list is empty; closing it brings the HUD back.
class OwnedProjectileViewModel : public ViewModel {
 public:
  void Awake() override;
  void OnClosePressed();
  engine::Button& CloseButton() const { return *_closeButton; }

 private:
  engine::Ref<engine::Button> _closeButton;
};

}  // namespace Quenzo
