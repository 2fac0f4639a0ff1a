/*
 * Boots the game from the preloading screen and checks that a level on screen wears the graphics
 * config of the quest being played. One test looks once the boot has reached a level, the other at
 * each frame that holds a LevelSection, first on a fresh start and then on a resume. The expected
 * look comes from the current quest's config for the current level; it is compared with the config
 * GraphicsController reports and with the camera's background colour.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MainSceneFixture.h"
#include "config/ABGroups.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/LookPalette.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class QuestVisuals : public BootChainTest {
 protected:
  QuestVisuals() : BootChainTest("questvisuals") {}
};

// The sky a quest's look paints.
engine::Color SkyOf(const GraphicsConfig& look) {
  // The palettes are keyed by look. A look without a palette falls back to the config's own fog
  // colour, so there is an expected sky either way.
  const auto palettes = LoadLookPalettes();
  auto it = palettes.find(LookOf(&look));
  return it == palettes.end() ? look.FogColorHighDefault : it->second.Sky;
}

TEST_F(QuestVisuals, APlayedLevelShowsItsQuestsLookAndItsLightCastsTheLooksShadows) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();
  harness.Step();

  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  ASSERT_TRUE(quests->IsInQuest());
  const auto& visuals = quests->GetCurrentQuestConfig()->GetVisualsConfigForLevel(quests->CurrentLevelInQuest());
  ASSERT_TRUE(visuals);
  auto* graphics = Service<GraphicsController>::Get();
  ASSERT_NE(graphics->ActiveGraphicsConfig(), nullptr);
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), visuals->name());
  EXPECT_FLOAT_EQ(engine::Camera::main()->backgroundColor.g, SkyOf(*visuals).g);
  engine::Light* light = graphics->DirectionalLight();
  // The Shadows flag chooses between Hard and None, so a light left on any other shadow mode fails
  // here.
  EXPECT_EQ(light->shadows, visuals->Shadows ? engine::LightShadows::Hard : engine::LightShadows::None);
  EXPECT_FLOAT_EQ(light->shadowStrength, visuals->ShadowIntensity);
}

// From the first frame a level of the quest stands in the scene, on a fresh start and on a
// resume from the save, the frame wears the quest's look: the default look never shows.
TEST_F(QuestVisuals, EveryFrameThatShowsALevelWearsItsQuestsLookFromTheFirstOnAndOnResume) {
  // Set at the first level frame of the fresh start and kept for the resumed one, so both are held
  // to the same look. The config must therefore outlive the first harness.
  const GraphicsConfig* quest = nullptr;
  for (const char* start : {"fresh", "resumed"}) {
    SCOPED_TRACE(start);
    engine::Harness harness;
    // The values in memory are dropped before the store is opened, so the second pass can know
    // only what the first one wrote to disk.
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::SceneManager::LoadScene("PreLoadingScreen");
    int framesWithALevel = 0;
    // Keeps the earliest mismatch only. The loop runs on after it, so the level still gets saved
    // for the second pass.
    std::string firstWrong;
    for (int frame = 0; frame < 3000; ++frame) {
      harness.Step();
      if (!engine::GameObject::FindObjectOfType<LevelSection>()) continue;
      auto* graphics = Service<GraphicsController>::Get();
      ASSERT_NE(graphics, nullptr);
      if (!quest) {
        auto* quests = Service<ProgressionService>::Get()->QuestProgression();
        ASSERT_TRUE(quests->IsInQuest());
        quest = quests->GetCurrentQuestConfig()->GetVisualsConfigForLevel(quests->CurrentLevelInQuest()).get();
        ASSERT_NE(quest, nullptr);
      }
      // Counts from the first frame with a level, not from the start of the boot, and the failure
      // text uses this number.
      ++framesWithALevel;
      const GraphicsConfig* shown = graphics->ActiveGraphicsConfig();
      if (firstWrong.empty() &&
          (!shown || shown->name() != quest->name() || engine::Camera::main()->backgroundColor.g != SkyOf(*quest).g))
        firstWrong = "frame " + std::to_string(framesWithALevel) + " shows '" + (shown ? shown->name() : "") + "'";
      auto* levels = Service<LevelController>::Get();
      auto* loading = Service<LoadingController>::Get();
      // More than 30 level frames are watched even if loading ends sooner, which is what the count
      // check below relies on. A boot that never settles ends at 3000 steps.
      if (framesWithALevel > 30 && loading && loading->LoadingCompleted() && levels && !levels->IsLoading()) break;
    }
    EXPECT_GT(framesWithALevel, 30) << harness.log().Dump();
    if (std::string(start) == "resumed") {
      EXPECT_NE(harness.log().Dump().find("Placed character at"), std::string::npos)
          << "the second start was no resume\n"
          << harness.log().Dump();
    }
    EXPECT_EQ(firstWrong, "") << "the level is shown in another look";
    // The level as it stands is saved, so the second start resumes it.
    auto* progression = Service<ProgressionService>::Get();
    // The checkpoint is cached before SaveToDisk writes it, and all of this happens while this
    // pass's harness still holds the level.
    progression->CacheSaveCheckpoint();
    ASSERT_TRUE(progression->SaveToDisk());
    ASSERT_TRUE(engine::PlayerPrefs::Save());
  }
}

}  // namespace
}  // namespace ShellTest
