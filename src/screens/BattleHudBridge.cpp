/*
 * Stands between the battle screens and the game: it registers itself as the services the screens
 * query, and answers by looking up the hero, the quest and the controllers afresh at each call.
 * Update compares the hero's mode, shots and health with the previous frame and tells the HUD what
 * changed. Quest decides between two paths: with a current quest, calls go on to progression and
 * the level controller; without one, queries give single-battle defaults and leaving the battle
 * reloads the scene. AttachBattleScreens builds the screens and hands them to the bridge.
 */
#include "screens/BattleHudBridge.h"

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "config/AbilityConfig.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "data/SaveRecords.h"
#include "economy/CardPackService.h"
#include "economy/CurrencyService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "loadout/CharacterAbilities.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/QuestCheckpointFlow.h"
#include "screens/Screens.h"
#include "screens/encounters/EncounterScreensLink.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BallRecall.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/CutsceneScreensLink.h"
#include "screens/hud/HudAbilities.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteNewMetaViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/levelup/CharacterLevelUpViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/skills/SkillSelectionViewModel.h"
#include "shell/LevelController.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// May be null, so callers test it before use.
GameController* Controller() { return Service<GameController>::Get(); }

}  // namespace

// Inside a destructor the call resolves to this class's own OnDestroy, which may already have run
// once; the cleared _registeredProgress flag keeps a second pass from unregistering BattleProgress
// again.
BattleHudBridge::~BattleHudBridge() { OnDestroy(); }

void BattleHudBridge::Awake() {
  Service<HudCharacter>::Register(this, true);
  Service<QuestFlow>::Register(this, true);
  // Takes the failed screen's slot over from the plain prompt.
  Service<FlowScreens>::Register(this, true);
  // A progress service that is already there keeps its slot. The flag records whether this bridge
  // took it, so OnDestroy gives back only its own registration.
  if (!Service<BattleProgress>::Exists()) {
    Service<BattleProgress>::Register(this);
    _registeredProgress = true;
  }
  Service<OwnedAbilitiesSource>::Register(this, true);
}

void BattleHudBridge::OnDestroy() {
  Service<HudCharacter>::Unregister(this);
  Service<QuestFlow>::Unregister(this);
  Service<FlowScreens>::Unregister(this);
  if (_registeredProgress) Service<BattleProgress>::Unregister(this);
  _registeredProgress = false;
  Service<OwnedAbilitiesSource>::Unregister(this);
}

void BattleHudBridge::Start() {
  if (auto* levels = Service<LevelController>::Get())
    levels->OnLevelEntered.Subscribe(*this, [this](PlayedLevel&) { LevelEntered(); });
  if (auto* controller = Controller()) controller->OnBattleCompleted.Subscribe(*this, [this] { BattleCompleted(); });
  // The bar is set up even without a hero, with a null transform to follow and a maximum of 0. The
  // height offset falls back to 1.5 when there is no player config.
  if (_screens.healthBar) {
    Character* hero = Hero();
    PlayerConfig* player = ConfigFinder::Instance() ? ConfigFinder::Instance()->PlayerConfig() : nullptr;
    float offset = player ? player->HealthBarOffset : 1.5f;
    _screens.healthBar->Init(hero ? &hero->transform() : nullptr, CharacterMaxHealth(), Vector3(0, offset, 0));
  }
  // Covers a hero who is already present; Update repeats the call for one who appears or is
  // replaced later.
  HookAbilities();
  if (_screens.hud) _screens.hud->Show();
}

// ---- Abilities: the battle bar reads the character's owned abilities and charge.

