// The first quest played as a person plays it: every press goes through the engine's input
// layer (pointer and key states, as the window hands them over), on the game's own boot
// chain and main scene with its battle screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "combat/Wallet.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/CurrencyType.h"
#include "config/DamageKinds.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/hud/SpeechBubbles.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/LevelPlay.h"
#include "shell/OverworldLoader.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/boot/LoadingController.h"
#include "shell/camera/GameplayCameraSubject.h"
#include "support/TempPath.h"

namespace Quenzo {
namespace {

LevelPlay* Play() { return engine::GameObject::FindObjectOfType<LevelPlay>(); }
GameController* Controller() { return Service<GameController>::Get(); }

bool BallsInFlight() {
  Character* hero = PlayerCharacter();
  auto* balls = hero ? hero->CharacterProjectiles() : nullptr;
  if (!balls) return false;
  for (const auto& ball : balls->EquipedProjectiles())
    if (ball && ball->IsTraveling()) return true;
  return false;
}

std::vector<engine::Vector3> BallPositions() {
  std::vector<engine::Vector3> out;
  if (Character* hero = PlayerCharacter())
    for (const auto& ball : hero->CharacterProjectiles()->EquipedProjectiles())
      if (ball) out.push_back(ball->transform().position());
  return out;
}

// The game as the executable builds it on one data file: the boot chain from the first
// scene and the battle screens over each main scene built; the bot plays when asked.
class Game {
 public:
  Game(const std::filesystem::path& prefs, bool withBot) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    botOnEachBuild = withBot;
    options.onBuilt = [this](engine::Scene&) {
      AttachBattleScreens();
      if (!botOnEachBuild) return;
      bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
      bot->SetSeed(5);
      bot->SetQuiet(true);
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  ~Game() { SetMainSceneOptions({}); }

  engine::InputSystem& Input() { return harness.world().Get<engine::InputSystem>(); }

  // The character stands at a battle (or the exit gate) of a built level, the boot done.
  bool StepUntilPlaying(int frames = 4000) {
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          auto* levels = Service<LevelController>::Get();
          auto* play = Play();
          return loading && loading->LoadingCompleted() && levels && !levels->IsLoading() && levels->ActiveLevel() &&
                 play && (play->CurrentBattle() || play->AtExitGate());
        },
        frames);
  }
  // The bot lets go of the screen and stops; what it queued is played out first.
  void StopBot() {
    if (bot) bot->SetEnabled(false);
    harness.StepUntil([&] { return Input().queued() == 0; }, 120);
    engine::InputState up;
    up.mousePosition = Input().current().mousePosition;
    Input().SetLive(up);
    harness.Step(2);
  }
  void StartBot() {
    if (bot) bot->SetEnabled(true);
  }
  // A finger's tap on the screen point, held for one frame.
  void TapAt(engine::Vector2 at) {
    engine::InputState down;
    down.mousePosition = at;
    down.mouseButtons[0] = true;
    engine::InputState up;
    up.mousePosition = at;
    Input().Push(down);
    Input().Push(up);
    Input().SetLive(up);
    harness.Step(3);
  }
  void Tap(const engine::Button& button) { TapAt(button.GetComponent<engine::RectTransform>()->screenRect().center()); }
  void PressKey(engine::KeyCode key) {
    engine::InputState down;
    down.mousePosition = Input().current().mousePosition;
    down.mouseButtons = Input().current().mouseButtons;
    down.keys.push_back(key);
    engine::InputState up = down;
    up.keys.clear();
    Input().Push(down);
    Input().Push(up);
    harness.Step(3);
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& line : harness.log().Lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  engine::Harness harness;
  engine::Ref<AutoPlayer> bot;
  // A main scene built again (the game starting over) gets a bot of its own.
  bool botOnEachBuild = false;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

class PlayThrough : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    prefs = quenzo_test::ThisTestsTempPath("quenzo-playthrough", ".json");
    std::filesystem::remove(prefs);
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }
  std::filesystem::path prefs;
};

template <class T>
T& Screen() {
  T* screen = FindScreen<T>();
  if (!screen) throw std::runtime_error("no such screen");
  return *screen;
}

bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

bool Loading() {
  auto* loading = Service<LoadingController>::Get();
  auto* levels = Service<LevelController>::Get();
  return !loading || !loading->LoadingCompleted() || !levels || levels->IsLoading();
}

bool FailedShown() {
  auto* failed = FindScreen<FailedViewModel>();
  return failed && Shown(*failed);
}

// A point of the board ahead of the hero, clear of the pause screen's panel and buttons:
// a tap there would aim and fire.
engine::Vector2 BoardPoint() {
  return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.8f};
}

