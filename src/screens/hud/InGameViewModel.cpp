/*
 * Builds the battle HUD in code and keeps it in step with the fight. Awake creates the widgets,
 * Init sets their starting state once, and Update then reads the hero each frame while a game is
 * in progress. The battle event methods drive the alerts and the neighbouring screens, with the
 * new meta mode choosing the route: the battle bar when it is off, the ball recall screen and
 * combo points when it is on. Awake has to come before the other methods, since they use its
 * widgets without checking them.
 */
#include "screens/hud/InGameViewModel.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/tween/Tween.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BallRecall.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/ComboPointsUI.h"
#include "screens/level/PauseViewModel.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Anchors and position are written again after the component is added, so the values given here
// hold even if adding it changed the rect. The size is set only once.
template <class T>
T* Widget(Transform& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, size);
  auto* widget = rt->gameObject().AddComponent<T>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  return widget;
}

// Null while the battle bar's screen does not exist, so callers check it.
BattleBar* TheBattleBar() {
  auto* vm = FindScreen<BattleBarViewModel>();
  return vm ? &vm->GetBattleBar() : nullptr;
}

}  // namespace

// Drops the service registration even if the component is deleted without an OnDestroy call.
InGameViewModel::~InGameViewModel() { OnDestroy(); }

void InGameViewModel::OnDestroy() { Service<InGameScreen>::Unregister(this); }

void InGameViewModel::Awake() {
  Service<InGameScreen>::Register(this, true);
  _rectTransform = GetComponent<RectTransform>();
  if (!_rectTransform) _rectTransform = gameObject().AddComponent<RectTransform>();
  _rectTransform->Stretch();
  _canvasGroup = UiKit::Group(gameObject());

  _damageVignette = Widget<DamageVignette>(transform(), "DamageVignette", {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The zero size passed above does not matter, as the vignette is stretched over its parent here.
  _damageVignette->GetComponent<RectTransform>()->Stretch();

  _healthContainer = UiKit::Rect(transform(), "Health", {0, 1}, {170, -90}, {280, 100});
  _healthContainer->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.45f};
  _healthImage = UiKit::Icon(_healthContainer->transform(), "HealthIcon", "icon-health", {0, 0.5f}, {50, 0}, {76, 76});
  auto* healthText = UiKit::Rect(_healthContainer->transform(), "HealthText", {0.5f, 0.5f}, {40, 0}, {180, 90});
  _healthText = UiKit::Label(healthText->transform(), "0", 48);

  _projectileContainer = UiKit::Rect(transform(), "Projectiles", {0, 1}, {170, -200}, {280, 100});
  _projectileContainer->gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.45f};
  _projectileImage =
      UiKit::Icon(_projectileContainer->transform(), "BallIcon", "icon-ball", {0, 0.5f}, {50, 0}, {66, 66});
  auto* projectileText = UiKit::Rect(_projectileContainer->transform(), "Count", {0.5f, 0.5f}, {40, 0}, {180, 90});
  _projectileText = UiKit::Label(projectileText->transform(), "x0", 48);

  _pauseButton = UiKit::MakeButton(transform(), "PauseButton", "II", {1, 1}, {-90, -90}, {120, 120},
                                   Color{0.15f, 0.15f, 0.2f, 0.9f});
  // The press handler holds a checked reference, so a press that comes after this screen is gone
  // does nothing.
  Ref<InGameViewModel> self(this);
  _pauseButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnPressPauseButton();
  });

  _fastForwardUI = UiKit::Rect(transform(), "FastForward", {1, 1}, {-90, -220}, {140, 70});
  _fastForwardUI->gameObject().AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f, 0.7f};
  UiKit::Label(_fastForwardUI->transform(), ">>", 44, TextAnchor::MiddleCenter, Color::yellow);

  _comboPointsUI = Widget<ComboPointsUI>(transform(), "ComboPoints", {0.5f, 1}, {0, -330}, {400, 200});
  _battleAlert = Widget<BattleAlert>(transform(), "BattleAlert", {0.5f, 0.62f}, {0, 0}, {900, 140});
  _battleAlertLarge = Widget<BattleAlert>(transform(), "BattleAlertLarge", {0.5f, 0.55f}, {0, 0}, {900, 140});
  UiKit::SetScale(_battleAlertLarge->transform(), 1.5f);
  _bossDefeatedUI = Widget<BossDefeatedUI>(transform(), "BossDefeated", {0.5f, 0.6f}, {0, 0}, {900, 200});
  _enemyIncomingUI = Widget<EnemyIncomingUI>(transform(), "EnemyIncoming", {0.5f, 0.6f}, {0, 0}, {900, 220});
  _bringProjectilesBackUI = Widget<BringProjectilesBackUI>(transform(), "BringBack", {1, 0}, {-150, 300}, {200, 120});

  // The resting scale is kept because the pulse on a ball count change starts from it and returns
  // to it.
  Vector3 s = _projectileContainer->transform().localScale();
  _initialProjectileContainerSize = {s.x, s.y};
}