void BattleHudBridge::HookAbilities() {
  Character* hero = Hero();
  // Remembers the hooked hero, so calling this every frame subscribes once per hero and a new hero
  // is hooked afresh.
  if (!hero || _abilitiesHero.Get() == hero) return;
  _abilitiesHero = hero;
  // Loading comes before the subscription, so an OnAbilityEarned raised while loading does not
  // reach the handler below and ask for a checkpoint. The refresh at the end of the method shows
  // what was loaded.
  HudAbilities::LoadSavedAbilities(hero);
  // The character's ability part counts the grant first (it subscribed at the character's Init).
  hero->OnAbilityEarned.Subscribe(*this, [this](const AbilityConfig* /*ability*/) {
    if (_screens.battleBar) _screens.battleBar->GetBattleBar().RefreshAbilityButtons();
    AbilitiesChanged();
  });
  if (_screens.battleBar) _screens.battleBar->GetBattleBar().RefreshAbilityButtons();
}

float BattleHudBridge::ChargeAbilityPercent() const { return HudAbilities::ChargePercent(Hero()); }

void BattleHudBridge::UseChargeAblity() { HudAbilities::UseCharge(Hero()); }

std::optional<int> BattleHudBridge::OwnedAbilityCount(const AbilityConfig& ability) const {
  return HudAbilities::OwnedCount(Hero(), ability);
}

void BattleHudBridge::UseStackableAbility(const AbilityConfig& ability) {
  BattleBar* bar = _screens.battleBar ? &_screens.battleBar->GetBattleBar() : nullptr;
  // A refused use ends here, leaving the bar in place and asking for no checkpoint.
  if (!HudAbilities::UseStackable(Hero(), ability, bar)) return;
  // The mega bomb is now in the hands: the bar makes way for the aim.
  if (ability.UniqueID == Character::cBombAbilityID && bar) bar->Hide();
  AbilitiesChanged();
}

bool BattleHudBridge::CanUseAbilityNow(const AbilityConfig& ability) const {
  Character* hero = Hero();
  auto* abilities = hero ? hero->GetPart<CharacterAbilities>() : nullptr;
  return abilities && abilities->CanCarryOut(ability);
}

std::optional<std::map<std::string, int>> BattleHudBridge::OwnedAbilities() const {
  return HudAbilities::SavedForm(Hero());
}

void BattleHudBridge::AbilitiesChanged() {
  // Goes through the service rather than straight to this object, because Awake leaves the slot to
  // another provider when there is one.
  if (auto* progress = Service<BattleProgress>::Get()) progress->CacheSaveCheckpoint();
}

// ---- end of the abilities hook

Character* BattleHudBridge::Hero() const {
  // Null while there is no player controller or it has no character yet; the getters below turn
  // that into 0 or false.
  auto* player = Service<PlayerController>::Get();
  return player ? player->Character() : nullptr;
}

void BattleHudBridge::Update() {
  Character* hero = Hero();
  // Nothing is compared without a hero and a HUD, so the remembered mode, shots and health keep
  // their last values until both are there.
  if (!hero || !_screens.hud) return;
  HookAbilities();
  InGameViewModel& hud = *_screens.hud;
  if (Input::GetKeyDown(KeyCode::Escape)) EscapePressed();

  CharacterMode mode = hero->GetCharacterMode();
  // Acts only on the frame in which the mode turns to aiming. BattleBegin is further limited to
  // the first such turn, until BattleCompleted or LevelEntered clears _battleBegun.
  if (mode == CharacterMode::Aiming && _lastMode != CharacterMode::Aiming) {
    if (!_battleBegun) hud.BattleBegin();
    _battleBegun = true;
    // Every aiming phase has the bar, also after a turn that sent it away (the held bomb).
    if (_screens.battleBar && !NewMetaModeOn() && !_screens.battleBar->GetBattleBar().gameObject().activeSelf())
      _screens.battleBar->GetBattleBar().Show(true);
    hud.WaitingForShot();
  }
  _lastMode = mode;
  // Reports the change from not fired to fired, so a volley in flight gives one ShotFired and not
  // one per frame.
  bool fired = hero->HasFiredBalls();
  if (fired && !_hadFired) hud.ShotFired();
  _hadFired = fired;

  float health = hero->PlayerHealth();
  // A negative _lastHealth means there is no earlier reading, so this frame only records one.
  // Otherwise a fall from 100 to 70 passes 100 and 30 to the health bar; a rise in health is
  // stored without any effect.
  if (_lastHealth >= 0 && health < _lastHealth) {
    hud.FlashDamageVignette();
    hud.ScaleHealthContainer(false);
    PlayerConfig* player = ConfigFinder::Instance() ? ConfigFinder::Instance()->PlayerConfig() : nullptr;
    if (_screens.healthBar)
      _screens.healthBar->DamageDealt(_lastHealth, _lastHealth - health, player && player->UseAccumulativeHitPoints);
  }
  _lastHealth = health;
}