// Waits for the hero's aim, then a finger's press and drag on the board and its release:
// true when that fired a volley.
bool FireAVolley(Game& game) {
  // A finger pushed up the screen runs the hero the last steps to the aiming line.
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  engine::InputState push;
  push.mouseButtons[0] = true;
  push.mousePosition = {w * 0.5f, h * 0.2f};
  game.Input().Push(push);
  push.mousePosition = {w * 0.5f, h * 0.35f};
  game.Input().Push(push);
  push.mousePosition = {w * 0.5f, h * 0.5f};
  game.Input().SetLive(push);
  const bool aiming = game.harness.StepUntil(
      [] {
        return PlayerCharacter() && PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming &&
               !PlayerCharacter()->WaitingForPlayerTurn();
      },
      4000);
  engine::InputState lift = push;
  lift.mouseButtons[0] = false;
  game.Input().SetLive(lift);
  game.harness.Step(2);
  if (!aiming) return false;
  engine::InputState down;
  down.mouseButtons[0] = true;
  down.mousePosition = BoardPoint();
  game.Input().Push(down);
  down.mousePosition.x += 20;
  game.Input().Hold(down, 5);
  engine::InputState up = down;
  up.mouseButtons[0] = false;
  game.Input().Push(up);
  game.Input().SetLive(up);
  return game.harness.StepUntil([] { return PlayerCharacter()->HasFiredBalls(); }, 120);
}

