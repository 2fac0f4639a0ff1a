#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/FailedViewModel.h"
#include "screens/skills/SkillSelectionViewModel.h"
#include "shell/GameScenes.h"
#include "shell/autoplay/AutoPlayer.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// The main scene the game builds on the shipped authored battle, with the battle's HUD over
// it as the executable attaches it, and, when asked, the bot playing.
class HudInPlay : public ::testing::Test {
 protected:
  void Open(int balls, bool withBot) {
    engine::PlayerPrefs::ResetInMemory();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    RegisterGameScenes();
    MainSceneOptions options;
    options.section = "sections/first-battle.json";
    options.balls = balls;
    options.onBuilt = [this, withBot](engine::Scene&) {
      AttachBattleScreens();
      if (!withBot) return;
      bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
      bot->SetSeed(7);
      bot->SetQuiet(true);
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("MainScene");
    ASSERT_TRUE(harness.StepUntil(
        [&] {
          hud = FindScreen<InGameViewModel>();
          return hud && hud->gameObject().activeInHierarchy();
        },
        600))
        << harness.log().Dump();
  }
  void TearDown() override {
    if (auto* store = Service<DataStore>::Get()) Service<DataStore>::Unregister(store, true);
    SetMainSceneOptions({});
    engine::Resources::SetContentRoot(_root);
    engine::Resources::ClearCache();
    engine::PlayerPrefs::ResetInMemory();
  }
  bool AlertShowing() const {
    const BattleAlert& alert = hud->GetBattleAlert();
    return alert.gameObject().activeInHierarchy() && alert.GetComponent<engine::CanvasGroup>()->alpha > 0.01f;
  }

  std::string _root = engine::Resources::ContentRoot().string();
  engine::testing::Harness harness;
  engine::Ref<AutoPlayer> bot;
  InGameViewModel* hud = nullptr;

  static Character* Hero() {
    auto* players = Service<PlayerController>::Get();
    return players ? players->Character() : nullptr;
  }
  // A finger's tap through the input layer, held one frame.
  void Tap(engine::Vector2 at) {
    auto& input = harness.world().Get<engine::InputSystem>();
    engine::InputState down;
    down.mousePosition = at;
    down.mouseButtons[0] = true;
    engine::InputState up;
    up.mousePosition = at;
    input.Push(down);
    input.Push(up);
    input.SetLive(up);
    harness.Step(3);
  }
};

// With a single ball the counter still shows it (only no ball hides it).
TEST_F(HudInPlay, WithExactlyOneBallTheCounterShowsXOne) {
  Open(1, false);
  harness.Step(30);
  EXPECT_TRUE(hud->ProjectileCounterShowing());
  EXPECT_EQ(hud->ProjectileText(), "x1");
}

// The first volley's end announces round two, which stays a moment and then goes, before the
// player has to aim again.
TEST_F(HudInPlay, TheFirstTurnsEndAnnouncesRoundTwoForItsHoldTimeAndThenHidesIt) {
  Open(15, true);
  ASSERT_TRUE(
      harness.StepUntil([&] { return AlertShowing() && hud->GetBattleAlert().AlertText() != "BATTLE BEGIN"; }, 6000))
      << harness.log().Dump();
  EXPECT_EQ(hud->GetBattleAlert().AlertText(), "ROUND 2");
  // The bot is stopped so no later round's alert comes in.
  bot->gameObject().SetActive(false);
  harness.StepSeconds(0.3f + BattleAlert::cHoldTime - 0.1f);
  EXPECT_TRUE(AlertShowing());
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(hud->GetBattleAlert().gameObject().activeSelf());
}

// Once the battle is won the bot taps the level-complete screen's Continue as soon as it is
// there; the tap working is what ends its game at once rather than after its twenty-second
// fallback.
TEST_F(HudInPlay, AfterTheWinTheBotsTapOnContinueEndsTheGameAtOnce) {
  engine::Application::ClearQuitRequest();
  Open(15, true);
  ASSERT_TRUE(harness.StepUntil([&] { return bot->Won(); }, 20000)) << harness.log().Dump();
  ASSERT_TRUE(harness.StepUntil(
      [] {
        engine::GameObject* go = engine::GameObject::Find("ContinueButton");
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
      },
      1200))
      << "the level-complete screen offers Continue\n"
      << harness.log().Dump();
  const float offeredAt = engine::Time::unscaledTime();
  ASSERT_TRUE(harness.StepUntil([] { return engine::Application::quitRequested(); }, 1800)) << harness.log().Dump();
  EXPECT_LT(engine::Time::unscaledTime() - offeredAt, 1.0f);
  engine::Application::ClearQuitRequest();
}

// The lines logged so far that begin with `prefix`, that part cut off.
std::vector<std::string> LinesAfter(engine::testing::Harness& harness, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& line : harness.log().Lines())
    if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text.substr(prefix.size()));
  return found;
}

