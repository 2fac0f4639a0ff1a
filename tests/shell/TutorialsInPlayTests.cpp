#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include "MainSceneFixture.h"
#include "combat/AimingGuide.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "loadout/CharacterAbilities.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/boot/LoadingController.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

constexpr const char* cAimingStarted = "[TutorialService] Aiming tutorial started";
constexpr const char* cAimingEnded = "[TutorialService] Aiming tutorial ended";

Character& Hero() { return *Service<PlayerController>::Get()->Character(); }
TutorialService& TutorialsOfTheGame() { return *Service<TutorialService>::Get(); }
TutorialViewModel& TutorialScreen() {
  return *Service<UIService>::Get()->ViewStack()->GetViewModel<TutorialViewModel>();
}
ClientServerShared::PlayerGeneralData& General() {
  return *Service<LoadingController>::Get()->PlayerData()->PlayerGeneralData();
}

int Lines(const engine::LogCapture& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) { return line.text == text; }));
}

engine::Vector2 Centre() {
  return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
}

// Runs the hero with a finger pushed up the screen to the next battle's aim line; the finger
// is lifted there.
bool RunToTheLine(engine::Harness& harness) {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  Input().Push(Finger({w * 0.5f, h * 0.2f}, true));
  Input().Push(Finger({w * 0.5f, h * 0.35f}, true));
  Input().SetLive(Finger({w * 0.5f, h * 0.5f}, true));
  const bool aiming = harness.StepUntil([] { return Hero().GetCharacterMode() == CharacterMode::Aiming; }, 6000);
  Input().SetLive(Finger(Centre(), false));
  harness.Step(2);
  return aiming;
}

// Boots the game from its first scene on the test's data into quest 1's first level, and
// runs the hero to the first battle's aim line.
bool BootAndRunToTheFirstLine(engine::Harness& harness) {
  engine::SceneManager::LoadScene("PreLoadingScreen");
  return harness.StepUntil(BootedIntoALevel, 3000) && RunToTheLine(harness);
}

class TutorialsInPlay : public BootChainTest {
 protected:
  TutorialsInPlay() : BootChainTest("tutorials") {}
};

TEST_F(TutorialsInPlay, TheFirstAimOfQuestOneShowsTheSwingingHandUntilTheFirstTouch) {
  const std::filesystem::path killed = prefs.string() + ".killed";
  {
    engine::Harness harness;
    // The harness starts on an in-memory store; the game keeps its own on disk.
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    ASSERT_TRUE(BootAndRunToTheFirstLine(harness)) << harness.log().Dump();
    ASSERT_EQ(TutorialsOfTheGame().ActiveTutorialType(), TutorialType::Aiming);
    AimingTutorialUI* hand = TutorialScreen().AimingTutorialUI();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->gameObject().activeInHierarchy());
    // Over one swing the hand goes from one marker to the other, and the hero aims along it.
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    int followed = 0;
    for (int frame = 0; frame < 270; ++frame) {
      harness.Step();
      const float x = hand->HandPositionScreenSpace().x;
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
      const engine::Vector3 along = TutorialsOfTheGame().ActiveAimDirection();
      if (along.SqrMagnitude() > 0 && engine::Dot(along, Hero().AimDirection().Normalized()) > 0.99f) ++followed;
    }
    EXPECT_NEAR(lowest, hand->_targetOne->anchoredPosition.x, 10);
    EXPECT_NEAR(highest, hand->_targetTwo->anchoredPosition.x, 10);
    EXPECT_GT(followed, 260);
    EXPECT_FALSE(General().AimingTutorialViewed);
    // The first touch ends it.
    Input().Push(Finger(Centre(), true));
    harness.Step(3);
    EXPECT_EQ(TutorialsOfTheGame().ActiveTutorialType(), TutorialType::None);
    EXPECT_FALSE(hand->gameObject().activeInHierarchy());
    EXPECT_TRUE(General().AimingTutorialViewed);
    EXPECT_EQ(Lines(harness.log(), cAimingStarted), 1);
    EXPECT_EQ(Lines(harness.log(), cAimingEnded), 1);
    // What the disk holds now is what a kill of the game would leave.
    ASSERT_TRUE(std::filesystem::exists(prefs));
    std::filesystem::copy_file(prefs, killed, std::filesystem::copy_options::overwrite_existing);
  }
  // The next start on that disk does not bring the lesson back, though no checkpoint came.
  engine::PlayerPrefs::ResetInMemory();
  ASSERT_TRUE(engine::PlayerPrefs::Open(killed));
  auto stored = ClientPlayerData::GetPlayerGeneralDataFromStorage();
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->AimingTutorialViewed);
  {
    engine::Harness harness;
    ASSERT_TRUE(engine::PlayerPrefs::Open(killed));
    ASSERT_TRUE(BootAndRunToTheFirstLine(harness)) << harness.log().Dump();
    EXPECT_EQ(TutorialsOfTheGame().ActiveTutorialType(), TutorialType::None);
    EXPECT_EQ(Lines(harness.log(), cAimingStarted), 0);
  }
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(killed);
}