// Escape is the pause button's key at any moment of a battle, and closes the pause screen
// again (its confirmation first); over the other screens it does nothing.
void BattleHudBridge::EscapePressed() {
  PauseViewModel* pause = _screens.pause;
  if (pause && pause->gameObject().activeSelf()) {
    // With the confirmation open, the first press closes just that and a second one resumes the
    // game.
    if (pause->ConfirmationShowing())
      pause->OnCloseConfirmation();
    else
      pause->OnPressContinueButton();
    return;
  }
  // The pause screen was dealt with above, so from here on the key can only open it, and only
  // while the HUD is up during a game.
  if (!_screens.hud || !_screens.hud->gameObject().activeSelf() || !IsGameInProgress()) return;
  for (ViewModel* other :
       std::initializer_list<ViewModel*>{_screens.failed, _screens.levelComplete, _screens.levelCompleteNewMeta,
                                         _screens.levelCompleteV2, _screens.bossComplete})
    if (other && other->gameObject().activeSelf()) return;
  _screens.hud->OnPressPauseButton();
}

float BattleHudBridge::PlayerHealth() const {
  Character* hero = Hero();
  return hero ? hero->PlayerHealth() : 0;
}

int BattleHudBridge::CharacterMaxHealth() const {
  Character* hero = Hero();
  // The cast drops the fraction: 120.8 becomes 120.
  return hero ? static_cast<int>(hero->MaxHealth()) : 0;
}

int BattleHudBridge::EquippedProjectileCount() const {
  Character* hero = Hero();
  auto* balls = hero ? hero->CharacterProjectiles() : nullptr;
  return balls ? static_cast<int>(balls->EquipedProjectiles().size()) : 0;
}

int BattleHudBridge::HitsThisTurn() const {
  Character* hero = Hero();
  auto* balls = hero ? hero->CharacterProjectiles() : nullptr;
  return balls ? balls->HitsThisTurn() : 0;
}

int BattleHudBridge::TotalPointsThisTurnNewMetaMode() const {
  Character* hero = Hero();
  auto* balls = hero ? hero->CharacterProjectiles() : nullptr;
  return balls ? balls->TotalPointsThisTurnNewMetaMode() : 0;
}

void BattleHudBridge::ReturnProjectilesToPlayer() {
  Character* hero = Hero();
  if (auto* balls = hero ? hero->CharacterProjectiles() : nullptr) balls->ReturnProjectilesToPlayer();
}

// The presence of a registered board is the whole test; its state is not looked at.
bool BattleHudBridge::HasActiveSection() const { return Service<BattleBoard>::Exists(); }

bool BattleHudBridge::IsGameInProgress() const {
  auto* controller = Controller();
  return controller && controller->IsGameInProgress();
}

bool BattleHudBridge::IsSectionInProgress() const {
  auto* controller = Controller();
  return controller && controller->IsSectionInProgress();
}

bool BattleHudBridge::IsPaused() const {
  auto* controller = Controller();
  return controller && controller->IsGamePaused();
}

float BattleHudBridge::TimeScale() const { return Time::timeScale(); }

void BattleHudBridge::PauseGame(bool pause, float timeScaleToReturnTo) {
  if (auto* controller = Controller()) controller->PauseGame(pause, timeScaleToReturnTo);
}