void InGameViewModel::Init() {
  if (_initiated) return;
  _fastForwardUI->gameObject().SetActive(false);
  _bossDefeatedUI->gameObject().SetActive(false);
  _enemyIncomingUI->gameObject().SetActive(false);
  // The combo display is set up while active in both modes and only then switched off when the new
  // meta mode is off. Update and BattleComplete test that active state before using it.
  _comboPointsUI->gameObject().SetActive(true);
  _comboPointsUI->Init();
  _comboPointsUI->Hide();
  if (!NewMetaModeOn()) _comboPointsUI->gameObject().SetActive(false);
  _initiated = true;
}

void InGameViewModel::Show() {
  ViewModel::Show();
  Init();
  // Whatever an earlier battle left showing is switched off each time, since Init does its part
  // only once.
  _battleAlert->gameObject().SetActive(false);
  _battleAlertLarge->gameObject().SetActive(false);
  _enemyIncomingUI->gameObject().SetActive(false);
  _bossDefeatedUI->gameObject().SetActive(false);
  // A fade-out left running by Hide would otherwise pull the alpha back down and hide the screen
  // when it completes.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.25f);
  SetConfettiPlayState(false);
  ShowJoystickTutorialIfDue();
}

void InGameViewModel::Hide() {
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<InGameViewModel> self(this);
  // The base class hides the screen only once the fade has ended; doing it at once would cut the
  // fade off.
  UiKit::Fade(*_canvasGroup, 0, 0.25f).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

void InGameViewModel::Update() {
  if (!_initiated) return;
  auto* flow = Service<QuestFlow>::Get();
  auto* character = Service<HudCharacter>::Get();
  // Without a running game the HUD keeps the last values it showed.
  if (!flow || !character || !flow->IsGameInProgress()) return;
  if (flow->IsSectionInProgress() && _comboPointsUI->gameObject().activeSelf()) _comboPointsUI->UpdateComboPoints();

  int balls = character->EquippedProjectileCount();
  // The last count is not updated while the container is hidden, so going from 3 balls to 0 and
  // back to 3 brings it back without a pulse.
  if (balls <= 0) {
    _projectileContainer->gameObject().SetActive(false);
  } else {
    // The pulse follows the equipped count, while the label may show the total to equip, so in the
    // new meta mode the container can pulse with its text unchanged.
    if (balls != _currentDisplayedProjectileCount) ScaleProjectileContainer();
    _projectileContainer->gameObject().SetActive(true);
    // Written only when it changes: unchanged text is not laid out again.
    const int shown = NewMetaModeOn() ? character->TotalBallsToEquip() : balls;
    if (shown != _currentDisplayedProjectileText) {
      _projectileText->text = "x" + std::to_string(shown);
      _currentDisplayedProjectileText = shown;
    }
    _currentDisplayedProjectileCount = balls;
  }

  float health = character->PlayerHealth();
  if (health != _currentShowedPlayerHealth) {
    _healthText->text = Common::FormatHealth(health);
    _currentShowedPlayerHealth = health;
  }
  int maxHealth = character->CharacterMaxHealth();
  Transform& icon = _healthImage->transform();
  // Below a fifth of full health the icon pulses: 19 of 100 does, 20 does not. A scale of exactly
  // one is taken to mean that no punch is running, which keeps a new one from starting over it
  // each frame. The check on the maximum also avoids dividing by zero.
  if (maxHealth > 0 && health / static_cast<float>(maxHealth) < 0.2f && icon.localScale() == Vector3::one) {
    icon.SetLocalScale(Vector3::one);
    Ref<Image> image = _healthImage;
    // Setting the scale back to exactly one at the end is what lets the next pulse start, so the
    // icon keeps beating while health stays low.
    Tween::PunchScale(icon, icon.localScale() * 1.05f, 0.5f, 1, 1).OnComplete([image] {
      if (image) image->transform().SetLocalScale(Vector3::one);
    });
  }
}

void InGameViewModel::ScaleProjectileContainer() {
  Transform& t = _projectileContainer->transform();
  // The running pulse is stopped and the scale reset first, so quick changes in the count do not
  // build on a half-grown container. From a resting scale of 1 it grows to 1.1 and returns, 0.2
  // seconds each way.
  Tween::KillTweensOf(&t);
  Vector2 initial = _initialProjectileContainerSize;
  t.SetLocalScale({initial.x, initial.y, 0});
  Ref<RectTransform> container = _projectileContainer;
  Tween::Scale(t, Vector3(initial.x * 1.1f, initial.y * 1.1f, 0), 0.2f).OnComplete([container, initial] {
    if (container) Tween::Scale(container->transform(), Vector3(initial.x, initial.y, 0), 0.2f);
  });
}

void InGameViewModel::ScaleHealthContainer(bool gainedHealth) {
  Transform& t = _healthContainer->transform();
  Tween::KillTweensOf(&t);
  t.SetLocalScale(Vector3::one);
  // A gain swells the container to 1.1 and a loss shrinks it to 0.9, before it returns to one.
  float to = gainedHealth ? 1.1f : 0.9f;
  Ref<RectTransform> container = _healthContainer;
  Tween::Scale(t, Vector3(to, to, to), 0.2f).OnComplete([container] {
    if (container) Tween::Scale(container->transform(), Vector3::one, 0.2f);
  });
}

void InGameViewModel::BattleBegin() {
  _battleAlertString = cBattleBeginString;
  if (NewMetaModeOn()) return;
  if (auto* bar = TheBattleBar()) {
    bar->MakeAbilityButtonsInteractive(true);
    PushScreenToTop<BattleBarViewModel>();
    bar->Show(true);
  }
}

void InGameViewModel::WaitingForShot() {
  if (!NewMetaModeOn()) {
    if (auto* bar = TheBattleBar()) bar->WaitingForShot();
    return;
  }
  // Undoes what ShotFired showed. It looks the screen up and does not push it, so nothing is
  // hidden if no shot has opened it yet.
  if (auto* recall = FindScreen<ReturnBallsViewModel>()) recall->Hide();
}

void InGameViewModel::ShotFired() {
  // The health bar hears of the volley in both modes, so this stays ahead of the branch that
  // returns early.
  if (auto* healthBar = Service<AdvancedHealthBarUI>::Get()) healthBar->VolleyStarted();
  if (!NewMetaModeOn()) {
    if (auto* bar = TheBattleBar()) bar->ShotFired();
    return;
  }
  if (auto* recall = PushScreenToTop<ReturnBallsViewModel>()) recall->Show();
  _comboPointsUI->gameObject().SetActive(true);
  _comboPointsUI->Show(true, true);
}

void InGameViewModel::SectionTurnEnd(int currentTurn) {
  // The alert names the round that follows: a current turn of 2 shows 3.
  _battleAlertString = cBattleRoundString + std::to_string(currentTurn + 1);
  _battleAlert->Show(*_battleAlertString);
  GameConfig* config = ConfigFinder::Game();
  if (NewMetaModeOn() && config && config->ShowTotalPointsTally) _comboPointsUI->BeginTurnEndPointsSummary();
}

void InGameViewModel::BattleComplete() {
  auto* flow = Service<QuestFlow>::Get();
  // Without a quest flow the level counts as an ordinary one, so the completion alert still
  // appears; on a boss level it is left out.
  bool bossLevel = flow && flow->IsBossLevel(flow->CurrentLevelInQuest());
  // The round just begun is over: its alert does not stand under the completion's.
  _battleAlert->Hide();
  if (!bossLevel) {
    _battleAlertString = cBattleCompleteString;
    _battleAlertLarge->Show(cBattleCompleteString);
  }
  if (_comboPointsUI->gameObject().activeSelf()) _comboPointsUI->Hide();
  if (auto* bar = TheBattleBar(); bar && bar->gameObject().activeSelf()) bar->Hide();
  if (auto* recall = FindScreen<ReturnBallsViewModel>(); recall && recall->gameObject().activeSelf()) recall->Hide();
}

void InGameViewModel::FlashDamageVignette() { _damageVignette->Flash(); }

void InGameViewModel::OnPressPauseButton() {
  // Calls the base version directly, so the HUD goes at once instead of after the quarter-second
  // fade of its own Hide.
  ViewModel::Hide();
  if (auto* pause = PushScreenToTop<PauseViewModel>()) pause->Show(true);
}

}  // namespace Quenzo
