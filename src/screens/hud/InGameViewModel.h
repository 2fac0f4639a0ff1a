#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "level/objects/ActionVolume.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class BattleAlert;
class BossDefeatedUI;
class BringProjectilesBackUI;
class ComboPointsUI;
class DamageVignette;
class EnemyIncomingUI;

// The HUD over a quest level: health, ball counter, alerts, banners, the damage vignette,
// the combo widget and the pause button. It owns no rules: the game flow and the character
// tell it of each battle moment, and it reads health and balls every frame.
// Registered as the level's `InGameScreen`: action volumes hide it while they offer their
// action and show it again after.
class InGameViewModel : public ViewModel, public InGameScreen {
 public:
  static constexpr const char* cBattleCompleteString = "Complete!";
  static constexpr const char* cBattleBeginString = "Battle Begin";
  static constexpr const char* cBattleRoundString = "Round ";

  ~InGameViewModel() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Init();
  void ShowInGame() override { Show(); }
  void HideInGame() override { Hide(); }

  void BattleBegin();
  void WaitingForShot();
  void ShotFired();
  // At the end of an enemy turn that left the battle running; `currentTurn` is the
  // section's turn counter before it is increased.
  void SectionTurnEnd(int currentTurn);
  void BattleComplete();
  void FlashDamageVignette();
  void ScaleHealthContainer(bool gainedHealth);
  void SetConfettiPlayState(bool shouldPlay) { _confettiPlaying = shouldPlay; }
  void ClearBattleAlertString() { _battleAlertString.reset(); }
  void SetBringBackProjectilesUIActiveState(bool /*active*/) {}
  void OnPressPauseButton();

  ComboPointsUI& GetComboPointsUI() const { return *_comboPointsUI; }
  BattleAlert& GetBattleAlert() const { return *_battleAlert; }
  BattleAlert& GetBattleAlertLarge() const { return *_battleAlertLarge; }
  BossDefeatedUI& GetBossDefeatedUI() const { return *_bossDefeatedUI; }
  EnemyIncomingUI& GetEnemyIncomingUI() const { return *_enemyIncomingUI; }
  DamageVignette& GetDamageVignette() const { return *_damageVignette; }
  BringProjectilesBackUI& GetBringProjectilesBackUI() const { return *_bringProjectilesBackUI; }
  engine::RectTransform& FastForwardUI() const { return *_fastForwardUI; }
  engine::Button& PauseButton() const { return *_pauseButton; }
  const std::string& HealthText() const { return _healthText->text; }
  const std::string& ProjectileText() const { return _projectileText->text; }
  bool ProjectileCounterShowing() const { return _projectileContainer->gameObject().activeSelf(); }
  engine::Transform& ProjectileContainer() const { return _projectileContainer->transform(); }
  engine::Transform& HealthContainer() const { return _healthContainer->transform(); }
  engine::Transform& HealthImage() const { return _healthImage->transform(); }
  float Alpha() const { return _canvasGroup->alpha; }
  const std::optional<std::string>& BattleAlertString() const { return _battleAlertString; }

 private:
  void ScaleProjectileContainer();

  engine::Ref<ComboPointsUI> _comboPointsUI;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<BattleAlert> _battleAlert, _battleAlertLarge;
  engine::Ref<BossDefeatedUI> _bossDefeatedUI;
  engine::Ref<EnemyIncomingUI> _enemyIncomingUI;
  engine::Ref<engine::Text> _healthText;
  engine::Ref<engine::RectTransform> _healthContainer;
  engine::Ref<engine::Image> _healthImage;
  engine::Ref<DamageVignette> _damageVignette;
  engine::Ref<engine::RectTransform> _projectileContainer;
  engine::Ref<engine::Text> _projectileText;
  engine::Ref<engine::Image> _projectileImage;
  engine::Ref<engine::RectTransform> _fastForwardUI;
  engine::Ref<BringProjectilesBackUI> _bringProjectilesBackUI;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _pauseButton;
  engine::Vector2 _initialProjectileContainerSize{1, 1};
  int _currentDisplayedProjectileCount = 0;
  int _currentDisplayedProjectileText = -1;
  bool _initiated = false;
  float _currentShowedPlayerHealth = 0;
  std::optional<std::string> _battleAlertString;
  bool _confettiPlaying = false;
};

}  // namespace Quenzo