void BattleHudBridge::RevivePlayer(float healthFraction, bool superRevive) {
  ++_revives;
  if (auto* controller = Controller()) controller->RevivePlayer(healthFraction, superRevive);
  // Forgets the health from before the revive, so the next Update takes a new baseline and does
  // not compare across it.
  _lastHealth = -1;
  if (_screens.hud) _screens.hud->Show();
}

QuestProgression* BattleHudBridge::Quest() const {
  auto* service = Service<ProgressionService>::Get();
  auto* levels = Service<LevelController>::Get();
  auto* progression = service ? service->QuestProgression() : nullptr;
  // All of these must hold: a progression, an active level and a current quest progression. A
  // non-null result therefore means GetCurrentQuestProgression is non-null too, which
  // TeleportToQuestGate relies on.
  if (!progression || !levels || !levels->ActiveLevel()) return nullptr;
  return progression->GetCurrentQuestProgression() ? progression : nullptr;
}

const QuestConfig* BattleHudBridge::CurrentQuest() const {
  auto* quest = Quest();
  return quest ? quest->GetCurrentQuestConfig() : nullptr;
}

int BattleHudBridge::QuestNumber() const {
  const QuestConfig* quest = CurrentQuest();
  // Outside a quest the battle reads as quest 1, level 1 of 1, matching the defaults of the level
  // getters below.
  return quest ? quest->QuestNumber() : 1;
}

int BattleHudBridge::CurrentLevelInQuest() const {
  auto* quest = Quest();
  return quest ? quest->CurrentLevelInQuest() : 1;
}

int BattleHudBridge::TotalLevelsInQuest() const {
  const QuestConfig* quest = CurrentQuest();
  return quest ? quest->TotalLevelsInQuest() : 1;
}

bool BattleHudBridge::IsPlayerOnFinalQuestLevel() const {
  auto* quest = Quest();
  // No quest counts as the final level, so a lone battle has no next level to offer.
  return !quest || quest->IsPlayerOnFinalQuestLevel();
}

bool BattleHudBridge::IsBossLevel(int levelInQuest) const {
  const QuestConfig* quest = CurrentQuest();
  return quest && quest->GetIsBossLevel(levelInQuest);
}

int BattleHudBridge::CurrentQuestLevelPoints() const {
  auto* quest = Quest();
  // _points is the score used when no quest keeps one.
  return quest ? quest->CurrentQuestLevelPoints() : _points;
}

int BattleHudBridge::CurrentQuestLevelStars() const {
  if (auto* quest = Quest()) return quest->CurrentQuestLevelStars();
  QuestLevelData defaults;
  // The thresholds come from a default QuestLevelData and are tested from the highest down, so the
  // best one reached decides the stars.
  if (_points >= defaults.PointsForStar3) return 3;
  if (_points >= defaults.PointsForStar2) return 2;
  return _points >= defaults.PointsForStar1 ? 1 : 0;
}

int BattleHudBridge::TotalStarsForQuest() const {
  auto* quest = Quest();
  // Outside a quest the total is simply the stars of this one battle.
  return quest ? quest->GetTotalStarsForQuest(CurrentQuest()) : CurrentQuestLevelStars();
}

int BattleHudBridge::FurthestQuestCompleteNumber() const {
  auto* service = Service<ProgressionService>::Get();
  // Read from the progression itself and not through Quest, so it still answers when no level is
  // active.
  auto* progression = service ? service->QuestProgression() : nullptr;
  return progression ? progression->FurthestQuestCompleteNumber() : 1;
}

void BattleHudBridge::ResetCurrentPointsInLevel() {
  _points = 0;
  // The local score is cleared in any case; the service is asked only when a quest level is being
  // played.
  if (auto* service = Service<ProgressionService>::Get(); service && Quest()) service->ResetCurrentPointsInLevel();
}