TEST_F(PlayThrough, PauseEscapeGiveUpAndRestartsAlwaysLeadOnWithoutAnError) {
  std::filesystem::path data = prefs;
  {
    Game game(data, true);
    ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
    ASSERT_TRUE(
        game.harness.StepUntil([] { return PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming; }, 3000));
    game.StopBot();
    auto& hud = Screen<InGameViewModel>();
    auto& pause = Screen<PauseViewModel>();
    ASSERT_TRUE(Shown(hud));

    // The pause button: the game holds, and a tap anywhere on the popup never reaches the board.
    game.Tap(hud.PauseButton());
    ASSERT_TRUE(Shown(pause));
    EXPECT_TRUE(Controller()->IsGamePaused());
    game.TapAt(BoardPoint());
    game.TapAt(
        {static_cast<float>(engine::Screen::width()) * 0.08f, static_cast<float>(engine::Screen::height()) * 0.5f});
    EXPECT_TRUE(Shown(pause));
    EXPECT_FALSE(PlayerCharacter()->HasFiredBalls()) << "a tap on the pause screen fired a volley";

    // Its close button brings the whole HUD back, and Escape still answers.
    game.Tap(pause.BackButton());
    EXPECT_FALSE(Shown(pause));
    EXPECT_FALSE(Controller()->IsGamePaused());
    ASSERT_TRUE(game.harness.StepUntil([&] { return Shown(hud) && Shown(hud.PauseButton()); }, 60));
    EXPECT_FALSE(PlayerCharacter()->HasFiredBalls());
    game.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown(pause));
    game.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown(pause));
    EXPECT_FALSE(Controller()->IsGamePaused());

    // A popup that does not hold the game: a tap on its button is the button's alone.
    ASSERT_TRUE(ScreenOpener::Open("continue"));
    auto& popup = Screen<ContinueFromCheckpointViewModel>();
    ASSERT_TRUE(game.harness.StepUntil([&] { return Shown(popup) && Shown(popup.ReturnButton()); }, 60));
    ASSERT_FALSE(Controller()->IsGamePaused());
    const engine::Vector2 onReturn = popup.ReturnButton().GetComponent<engine::RectTransform>()->screenRect().center();
    game.TapAt(onReturn);
    game.harness.Step(30);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(PlayerCharacter()->HasFiredBalls()) << "the tap on the popup's button fired a volley";
    ASSERT_TRUE(game.harness.StepUntil([&] { return Shown(hud); }, 60));

    // Escape while the volley flies: everything holds still until it is pressed again.
    game.StartBot();
    ASSERT_TRUE(game.harness.StepUntil([] { return BallsInFlight(); }, 3000)) << game.harness.log().Dump();
    game.bot->SetEnabled(false);
    game.PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(Shown(pause)) << "Escape mid-volley opened no pause";
    const auto held = BallPositions();
    game.harness.Step(30);
    EXPECT_EQ(BallPositions(), held) << "the balls flew on under the pause";
    game.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown(pause));
    game.harness.Step(10);
    EXPECT_NE(BallPositions(), held) << "the volley did not go on after the pause";
    game.StartBot();

    // The bot plays level 1 out; level 2 begins.
    ASSERT_TRUE(game.harness.StepUntil(
        [] {
          return CurrentQuestProgression() && CurrentQuestProgression()->CurrentLevelInQuest() == 2 && Play() &&
                 Play()->CurrentBattle();
        },
        60000))
        << game.harness.log().Dump();
    ASSERT_TRUE(
        game.harness.StepUntil([] { return PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming; }, 3000));
    game.StopBot();
    EXPECT_EQ(Joined(game.Errors()), "");

    // The hero falls: the failed screen, and the super revive with too few gems says why.
    PlayerCharacter()->Kill();
    ASSERT_TRUE(game.harness.StepUntil([] { return FailedShown(); }, 600)) << game.harness.log().Dump();
    auto& failed = Screen<FailedViewModel>();
    ASSERT_TRUE(Shown(failed.SuperReviveButton()));
    // The gems the bricks dropped in two levels are spent first, so the revive costs more.
    auto* wallet = Service<Wallet>::Get();
    ASSERT_NE(wallet, nullptr);
    wallet->SpendHardCurrency(wallet->HardCurrency());
    game.Tap(failed.SuperReviveButton());
    ASSERT_TRUE(failed.NotEnoughCurrencyPopup().activeInHierarchy());
    game.Tap(failed.NotEnoughCurrencyCloseButton());
    EXPECT_FALSE(failed.NotEnoughCurrencyPopup().activeInHierarchy());
    EXPECT_TRUE(Shown(failed.GiveUpButton()));
    // Giving up fails the quest and the game goes on: the quest begins afresh at level 1.
    game.botOnEachBuild = false;
    game.Tap(failed.GiveUpButton());
    EXPECT_FALSE(CurrentQuestProgression()->IsInQuest());
    ASSERT_TRUE(game.harness.StepUntil(
        [] { return CurrentQuestProgression() && CurrentQuestProgression()->IsInQuest(); }, 4000))
        << game.harness.log().Dump();
    ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
    EXPECT_EQ(CurrentQuestProgression()->CurrentLevelInQuest(), 1);
    EXPECT_TRUE(PlayerCharacter()->Alive());
    EXPECT_TRUE(FireAVolley(game)) << game.harness.log().Dump();
    EXPECT_EQ(Joined(game.Errors()), "");
  }
  {
    // And the app quit after giving up resumes that fresh quest cleanly.
    Game game(data, false);
    ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
    EXPECT_EQ(CurrentQuestProgression()->CurrentLevelInQuest(), 1);
    EXPECT_TRUE(FireAVolley(game)) << game.harness.log().Dump();
    EXPECT_EQ(Joined(game.Errors()), "");
  }
}