TEST_F(TutorialsInPlay, AnOwnedBombAtTheFirstAimStartsTheHeldAbilityLessonWhichEndsTheAimingOne) {
  engine::Harness harness;
  // The battle's screens go over the main scene as the game's executable puts them there:
  // the lesson highlights a button of their battle bar.
  MainSceneOptions withBattleScreens;
  withBattleScreens.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
  SetMainSceneOptions(withBattleScreens);
  struct OptionsBack {
    ~OptionsBack() { SetMainSceneOptions({}); }
  } optionsBack;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID(Character::cBombAbilityID);
  ASSERT_NE(bomb, nullptr);
  Hero().GetPart<CharacterAbilities>()->AddOrConsumeAbilityToCharacter(bomb.get(), true);
  // The aiming lesson starts first and the held-ability lesson ends it: no hand is left
  // that nothing could end.
  ASSERT_TRUE(RunToTheLine(harness)) << harness.log().Dump();
  EXPECT_EQ(Lines(harness.log(), cAimingStarted), 1);
  EXPECT_EQ(Lines(harness.log(), cAimingEnded), 1);
  EXPECT_FALSE(TutorialsOfTheGame().AimingTutorial()->TutorialRunning());
  ASSERT_EQ(TutorialsOfTheGame().ActiveTutorialType(), TutorialType::HeldAbility);

  // The highlight's hole closes round the battle bar's last bomb button; no hand yet.
  auto* bar = Service<BattleBarTutorialTarget>::Get();
  ASSERT_NE(bar, nullptr) << harness.log().Dump();
  engine::RectTransform* bombButton = nullptr;
  for (const auto& button : bar->AbilityButtons())
    if (button.abilityUniqueId == Character::cBombAbilityID) bombButton = button.rect;
  ASSERT_NE(bombButton, nullptr);
  harness.StepSeconds(3);
  auto* highlight = Service<UIService>::Get()->ViewStack()->GetViewModel<ScreenTutorialViewModel>();
  ASSERT_NE(highlight, nullptr);
  ASSERT_NE(highlight->_maskImage.Get(), nullptr);
  EXPECT_TRUE(highlight->gameObject().activeInHierarchy());
  const engine::Rect hole = highlight->_maskImage->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_NEAR(hole.center().x, bombButton->screenRect().center().x, 2);
  EXPECT_NEAR(hole.center().y, bombButton->screenRect().center().y, 2);
  HeldAbilityTutorial& lesson = *TutorialsOfTheGame().HeldAbilityTutorial();
  EXPECT_FALSE(lesson.HandShown());
  AimingTutorialUI* hand = TutorialScreen().AimingTutorialUI();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->gameObject().activeInHierarchy());

  // Taking the bomb from its button holds it: the highlight goes and the hand shows.
  const engine::Vector2 press = bombButton->screenRect().center();
  Input().Push(Finger(press, true));
  Input().Push(Finger(press, false));
  ASSERT_TRUE(harness.StepUntil([&] { return lesson.HandShown(); }, 120)) << harness.log().Dump();
  EXPECT_TRUE(hand->gameObject().activeInHierarchy());
  EXPECT_EQ(TutorialsOfTheGame().ActiveTutorialType(), TutorialType::HeldAbility);
  int framesToHide = 0;
  while (highlight->gameObject().activeInHierarchy() && framesToHide < 600) {
    harness.Step();
    ++framesToHide;
  }
  EXPECT_LT(framesToHide, 120) << "the highlight closes once the bomb is held";
}

// The first level's start part carries a chain of pointer volumes: the first pointer shows
// as the level opens, the next one only once the hero has walked through the first, and
// both are gone behind the hero on the way to the first battle.
TEST_F(TutorialsInPlay, ThePointersOfTheFirstLevelLeadTheHeroOneAfterTheOtherToTheFirstBattle) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  // The start's pair lies nearest the level's beginning; the exit gate's pair is at its end.
  auto volumes = engine::GameObject::FindObjectsOfType<TutorialActionVolume>(true);
  ASSERT_EQ(volumes.size(), 4u);
  std::sort(volumes.begin(), volumes.end(),
            [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
  TutorialActionVolume& first = *volumes[0];
  TutorialActionVolume& second = *volumes[1];
  EXPECT_EQ(first.VolumeToActivate(), &second);
  EXPECT_TRUE(first.gameObject().activeInHierarchy());
  ASSERT_NE(first._pointerCanvasGroup.Get(), nullptr);
  EXPECT_GT(first._pointerCanvasGroup->alpha, 0.99f);
  EXPECT_FALSE(second.gameObject().activeInHierarchy());
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  Input().Push(Finger({w * 0.5f, h * 0.2f}, true));
  Input().Push(Finger({w * 0.5f, h * 0.35f}, true));
  Input().SetLive(Finger({w * 0.5f, h * 0.5f}, true));
  ASSERT_TRUE(harness.StepUntil([&] { return second.gameObject().activeInHierarchy(); }, 3000))
      << "walking through the first pointer shows the second; the hero is at " << Hero().transform().position().x
      << ", " << Hero().transform().position().z << ", the first at " << first.transform().position().x << ", "
      << first.transform().position().z;
  EXPECT_TRUE(harness.StepUntil([&] { return !first.gameObject().activeInHierarchy(); }, 60))
      << "the first fades out behind the hero";
  EXPECT_TRUE(harness.StepUntil([&] { return !second.gameObject().activeInHierarchy(); }, 600));
  ASSERT_TRUE(harness.StepUntil([] { return Hero().GetCharacterMode() == CharacterMode::Aiming; }, 6000));
  Input().SetLive(Finger(Centre(), false));
}

}  // namespace
}  // namespace ShellTest