void BattleHudBridge::CloseBattleScreens() {
  // A lesson left running would keep its hand over the next screen.
  if (auto* tutorials = Service<TutorialService>::Get();
      tutorials && tutorials->ActiveTutorialType() != TutorialType::None)
    tutorials->EndActiveTutorial();
  // Hands back an ability that was equipped but not used before the battle's screens go.
  if (Character* hero = Hero())
    if (auto* abilities = hero->GetPart<CharacterAbilities>()) abilities->ResetAndRefundEquippedAbility();
  if (_screens.battleBar) _screens.battleBar->GetBattleBar().Hide();
  if (_screens.recall) _screens.recall->Hide();
  if (_screens.hud) _screens.hud->Hide();
}

void BattleHudBridge::QuestAbandoned() {
  engine::Log::Info("[BattleHudBridge] Quest abandoned");
  CloseBattleScreens();
  if (auto* quest = Quest()) {
    quest->QuestAbandoned();
    // Kept because Quest may return null once the quest has been ended, and
    // TeleportToOverworldFromQuest must still know that there was one. QuestFailed and
    // QuestFinished set their own flags for the same purpose.
    _questAbandoned = true;
  }
}

void BattleHudBridge::QuestFailed() {
  engine::Log::Info("[BattleHudBridge] Quest failed");
  CloseBattleScreens();
  if (auto* quest = Quest()) {
    quest->QuestFailed();
    _questFailed = true;
  }
}

void BattleHudBridge::LevelCompleted() {
  engine::Log::Info("[BattleHudBridge] Level completed");
  // Does nothing outside a quest; such a battle gets its end screen from LevelCompleteRoutine.
  if (auto* levels = Service<LevelController>::Get(); levels && Quest()) levels->LevelCompleted();
}

void BattleHudBridge::QuestFinished() {
  engine::Log::Info("[BattleHudBridge] Quest finished");
  if (auto* quest = Quest()) {
    quest->QuestComplete();
    _questFinished = true;
  }
}

void BattleHudBridge::ShowQuestFailedScreen() {
  if (_screens.hud) _screens.hud->Hide();
  // The quest config is null outside a quest, so Show can be given null here.
  if (auto* failed = PushScreenToTop<FailedViewModel>()) failed->Show(CurrentQuest());
}

void BattleHudBridge::HideQuestFailedScreen() {
  if (_screens.failed && _screens.failed->gameObject().activeSelf()) _screens.failed->Hide();
}

void BattleHudBridge::BattleCompleted() {
  // Lets the next aiming phase count as the start of a new battle.
  _battleBegun = false;
  if (Character* hero = Hero())
    if (auto* abilities = hero->GetPart<CharacterAbilities>()) abilities->OnBattleComplete();
  if (_screens.hud) _screens.hud->BattleComplete();
  // In a quest level the exit gate opens the level's end; an authored battle ends here.
  if (!Quest()) StartRoutine(LevelCompleteRoutine());
}

void BattleHudBridge::LevelEntered() {
  _battleBegun = false;
  // The health carried over from the previous level must not be compared with the first reading in
  // this one, or a lower value would flash as damage.
  _lastHealth = -1;
  if (_screens.hud) _screens.hud->Show();
}

bool BattleHudBridge::ShowLevelCompleteScreen() {
  if (_screens.hud) _screens.hud->Hide();
  // The new meta's level ends in its own screen, which returns to the overworld: the
  // classic one would go on to a next level of a quest the new meta has already left.
  if (NewMetaModeOn()) {
    auto* screen = PushScreenToTop<LevelCompleteNewMetaViewModel>();
    // False tells the caller that no screen opened; the HUD has been hidden by then.
    if (!screen) return false;
    screen->Show();
    return true;
  }
  auto* screen = PushScreenToTop<LevelCompleteViewModel>();
  if (!screen) return false;
  screen->Show();
  return true;
}

void BattleHudBridge::SectionTurnEnd(BattleSection& section) {
  if (_screens.hud) _screens.hud->SectionTurnEnd(section.CurrentTurn());
}