// The app quit on the failed screen comes back to it, not to a fresh life; from there
// both ways on (a paid revive, giving up) lead to a battle the player can fire in.
TEST_F(PlayThrough, AnAppRestartOnTheFailedScreenKeepsTheFallAndEachWayOnPlays) {
  const std::filesystem::path data = prefs;
  {
    Game game(data, true);
    ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
    ASSERT_TRUE(
        game.harness.StepUntil([] { return PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming; }, 3000));
    game.StopBot();
    PlayerCharacter()->Kill();
    ASSERT_TRUE(game.harness.StepUntil([] { return FailedShown(); }, 600)) << game.harness.log().Dump();
  }
  {
    Game game(data, false);
    ASSERT_TRUE(game.harness.StepUntil([] { return FailedShown() && !Loading(); }, 4000))
        << "the restart did not come back to the failed screen\n"
        << game.harness.log().Dump();
    EXPECT_FALSE(PlayerCharacter()->Alive());
    EXPECT_LE(PlayerCharacter()->Health(), 0.0f);
    auto& failed = Screen<FailedViewModel>();
    ASSERT_TRUE(game.harness.StepUntil([&] { return Shown(failed.SuperReviveButton()); }, 120));
    // The price names its currency: the gem's mark beside the count, inside the button.
    EXPECT_EQ(failed.SuperReviveCostText(), "x10");
    const auto& gem = failed.SuperReviveCostIcon();
    EXPECT_TRUE(gem.gameObject().activeInHierarchy());
    EXPECT_EQ(gem.spriteName, "icon-gem");
    const auto button = failed.SuperReviveButton().GetComponent<engine::RectTransform>()->screenRect();
    const auto mark = gem.GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(mark.width, 20.0f);
    EXPECT_TRUE(button.Contains(mark.center()));
    auto* wallet = Service<Wallet>::Get();
    ASSERT_NE(wallet, nullptr);
    wallet->AwardCurrency(CurrencyType::HC, 1000);
    game.Tap(failed.SuperReviveButton());
    ASSERT_TRUE(game.harness.StepUntil([] { return !FailedShown(); }, 600));
    EXPECT_TRUE(PlayerCharacter()->Alive());
    EXPECT_TRUE(FireAVolley(game)) << game.harness.log().Dump();
    EXPECT_EQ(Joined(game.Errors()), "");
    // Falls again, and quits once more.
    game.harness.StepUntil([] { return !BallsInFlight(); }, 6000);
    PlayerCharacter()->Kill();
    ASSERT_TRUE(game.harness.StepUntil([] { return FailedShown(); }, 600)) << game.harness.log().Dump();
  }
  {
    Game game(data, false);
    ASSERT_TRUE(game.harness.StepUntil([] { return FailedShown() && !Loading(); }, 4000)) << game.harness.log().Dump();
    auto& failed = Screen<FailedViewModel>();
    ASSERT_TRUE(game.harness.StepUntil([&] { return Shown(failed.GiveUpButton()); }, 120));
    game.Tap(failed.GiveUpButton());
    ASSERT_TRUE(game.harness.StepUntil(
        [] { return CurrentQuestProgression() && CurrentQuestProgression()->IsInQuest() && !Loading(); }, 4000))
        << game.harness.log().Dump();
    ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
    EXPECT_EQ(CurrentQuestProgression()->CurrentLevelInQuest(), 1);
    EXPECT_TRUE(PlayerCharacter()->Alive());
    EXPECT_TRUE(FireAVolley(game)) << game.harness.log().Dump();
    EXPECT_EQ(Joined(game.Errors()), "");
  }
}

