#pragma once
#include "combat/Character.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "progression/ProgressionService.h"
#include "screens/BattleScreens.h"
#include "screens/ScreenLinks.h"
#include "shell/GameController.h"

namespace Quenzo {

class GameController;
class QuestConfig;
class SkillConfig;
class QuestProgression;

// Feeds the battle screens from the running game: the player's character as the HUD reads
// it, the game controller's turns and battle end, the death that opens the failed screen,
// and the quest: the level controller and quest progression answer the level-complete
// screens, which the exit gate opens. Without a quest (an authored battle alone) a won
// battle is a won one-level quest, and leaving (continue, give up, abandon) starts the
// battle again.
class BattleHudBridge : public engine::Component,
                        public HudCharacter,
                        public QuestFlow,
                        public FlowScreens,
                        public BattleProgress,
                        public OwnedAbilitiesSource {
 public:
  ~BattleHudBridge() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void SetScreens(const BattleScreens& screens) { _screens = screens; }

  // HudCharacter
  float PlayerHealth() const override;
  int CharacterMaxHealth() const override;
  int EquippedProjectileCount() const override;
  int TotalBallsToEquip() const override { return EquippedProjectileCount(); }
  int HitsThisTurn() const override;
  int TotalPointsThisTurnNewMetaMode() const override;
  void ReturnProjectilesToPlayer() override;
  // Abilities and charge: the character's ability part, through screens/hud/HudAbilities.
  float ChargeAbilityPercent() const override;
  void UseChargeAblity() override;
  std::optional<int> OwnedAbilityCount(const AbilityConfig& ability) const override;
  void UseStackableAbility(const AbilityConfig& ability) override;
  bool CanUseAbilityNow(const AbilityConfig& ability) const override;
  bool HasActiveSection() const override;
  bool HasAliveEnemiesInsideSection() const override { return true; }
  bool IsInOverworld() const override { return false; }

  // QuestFlow
  bool IsGameInProgress() const override;
  bool IsSectionInProgress() const override;
  bool IsPaused() const override;
  float TimeScale() const override;
  void PauseGame(bool pause, float timeScaleToReturnTo) override;
  // A held bomb is given back, the battle screens close and the quest's progress is
  // cleared; the teleport out follows.
  void QuestAbandoned() override;
  // As an abandon: the held bomb back, the battle screens closed and the failed quest
  // recorded (its progress cleared); the teleport out follows.
  void QuestFailed() override;
  void QuestFinished() override;
  void LevelCompleted() override;
  void RevivePlayer(float healthFraction, bool superRevive) override;
  void TeleportToOverworldFromQuest(bool save, bool questComplete) override;
  void TeleportToQuestGate(int levelInQuest, bool save) override;
  void EnterHub() override;
  void ResetCurrentPointsInLevel() override;
  int QuestNumber() const override;
  int CurrentLevelInQuest() const override;
  int TotalLevelsInQuest() const override;
  bool IsPlayerOnFinalQuestLevel() const override;
  bool IsBossLevel(int levelInQuest) const override;
  int CurrentQuestLevelStars() const override;
  int CurrentQuestLevelPoints() const override;
  int TotalStarsForQuest() const override;
  int FurthestQuestCompleteNumber() const override;
  int NumberOfTimesRevivedDuringCurrentQuest() const override { return _revives; }
  int CurrentOverallLevelNewMeta() const override { return 1; }

  // FlowScreens
  void ShowQuestFailedScreen() override;
  void HideQuestFailedScreen() override;
  bool ShowLevelCompleteScreen() override;
  void ShowFastForward(bool shown) override;
  void SectionTurnEnd(BattleSection& section) override;
  // The quest-complete panel: it shows its quest information, then closes by itself after
  // a few seconds (or at its close button) and the game goes on.
  bool ShowQuestCompleteScreen() override;
  bool ShowSkillSelection(std::function<void(std::shared_ptr<SkillConfig>)> onSelected) override;
  void HideSkillSelection() override;
  void ShowLevelUp(int level, std::function<void()> onContinue) override;

  // BattleProgress (only when no progression service is there)
  void QuestBattleComplete(BattleSection& /*section*/) override {}
  void CacheSaveCheckpoint() override {}
  void AddPointsToCurrentQuestLevelPoints(int points) override { _points += points; }

  // OwnedAbilitiesSource: the character's ability part, once its saved counts are read.
  std::optional<std::map<std::string, int>> OwnedAbilities() const override;

 private:
  Character* Hero() const;
  // The running quest's progression when the game plays a quest level; null for an
  // authored battle alone.
  QuestProgression* Quest() const;
  const QuestConfig* CurrentQuest() const;
  void HookAbilities();
  void EscapePressed();
  // Every grant and use is saved at once (a checkpoint in memory, as the game's own).
  void AbilitiesChanged();
  void BattleCompleted();
  void LevelEntered();
  engine::Routine LevelCompleteRoutine();
  engine::Routine QuestCompleteRoutine();
  void CloseBattleScreens();
  void Restart();
  engine::Routine RestartRoutine();

  BattleScreens _screens;
  bool _registeredProgress = false;
  bool _battleBegun = false;
  bool _hadFired = false;
  CharacterMode _lastMode = CharacterMode::None;
  float _lastHealth = -1;
  int _points = 0;
  int _revives = 0;
  bool _restarting = false;
  // The quest was finished from the level-complete screen; its teleport out follows.
  bool _questFinished = false;
  // The running quest was abandoned; its teleport out follows.
  bool _questAbandoned = false;
  // The character fell and the player gave up; the teleport out follows.
  bool _questFailed = false;
  // The character whose abilities the bar follows (a new character is hooked anew).
  engine::Ref<Character> _abilitiesHero;
};

// Puts the battle screens and the services they use over the scene just built, and feeds
// them from its game controller and player character.
void AttachBattleScreens();

}  // namespace Quenzo