void BattleHudBridge::ShowFastForward(bool shown) {
  if (!_screens.hud) return;
  engine::GameObject& go = _screens.hud->FastForwardUI().gameObject();
  engine::Transform& badge = go.transform();
  // Compared with the object's active flag, so a call that asks for the present state returns
  // before any tween is touched.
  if (shown == go.activeSelf()) return;
  auto* group = go.GetComponent<engine::CanvasGroup>();
  if (!group) group = go.AddComponent<engine::CanvasGroup>();
  // Scale runs on the transform and alpha on the canvas group, so both targets are cleared. A
  // fade-out left running would otherwise work against the new tween.
  engine::Tween::KillTweensOf(&badge);
  engine::Tween::KillTweensOf(group);
  if (shown) {
    // Made active first, then set to 1.2 times its size and fully transparent, from where it
    // settles to normal size and full opacity in half a second.
    go.SetActive(true);
    UiKit::SetScale(badge, 1.2f);
    group->alpha = 0;
    UiKit::ScaleTo(badge, 1, 0.5f).SetEase(Ease::OutBounce);
    UiKit::Fade(*group, 1, 0.5f);
    return;
  }
  // The fade outlasts this call, so the callback holds a Ref and tests it in case the badge has
  // gone by then.
  engine::Ref<engine::GameObject> ref(&go);
  UiKit::ScaleTo(badge, 0.6f, 0.5f).SetEase(Ease::InElastic);
  // Switched off only when the fade completes, since an inactive object would vanish at once and
  // the shrink would not be seen.
  UiKit::Fade(*group, 0, 0.5f).OnComplete([ref] {
    if (auto* badgeObject = ref.Get()) badgeObject->SetActive(false);
  });
}

// A moment to see the battle won, then the level's end.
Routine BattleHudBridge::LevelCompleteRoutine() {
  co_await WaitForSeconds(1.5f);
  if (_screens.hud) _screens.hud->Hide();
  co_await WaitForSeconds(0.3f);
  // Reached 1.8 seconds after the battle is won: 1.5 with the HUD still up and 0.3 after it is
  // hidden.
  auto* screen = PushScreenToTop<LevelCompleteViewModel>();
  if (screen) screen->Show();
}

void BattleHudBridge::TeleportToOverworldFromQuest(bool save, bool questComplete) {
  auto* levels = Service<LevelController>::Get();
  // The three flags stand in for a quest that has already been ended: after QuestAbandoned, for
  // instance, Quest may be null, yet the way back still leads to the overworld and not to a
  // restart. CurrentQuest can then be null as well.
  if (levels && (Quest() || _questFinished || _questAbandoned || _questFailed)) {
    levels->TeleportToOverworldFromQuest(CurrentQuest(), save, questComplete);
    // Cleared together, so a later battle without a quest is not taken for one that has just
    // ended.
    _questFinished = _questAbandoned = _questFailed = false;
    return;
  }
  Log::Info(std::string("[BattleHudBridge] Back to the start") + (questComplete ? " (quest complete)" : ""));
  Restart();
}

void BattleHudBridge::TeleportToQuestGate(int levelInQuest, bool save) {
  auto* levels = Service<LevelController>::Get();
  auto* quest = Quest();
  Log::Info("[BattleHudBridge] On to level " + std::to_string(levelInQuest));
  if (levels && quest) {
    // Passes on the current quest's own generation data along with the level number.
    levels->TeleportToQuestGate(levelInQuest, save, quest->GetCurrentQuestProgression()->QuestGenerationData);
    return;
  }
  Restart();
}

void BattleHudBridge::EnterHub() {
  // The hub needs the progression service as well as the level controller; with either absent the
  // scene is reloaded instead.
  if (auto* levels = Service<LevelController>::Get(); levels && Service<ProgressionService>::Exists()) {
    levels->EnterHub();
    return;
  }
  Restart();
}

bool BattleHudBridge::ShowSkillSelection(std::function<void(std::shared_ptr<SkillConfig>)> onSelected) {
  auto* screen = SkillSelectionViewModel::PushToTop();
  // On false the callback has not been run and will not be, so the caller has to carry on by
  // itself.
  if (!screen) return false;
  screen->Show({}, nullptr, std::move(onSelected));
  return true;
}