// The last brick of a battle broken by the held bomb, pressed on the battle bar and thrown
// by a finger: the bomb was never part of the volley, and the hero must still run on to the
// next battle and aim there.
TEST_F(PlayThrough, ABattleWonByTheHeldBombSendsTheHeroOnToTheNextBattle) {
  Game game(prefs, true);
  ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
  ASSERT_TRUE(
      game.harness.StepUntil([] { return PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming; }, 3000));
  game.StopBot();
  LevelSection* battle = Play()->CurrentBattle();
  ASSERT_NE(battle, nullptr);
  const int number = Play()->CurrentBattleNumber();
  // All but the brick nearest the hero go; that one is left a single point of health.
  Brick* last = nullptr;
  const engine::Vector3 hero = PlayerCharacter()->transform().position();
  for (const auto& ref : battle->Bricks()->BricksInsideSection())
    if (Brick* b = ref.Get(); b && b->Alive() &&
                              (!last || (b->transform().position() - hero).SqrMagnitude() <
                                            (last->transform().position() - hero).SqrMagnitude()))
      last = b;
  ASSERT_NE(last, nullptr);
  for (const auto& ref : battle->Bricks()->BricksInsideSection())
    if (Brick* b = ref.Get(); b && b != last && b->Alive()) b->InstantKill();
  for (const auto& ref : battle->Enemies()->EnemiesInsideSection())
    if (BoardEnemy* e = ref.Get(); e && e->Alive()) e->Kill();
  game.harness.Step(5);
  ASSERT_FALSE(battle->BattleComplete());
  last->AddDamage(last->Health() - 1, DamageType::Standard, std::nullopt, false);
  ASSERT_TRUE(last->Alive());

  PlayerCharacter()->EarnBombAbility();
  auto* bar = FindScreen<BattleBarViewModel>();
  ASSERT_NE(bar, nullptr);
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID(Character::cBombAbilityID);
  AbilityButton* button = bar->GetBattleBar().GetAbilityButtonFromBattleBar(bomb.get());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(
      game.harness.StepUntil([&] { return Shown(button->Button()) && button->Button().IsInteractable(); }, 120));
  game.Tap(button->Button());
  ASSERT_NE(PlayerCharacter()->CharacterProjectiles()->HandHeldProjectile(), nullptr)
      << "the bomb was not taken in hand";
  // A finger on the brick throws the bomb at it.
  const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(last->transform().position());
  engine::InputState down;
  down.mouseButtons[0] = true;
  down.mousePosition = {seen.x, seen.y};
  game.Input().Push(down);
  game.Input().Hold(down, 5);
  engine::InputState up = down;
  up.mouseButtons[0] = false;
  game.Input().Push(up);
  game.Input().SetLive(up);
  ASSERT_TRUE(game.harness.StepUntil([&] { return battle->BattleComplete(); }, 1200)) << game.harness.log().Dump();
  ASSERT_TRUE(game.harness.StepUntil(
      [&] {
        return Play()->CurrentBattleNumber() == number + 1 && Play()->CurrentBattle() != battle &&
               Play()->CurrentBattle() && !PlayerCharacter()->HasMovementOverride();
      },
      3000))
      << "the hero stayed where the bomb won the battle\n"
      << game.harness.log().Dump();
  // And there the finger aims and fires again.
  EXPECT_TRUE(FireAVolley(game)) << game.harness.log().Dump();
  EXPECT_EQ(Joined(game.Errors()), "");
}

// In each of the first three battles, once the hero stands on the line, the camera settles
// on the battle's framing within a second and holds it while the player aims (the picture
// used to creep outward for seconds, a zoom the player had not caused).
TEST_F(PlayThrough, WhileThePlayerAimsTheCameraHoldsTheBattlesFraming) {
  Game game(prefs, true);
  ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
  auto* subject = Service<GameplayCameraSubject>::Get();
  ASSERT_NE(subject, nullptr);
  LevelSection* last = nullptr;
  for (int battle = 1; battle <= 3; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    ASSERT_TRUE(game.harness.StepUntil(
        [&] {
          return Play()->CurrentBattle() && Play()->CurrentBattle() != last &&
                 PlayerCharacter()->GetCharacterMode() == CharacterMode::Aiming;
        },
        6000))
        << game.harness.log().Dump();
    last = Play()->CurrentBattle();
    game.StopBot();
    game.harness.Step(60);
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 180; ++frame) {
      game.harness.Step();
      ASSERT_TRUE(subject->InBattleFraming());
      const float y = engine::Camera::main()->transform().position().y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    EXPECT_LT(high - low, 0.05f) << "the camera's height went from " << low << " to " << high;
    game.StartBot();
  }
}