// A skill offer over the battle: while its reels spin the options cannot be pressed and the
// bot waits; then its one tap takes one option, it says which, and that is the skill the
// game gives the hero. A tap that went through but said it had not would press all three.
TEST_F(HudInPlay, TheBotsTapOnASkillOptionTakesThatOneOptionAndSaysSo) {
  Open(15, true);
  ASSERT_TRUE(harness.StepUntil([] { return Hero() && Hero()->GetCharacterMode() == CharacterMode::Aiming; }, 3000))
      << harness.log().Dump();
  ASSERT_TRUE(ScreenOpener::Open("skill-selection"));
  ASSERT_TRUE(
      harness.StepUntil([&] { return !LinesAfter(harness, "[GameController] Skill selected: ").empty(); }, 1800))
      << harness.log().Dump();
  harness.Step(60);
  const std::vector<std::string> offered = LinesAfter(harness, "[SkillSelectionViewModel] Offered: ");
  const std::vector<std::string> taken = LinesAfter(harness, "[AutoPlayer] took skill option ");
  const std::vector<std::string> given = LinesAfter(harness, "[GameController] Skill selected: ");
  ASSERT_EQ(offered.size(), 1u) << harness.log().Dump();
  ASSERT_EQ(taken.size(), 1u) << harness.log().Dump();
  ASSERT_EQ(given.size(), 1u) << harness.log().Dump();
  std::vector<std::string> options;
  std::stringstream names(offered.front());
  for (std::string name; std::getline(names, name, ',');) options.push_back(name.substr(name.find_first_not_of(' ')));
  ASSERT_EQ(options.size(), 3u) << offered.front();
  const int option = std::stoi(taken.front());
  ASSERT_GE(option, 0);
  ASSERT_LT(option, 3);
  EXPECT_EQ(given.front(), options[static_cast<size_t>(option)]) << offered.front();
  EXPECT_FALSE(FindScreen<SkillSelectionViewModel>()->gameObject().activeInHierarchy());
}

// Error lines logged so far, one a line.
std::string LoggedErrors(engine::testing::Harness& harness) {
  std::string errors;
  for (const auto& line : harness.log().Lines())
    if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
  return errors;
}

// A section played on its own has no quest: winning it or falling in it is no fault.
TEST_F(HudInPlay, WinningOrFallingInASectionOfItsOwnLogsNoError) {
  engine::Application::ClearQuitRequest();
  Open(15, true);
  ASSERT_TRUE(harness.StepUntil([&] { return bot->Won(); }, 20000)) << harness.log().Dump();
  harness.Step(60);
  EXPECT_EQ(LoggedErrors(harness), "");
  EXPECT_TRUE(harness.log().Contains("belongs to no quest"));
  engine::Application::ClearQuitRequest();
}