void BattleHudBridge::ShowLevelUp(int level, std::function<void()> onContinue) {
  auto* screen = EnsureScreenOnTop<CharacterLevelUpViewModel>("CharacterLevelUpViewModel");
  if (!screen) {
    // Unlike the skill selection, this runs the continuation itself when no screen can be shown,
    // so the flow waiting on it goes on.
    if (onContinue) onContinue();
    return;
  }
  screen->Show(level, false, std::move(onContinue));
}

void BattleHudBridge::HideSkillSelection() {
  if (auto* screen = FindScreen<SkillSelectionViewModel>()) screen->Hide();
}

bool BattleHudBridge::ShowQuestCompleteScreen() {
  // Tested before anything is closed, so a false result leaves the battle screens as they were.
  if (!_screens.bossComplete) return false;
  CloseBattleScreens();
  // Over the quest's overworld when there is one; the panel alone otherwise.
  if (PlayBossCompleteOverOverworld([] {
        // Looks the flow up when it is called and captures nothing, so it does not depend on this
        // bridge still being alive.
        if (auto* flow = Service<QuestFlow>::Get()) flow->EnterHub();
      }))
    return true;
  StartRoutine(QuestCompleteRoutine());
  return true;
}

// The panel's own timing: its quest information drops in, and a few seconds later it goes.
Routine BattleHudBridge::QuestCompleteRoutine() {
  // Held as a Ref and tested again after each wait, because the screen can be destroyed while the
  // routine is suspended.
  Ref<OverworldBossCompleteViewModel> screen = PushScreenToTop<OverworldBossCompleteViewModel>();
  if (!screen) co_return;
  screen->Show();
  screen->HideQuestInfo();
  co_await WaitForSecondsRealtime(0.5f);
  if (!screen) co_return;
  screen->ShowQuestInfo();
  co_await WaitForSecondsRealtime(4.5f);
  // Five seconds in all after opening. The active test keeps the close from being pressed again on
  // a panel that has already gone.
  if (screen && screen->gameObject().activeSelf()) screen->OnClosePressed();
}

void BattleHudBridge::Restart() {
  // Several screens can ask for a restart; the first request wins and the rest are ignored. The
  // flag is not cleared, as the load replaces the scene.
  if (_restarting) return;
  _restarting = true;
  StartRoutine(RestartRoutine());
}

// Half a second of the screen closing before the battle is built again.
Routine BattleHudBridge::RestartRoutine() {
  // Waits in real time, so a paused or slowed game does not hold the restart back.
  co_await WaitForSecondsRealtime(0.5f);
  Scene* scene = SceneManager::GetActiveScene();
  // Reloads whichever scene is active, and falls back to MainScene when there is none.
  std::string name = scene ? scene->name() : std::string("MainScene");
  SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
}

void AttachBattleScreens() {
  // The services outlive the battle's scene, so a restarted battle keeps the player's purse.
  // The card packs belong to the main scene's economy, with the player's save.
  if (!Service<MonetizationService>::Exists()) {
    // The monetization service stands for the whole group: once it exists, a restarted battle
    // builds none of them again. Analytics and the wallet are added only if nobody else has
    // provided them.
    auto* services = GameObject::Create("ScreenServices");
    SceneManager::DontDestroyOnLoad(services);
    if (!Service<AnalyticsService>::Exists()) services->AddComponent<AnalyticsService>();
    services->AddComponent<MonetizationService>();
    if (!Service<Wallet>::Exists()) services->AddComponent<CurrencyService>();
  }
  BattleScreens screens = BuildBattleScreens();
  auto* bridge = screens.canvas->AddComponent<BattleHudBridge>();
  // Awake uses no screens, so it may run as early as AddComponent; Start and Update do use them
  // and need them set by then.
  bridge->SetScreens(screens);
  screens.canvas->AddComponent<QuestCheckpointFlow>();
  screens.canvas->AddComponent<EncounterScreensLink>();
  screens.canvas->AddComponent<CutsceneScreensLink>();
}

}  // namespace Quenzo