// The game as the executable builds it brings the battle screens' services and the pieces
// the UI service exposes to the battle: the ads service the failed screen and the battle bar
// ask, the failed screen itself, the speech bubbles, the praise texts and the hero's bar.
TEST_F(PlayThrough, TheGameAsBuiltHasTheScreensServicesAndTheBattlesUiPieces) {
  Game game(prefs, false);
  ASSERT_TRUE(game.StepUntilPlaying()) << game.harness.log().Dump();
  EXPECT_TRUE(Service<MonetizationService>::Exists()) << "missing: the ads service";
  EXPECT_TRUE(Service<Wallet>::Exists()) << "missing: the wallet";
  EXPECT_NE(dynamic_cast<BattleHudBridge*>(Service<FlowScreens>::Get()), nullptr)
      << "the failed screen is not the battle screens' own";
  EXPECT_NE(engine::GameObject::FindObjectOfType<SpeachBubbleUIManager>(), nullptr) << "missing: speech bubbles";
  EXPECT_NE(engine::GameObject::FindObjectOfType<IncentiveTextManager>(), nullptr) << "missing: praise texts";
  EXPECT_NE(engine::GameObject::FindObjectOfType<AdvancedHealthBarUI>(), nullptr) << "missing: the hero's health bar";
  EXPECT_NE(FindScreen<InGameViewModel>(), nullptr) << "missing: the battle HUD";
  EXPECT_NE(FindScreen<BattleBarViewModel>(), nullptr) << "missing: the battle bar";
  EXPECT_NE(FindScreen<FailedViewModel>(), nullptr) << "missing: the failed screen";
  EXPECT_NE(FindScreen<PauseViewModel>(), nullptr) << "missing: the pause screen";
}

// ---------------------------------------------------------------- every button leads on

// The buttons a player can press now: shown, interactable, on a shown screen of the stack
// (the HUD's own, and the battle bar's, are play itself).
std::vector<engine::Button*> PressableButtons() {
  std::vector<engine::Button*> out;
  ViewStack* stack = MainViewStack();
  if (!stack) return out;
  for (const auto& vm : stack->ViewModels()) {
    if (!vm || !Shown(*vm) || dynamic_cast<InGameViewModel*>(vm.Get())) continue;
    for (engine::Button* b : vm->GetComponentsInChildren<engine::Button>())
      if (Shown(*b) && b->IsInteractable()) out.push_back(b);
  }
  return out;
}

// Input answers: a screen offers a button, or the hero is in play under its HUD.
bool InputAnswers() {
  if (Loading()) return false;
  if (!PressableButtons().empty()) return true;
  auto* hud = FindScreen<InGameViewModel>();
  Character* hero = PlayerCharacter();
  return hud && Shown(*hud) && Shown(hud->PauseButton()) && hero && hero->Alive() && Controller() &&
         !Controller()->IsGamePaused();
}

std::string NameOf(const engine::Button& b) { return b.gameObject().name(); }

engine::Button* ButtonNamed(const std::string& name) {
  for (engine::Button* b : PressableButtons())
    if (NameOf(*b) == name) return b;
  return nullptr;
}

// Back to a battle in play, whatever the last press left: screens closed, time running,
// the hero alive under its HUD.
bool BackToPlay(Game& game) {
  // Between two levels the overworld's only way on is Play, into the next level.
  if (auto* overworld = Service<OverworldLoader>::Get(); overworld && overworld->Shown()) {
    if (auto* page = FindScreen<LevelSelectViewModel>()) page->OnPressedPlay();
    if (!game.harness.StepUntil([overworld] { return !overworld->Shown() && !Loading(); }, 6000)) return false;
  }
  if (!game.harness.StepUntil([] { return !Loading(); }, 6000)) return false;
  // An angel met on the road holds the hero until its gift is claimed, as a player claims it.
  for (int tries = 0; !game.StepUntilPlaying(600); ++tries) {
    engine::Button* claim = ButtonNamed("ClaimButton");
    if (!claim || tries >= 6) return false;
    game.Tap(*claim);
  }
  if (ViewStack* stack = MainViewStack())
    for (const auto& vm : stack->ViewModels())
      if (vm && Shown(*vm) && !dynamic_cast<InGameViewModel*>(vm.Get()) && !dynamic_cast<BattleBarViewModel*>(vm.Get()))
        vm->Hide();
  if (Controller()->IsGamePaused()) Controller()->PauseGame(false, 1);
  if (!PlayerCharacter()->Alive()) Controller()->RevivePlayer(1, false);
  if (auto* hud = FindScreen<InGameViewModel>(); hud && !Shown(*hud)) hud->Show();
  return game.harness.StepUntil([] { return InputAnswers() && PressableButtons().empty(); }, 600);
}

