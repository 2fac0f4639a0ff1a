#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "MainSceneFixture.h"
#include "config/ABGroups.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/presentation/GraphicsController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class QuestVisuals : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    prefs = std::filesystem::temp_directory_path() / ("quenzo-questvisuals-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }

  ContentRootGuard contentRoot;
  std::filesystem::path prefs;
};

TEST_F(QuestVisuals, APlayedLevelShowsItsQuestsLookAndItsLightCastsTheLooksShadows) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(
      [] {
        auto* loading = Service<LoadingController>::Get();
        auto* levels = Service<LevelController>::Get();
        return loading && loading->LoadingCompleted() && levels && !levels->IsLoading() && levels->ActiveLevel();
      },
      3000))
      << harness.log().Dump();
  harness.Step();

  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  ASSERT_TRUE(quests->IsInQuest());
  const auto& visuals = quests->GetCurrentQuestConfig()->GetVisualsConfigForLevel(quests->CurrentLevelInQuest());
  ASSERT_TRUE(visuals);
  auto* graphics = Service<GraphicsController>::Get();
  ASSERT_NE(graphics->ActiveGraphicsConfig(), nullptr);
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), visuals->name());
  EXPECT_FLOAT_EQ(engine::Camera::main()->backgroundColor.g, visuals->FogColorHighDefault.g);
  engine::Light* light = graphics->DirectionalLight();
  EXPECT_EQ(light->shadows, visuals->Shadows ? engine::LightShadows::Hard : engine::LightShadows::None);
  EXPECT_FLOAT_EQ(light->shadowStrength, visuals->ShadowIntensity);
}

}  // namespace
}  // namespace ShellTest