TEST_F(HudInPlay, TheHeroFallingInASectionOfItsOwnShowsTheFailedScreenWithoutAnError) {
  Open(15, false);
  ASSERT_NE(Hero(), nullptr);
  Hero()->Kill();
  ASSERT_TRUE(harness.StepUntil(
      [] {
        auto* failed = FindScreen<FailedViewModel>();
        return failed && failed->gameObject().activeInHierarchy();
      },
      600))
      << harness.log().Dump();
  EXPECT_EQ(LoggedErrors(harness), "");
  EXPECT_TRUE(FindScreen<FailedViewModel>()->GiveUpButton().gameObject().activeInHierarchy());
}

// A hit on the hero flashes the red vignette over the whole screen, edge to edge, and it
// clears again a moment later.
TEST_F(HudInPlay, AHitOnTheHeroFlashesTheVignetteOverTheWholeScreenForAMoment) {
  Open(15, true);
  ASSERT_TRUE(harness.StepUntil([] { return Hero() && Hero()->GetCharacterMode() == CharacterMode::Aiming; }, 3000))
      << harness.log().Dump();
  bot->gameObject().SetActive(false);
  DamageVignette& vignette = hud->GetDamageVignette();
  ASSERT_FLOAT_EQ(vignette.Alpha(), 0);
  Hero()->AddDamageFromBrick(5);
  harness.StepSeconds(0.15f);
  EXPECT_NEAR(vignette.Alpha(), vignette._targetAlpha, 0.02f);
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  const engine::Rect shown = vignette.GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_NEAR(shown.x, screen.x, 0.5f);
  EXPECT_NEAR(shown.y, screen.y, 0.5f);
  EXPECT_NEAR(shown.width, screen.width, 0.5f);
  EXPECT_NEAR(shown.height, screen.height, 0.5f);
  harness.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(vignette.Alpha(), 0);
}

// The shield pressed on the battle bar: its button's overlay drains while the use's own
// cooldown (a second and a half) runs, and the button is free again when it ends, not before.
TEST_F(HudInPlay, TheCooldownOverlayDrainsUntilTheUsesCooldownEndsAndThenFreesTheButton) {
  Open(15, true);
  ASSERT_TRUE(harness.StepUntil([] { return Hero() && Hero()->GetCharacterMode() == CharacterMode::Aiming; }, 3000))
      << harness.log().Dump();
  bot->gameObject().SetActive(false);
  auto shield = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID("ability-shield");
  ASSERT_NE(shield, nullptr);
  Hero()->GetPart<CharacterAbilities>()->_ownedAbilities[shield.get()] = 2;
  auto* barScreen = FindScreen<BattleBarViewModel>();
  ASSERT_NE(barScreen, nullptr);
  BattleBar& bar = barScreen->GetBattleBar();
  bar.RefreshAbilityButtons();
  bar.MakeAbilityButtonsInteractive(true);
  harness.Step(30);
  AbilityButton* button = bar.GetAbilityButtonFromBattleBar(shield.get());
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->CoolingDown());
  Tap(button->Button().GetComponent<engine::RectTransform>()->screenRect().center());
  ASSERT_TRUE(button->CoolingDown()) << harness.log().Dump();
  EXPECT_FALSE(button->Button().IsInteractable());
  float last = button->CoolDownLeft();
  EXPECT_GT(last, 0.9f);
  constexpr float cUseCooldown = 1.5f;
  float at = 0;
  for (float share : {0.3f, 0.6f, 0.9f}) {
    harness.StepSeconds(cUseCooldown * (share - at));
    at = share;
    SCOPED_TRACE(share);
    EXPECT_TRUE(button->CoolingDown());
    EXPECT_FALSE(button->Button().IsInteractable());
    EXPECT_LT(button->CoolDownLeft(), last);
    EXPECT_GT(button->CoolDownLeft(), 0.0f);
    last = button->CoolDownLeft();
  }
  harness.StepSeconds(cUseCooldown * 0.2f);
  EXPECT_FALSE(button->CoolingDown());
  EXPECT_TRUE(button->Button().IsInteractable());
}

}  // namespace
}  // namespace quenzo_test