TEST_F(PlayThrough, EveryButtonOfEveryScreenEndsOnAScreenOrInPlayWhereInputAnswers) {
#if defined(__SANITIZE_ADDRESS__)
  // It presses through every screen of the booted game, levels and overworld between, which the
  // sanitizers slow past the test's time; the normal build runs it.
  GTEST_SKIP() << "every screen of the game outlasts the test's time under the sanitizers";
#endif
  Game game(prefs, false);
  ASSERT_TRUE(BackToPlay(game)) << game.harness.log().Dump();
  std::vector<std::string> walked;
  for (const std::string& screen : ScreenOpener::ScreenNames()) {
    // The home's screens open from the home, not over a battle (HomeFlow walks them).
    if (screen == "hud" || IsMenuScreen(screen)) continue;
    // Paths of presses from the opened screen, each walked from a fresh battle.
    std::vector<std::vector<std::string>> paths{{}};
    for (size_t next = 0; next < paths.size(); ++next) {
      const std::vector<std::string> path = paths[next];
      ASSERT_TRUE(BackToPlay(game)) << screen << "\n" << game.harness.log().Dump();
      ASSERT_TRUE(ScreenOpener::Open(screen)) << screen;
      std::string trail = screen;
      bool pressed = true;
      for (const std::string& name : path) {
        engine::Button* button = nullptr;
        game.harness.StepUntil([&] { return (button = ButtonNamed(name)) != nullptr; }, 900);
        if (!button) {
          pressed = false;
          break;
        }
        game.Tap(*button);
        trail += " > " + name;
      }
      ASSERT_TRUE(pressed) << trail << ": a button seen before is gone";
      if (!path.empty()) walked.push_back(trail);
      // Wherever the presses ended (once fades and slides are over), something answers.
      game.harness.Step(90);
      ASSERT_TRUE(game.harness.StepUntil([] { return InputAnswers(); }, 6000))
          << trail << " ends where no input answers\n"
          << game.harness.log().Dump();
      // The buttons offered there, one path each (a screen may bring its buttons in late).
      if (path.size() >= 3) continue;
      game.harness.StepUntil([] { return !PressableButtons().empty(); }, 900);
      for (engine::Button* b : PressableButtons()) {
        // The overworld's page between levels is walked from the home (HomeFlow); each walk
        // through it here would use up one of the quest's levels.
        if (NameOf(*b).rfind("LevelSelect", 0) == 0) continue;
        std::vector<std::string> longer = path;
        longer.push_back(NameOf(*b));
        if (std::find(paths.begin(), paths.end(), longer) == paths.end() &&
            std::count(path.begin(), path.end(), NameOf(*b)) == 0)
          paths.push_back(longer);
      }
    }
  }
  // The walk reached the screens' own buttons: pause's close and continue, the failed
  // screen's give-up and its super revive's popup, the level's continue, the quest panel's
  // close (the quest buttons of pause show once a quest is complete).
  std::string all;
  for (const auto& t : walked) all += t + "\n";
  for (const char* must : {"pause > BackButton", "pause > ContinueButton", "failed > GiveUpButton",
                           "failed > SuperReviveButton > NotEnoughCurrencyOKButton", "level-complete > ContinueButton",
                           "boss-complete > Close"})
    EXPECT_NE(all.find(must), std::string::npos) << must << " was not walked:\n" << all;
  // The checkpoint popup's restart clears the quest's checkpoint progress, which says so at
  // error level by design.
  std::vector<std::string> errors;
  for (const auto& line : game.Errors())
    if (line != "ClearCheckpointProgress()") errors.push_back(line);
  EXPECT_EQ(Joined(errors), "");
}

}  // namespace
}  // namespace Quenzo
