/*
 * Drives the graphics controller and the material manager through a headless engine harness and
 * checks what they leave on the camera, the light, the fog, the engine's quality settings and the
 * materials. A quality level and a graphics configuration reach the controller by separate calls,
 * and the tests pin down which of the two decides which result. The controller reads its stored
 * level as it starts, so preferences must be in place before it is created. The material tests
 * work on hand-made shaders, and the last fixture adds a battle board for the results that depend
 * on the character or on turns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/BattleServices.h"
#include "config/GraphicsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/Service.h"
#include "shell/GameController.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/MaterialManager.h"
#include "support/TempPath.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace {

using Quenzo::GraphicsConfig;
using Quenzo::GraphicsController;
using Quality = GraphicsController::GraphicsQuality;

// The world is built by each test and not by SetUp, so a test can first store a preference or
// place a light for the controller to find. Create is enough for preferences in memory; Launch is
// for tests that need a file to survive a restart.
class GraphicsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { harness.emplace(); }
  // The order matters: Close needs a living harness, and the preferences go back to memory before
  // the folder with their file is deleted. Tests that never called Launch have no folder, which
  // remove_all accepts.
  void TearDown() override {
    Close();
    harness.reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove_all(folder);
  }

  // The game starting (again) on the preferences file.
  void Launch() {
    // On a first launch this returns at once, as there is no controller yet. On a second one it
    // takes the old controller down while its own harness still exists. The file is then opened
    // before Create, because the controller reads its level when it starts.
    Close();
    harness.reset();
    harness.emplace();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::PlayerPrefs::Open(folder / "prefs.json"));
    Create();
  }

  void Create() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    auto* object = engine::GameObject::Create("Graphics");
    object->AddComponent<Quenzo::MaterialManager>();
    graphics = object->AddComponent<GraphicsController>();
    // Subscribed before the first step, since the start-up level is raised during that step and
    // the restart test expects it as the first entry.
    graphics->OnGraphicsQualitySet.Subscribe(*graphics, [this](Quality q) { raised.push_back(q); });
    harness->Step();
  }

  // Does nothing without a harness or a controller, so it can be called at any point of a test.
  // The frame stepped after Destroy lets the removal run before the pointer is dropped.
  void Close() {
    if (!harness || !graphics) return;
    engine::Destroy(&graphics->gameObject());
    harness->Step();
    graphics = nullptr;
  }

  // The culling mask holds one bit per layer: a layer with index 8 would be tested against 1 << 8,
  // which is 256.
  bool ShowsBlobShadows() const {
    return (camera->cullingMask & (1 << engine::LayerMask::NameToLayer("BlobShadows"))) != 0;
  }

  std::filesystem::path folder = quenzo_test::ThisTestsTempPath("quenzo_graphics");
  // Optional so that a restart can drop the whole engine world and build a new one within one
  // test.
  std::optional<engine::Harness> harness;
  engine::Camera* camera = nullptr;
  GraphicsController* graphics = nullptr;
  // Keeps growing across launches, as nothing clears it; compare it before a second Launch adds
  // that start's level.
  std::vector<Quality> raised;
};

TEST_F(GraphicsControllerTest, ThePlayersGraphicsLevelIsStoredAndReadBackAfterARestart) {
  Launch();
  ASSERT_EQ(graphics->GraphicsQualityLevel(), GraphicsController::cDefaultQuality);
  EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsQualitySet"), "true");

  graphics->SetGraphicsQuality(0);
  // Setting the level it already has is not swallowed: the event is raised again, hence Low twice
  // in the list below.
  graphics->SetGraphicsQuality(0);
  // The fallback of -1 tells a missing key from a stored 0, which is a real level.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GraphicsLevel", -1), 0);
  EXPECT_EQ(raised, (std::vector{GraphicsController::cDefaultQuality, Quality::Low, Quality::Low}));
  EXPECT_TRUE(harness->log().Has(engine::LogLevel::Info, "[GraphicsController] Current graphics level is: Low"));
  ASSERT_TRUE(engine::PlayerPrefs::Save());

  Launch();
  EXPECT_EQ(graphics->GraphicsQualityLevel(), Quality::Low);
  EXPECT_EQ(Quenzo::Battle::QualityLevel(), 0);
}

TEST_F(GraphicsControllerTest, AStoredLevelThatIsNoLevelLogsAndStartsAtTheDefault) {
  // Stored before Create, because the value is only of use if it is there when the controller
  // starts.
  engine::PlayerPrefs::SetInt("GraphicsLevel", 9);
  Create();
  EXPECT_EQ(graphics->GraphicsQualityLevel(), GraphicsController::cDefaultQuality);
  EXPECT_TRUE(harness->log().Contains("[GraphicsController] Stored graphics level 9 is not a level"));
  // The level is at the default already, so this shows that a value below the range does not move
  // it.
  graphics->SetGraphicsQuality(-1);
  EXPECT_EQ(graphics->GraphicsQualityLevel(), GraphicsController::cDefaultQuality);
}

TEST_F(GraphicsControllerTest, OnlyHighAndUltraGiveTheMainCameraDepthAndBlobShadows) {
  Create();
  GraphicsConfig config;
  config.SetName("Plain");
  config.ForceDepthTexture = false;
  const std::pair<int, bool> levels[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& [level, deep] : levels) {
    graphics->SetGraphicsQuality(level);
    // Forced, because the same configuration is passed on each round and would otherwise be
    // skipped as a repeat.
    graphics->UpdateGraphicsSettings(&config, true, camera);
    EXPECT_EQ(camera->depthTextureMode != 0, deep) << level;
    EXPECT_EQ(ShowsBlobShadows(), deep) << level;
  }
  // The configuration can override the level: level 1 gave neither depth nor blob shadows in the
  // loop above, and with this flag it gives both.
  config.ForceDepthTexture = true;
  graphics->SetGraphicsQuality(1);
  graphics->UpdateGraphicsSettings(&config, true, camera);
  EXPECT_NE(camera->depthTextureMode, 0);
  EXPECT_TRUE(ShowsBlobShadows());
}

TEST_F(GraphicsControllerTest, TheConfigurationsShadowsGoOnTheDirectionalLightAndTheLevelBoundsThem) {
  Create();
  engine::Light* light = graphics->DirectionalLight();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->type, engine::LightType::Directional);
  // For a unit vector, y below -0.5 means pointing more than 30 degrees below the horizon.
  EXPECT_LT(light->transform().forward().y, -0.5f) << "the made light shines down onto the board";
  EXPECT_EQ(graphics->DirectionalLight(), light) << "one light, not one per call";

  GraphicsConfig config;
  config.SetName("Shadowed");
  config.Shadows = true;
  config.ShadowIntensity = 0.7f;
  graphics->UpdateGraphicsSettings(&config, true, camera);
  EXPECT_EQ(light->shadows, engine::LightShadows::Hard);
  EXPECT_FLOAT_EQ(light->shadowStrength, 0.7f);
  config.Shadows = false;
  graphics->UpdateGraphicsSettings(&config, true, camera);
  EXPECT_EQ(light->shadows, engine::LightShadows::None);

  struct Case {
    Quality level;
    engine::ShadowQuality shadows;
    int resolution;
  };
  const Case cases[] = {{Quality::Medium, engine::ShadowQuality::HardOnly, 256},
                        {Quality::High, engine::ShadowQuality::HardOnly, 512},
                        {Quality::Ultra, engine::ShadowQuality::All, 1024}};
  // The configuration's shadows are off by now, yet each level still sets the engine-wide shadow
  // quality and resolution. The light follows the configuration, the global limits follow the
  // level.
  for (const Case& c : cases) {
    graphics->SetGraphicsQuality(static_cast<int>(c.level));
    EXPECT_EQ(engine::QualitySettings::shadows, c.shadows) << GraphicsController::QualityName(c.level);
    EXPECT_EQ(engine::QualitySettings::shadowResolution, c.resolution) << GraphicsController::QualityName(c.level);
  }
  graphics->SetGraphicsQuality(0);
  EXPECT_EQ(engine::QualitySettings::shadows, engine::ShadowQuality::Disable);
}

TEST_F(GraphicsControllerTest, ALightInTheSceneIsTakenInsteadOfMakingOne) {
  // Made before the controller, so that it is there to be found; the count of 1 at the end shows
  // that no second light was added.
  auto* own = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
  Create();
  EXPECT_EQ(graphics->DirectionalLight(), own);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::Light>(true).size(), 1u);
}

TEST_F(GraphicsControllerTest, AConfigurationAppliesItsFogAndSkyAndIsSkippedWhenRepeatedUnlessForced) {
  Create();
  GraphicsConfig config;
  config.SetName("Woods");
  config.Fog = true;
  config.FogFollowsPlayer = false;
  config.FogStart = 30;
  config.FogEnd = 80;
  config.Skybox = false;
  config.FogColorHighDefault = engine::Color(0.2f, 0.3f, 0.4f, 1);
  graphics->UpdateGraphicsSettings(&config, false, camera);
  EXPECT_TRUE(graphics->Look().fog);
  EXPECT_FLOAT_EQ(graphics->Look().fogStartDistance, 30);
  EXPECT_FLOAT_EQ(graphics->Look().fogEndDistance, 80);
  // The far plane lies 5 beyond the end of the fog: 80 + 5 = 85.
  EXPECT_FLOAT_EQ(camera->farClipPlane, 85);
  EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_FLOAT_EQ(camera->backgroundColor.b, 0.4f);
  EXPECT_FLOAT_EQ(graphics->Globals().floats.at("_FogEnd"), 80);
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), "Woods");

  // A separate object with the same name and another fog end. Unforced it still counts as a
  // repeat, so the fog stays at 80; forced, it moves to 120.
  GraphicsConfig changed = config;
  changed.FogEnd = 120;
  graphics->UpdateGraphicsSettings(&changed, false, camera);
  EXPECT_FLOAT_EQ(graphics->Look().fogEndDistance, 80);
  graphics->UpdateGraphicsSettings(&changed, true, camera);
  EXPECT_FLOAT_EQ(graphics->Look().fogEndDistance, 120);
  // A null configuration leaves the active one in place, even when forced.
  graphics->UpdateGraphicsSettings(nullptr, true, camera);
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), "Woods");
}

// One controller fills two service slots, one under its own type and one under
// Quenzo::GraphicsQuality. A later controller must leave both alone, when it is created and when
// it is destroyed.
TEST_F(GraphicsControllerTest, ASecondServiceNeitherTakesNorEmptiesTheFirstOnesSlot) {
  Create();
  auto* second = engine::GameObject::Create("Graphics 2")->AddComponent<GraphicsController>();
  EXPECT_EQ(Quenzo::Service<GraphicsController>::Get(), graphics);
  engine::Destroy(&second->gameObject());
  harness->Step();
  EXPECT_EQ(Quenzo::Service<GraphicsController>::Get(), graphics);
  EXPECT_EQ(Quenzo::Service<Quenzo::GraphicsQuality>::Get(), graphics);
}

TEST_F(GraphicsControllerTest, ACameraVolumesLookGivesWayToTheMapsLookAgain) {
  Create();
  auto* cameras = graphics;
  const GraphicsConfig* map = graphics->GetVisualsConfigForMap();
  ASSERT_NE(map, nullptr);
  GraphicsConfig cave;
  cave.SetName("Cave");
  cave.FogFollowsPlayer = false;
  cave.FogEnd = 12;
  cameras->ApplyGraphicsConfig(&cave, true);
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), "Cave");
  // The cave's fog ends at 12, so the far plane is at 12 + 5 = 17; after the restore it must have
  // left that value along with the name.
  EXPECT_FLOAT_EQ(camera->farClipPlane, 17);

  cameras->RestoreMapGraphicsConfig();
  EXPECT_EQ(graphics->ActiveGraphicsConfig()->name(), map->name());
  EXPECT_NE(camera->farClipPlane, 17);
}

// The harness is a plain member here, so the engine world exists before SetUp creates the manager.
// The shaders are assigned by hand, which lets the tests compare a copy's shader with the very one
// the manager holds.
class MaterialManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = engine::GameObject::Create("Materials")->AddComponent<Quenzo::MaterialManager>();
    manager->_alphaShader = Shader("Alpha", {"_Color", "_Alpha"});
    manager->_matcapShader = Shader("Matcap", {"_Color"});
    manager->_matcapAlphaShader = Shader("MatcapAlpha", {"_Color", "_Alpha"});
    manager->_outlineShader = Shader("Outline", {"_Color", "Outline", "OutlineColor"});
    manager->_deathDissolveMat = std::make_shared<engine::Material>(Shader("Dissolve", {"_Color", "_DissolveAmount"}));
  }

  // What counts for these tests is which properties a shader has, since that decides what is
  // copied from a base material.
  static std::shared_ptr<const engine::Shader> Shader(const std::string& name, const std::vector<std::string>& colors) {
    auto shader = std::make_shared<engine::Shader>(name);
    for (const auto& property : colors) shader->AddColor(property);
    return shader;
  }

  static std::shared_ptr<engine::Material> Base(const std::string& name, std::shared_ptr<const engine::Shader> shader) {
    auto material = std::make_shared<engine::Material>(std::move(shader), name);
    // Three different channel values, so that checking a single channel is enough to recognise the
    // base's colour in a copy.
    material->SetColor("_Color", engine::Color(0.1f, 0.2f, 0.3f, 1));
    return material;
  }

  engine::Harness harness;
  Quenzo::MaterialManager* manager = nullptr;
};

// Copies are cached per base material. The second request returns the same object and does not
// reset its alpha from 0.6 to the initial 0.25. A base on the matcap shader gets the matcap
// see-through shader and another name suffix.
TEST_F(MaterialManagerTest, ASeeThroughCopyIsMadeOncePerBaseAndFollowsTheBasesShader) {
  auto plain = Base("Brick", Shader("Toon", {"_Color", "_RampThreshold"}));
  auto alpha = manager->GetAlphaMat(plain);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha, manager->GetAlphaMat(plain));
  EXPECT_EQ(alpha->name(), "Brick_alpha");
  EXPECT_EQ(alpha->shader(), manager->_alphaShader);
  EXPECT_FLOAT_EQ(alpha->GetColor("_Color").g, 0.2f);
  EXPECT_FLOAT_EQ(alpha->GetFloat("_Alpha"), 0.25f);
  alpha->SetFloat("_Alpha", 0.6f);  // a user fading it keeps its value
  EXPECT_FLOAT_EQ(manager->GetAlphaMat(plain)->GetFloat("_Alpha"), 0.6f);

  auto matcap = manager->GetAlphaMat(Base("Ball", manager->_matcapShader));
  EXPECT_EQ(matcap->name(), "Ball_matcapalpha");
  EXPECT_EQ(matcap->shader(), manager->_matcapAlphaShader);
  EXPECT_NE(matcap, alpha);
  // The battle code's free function ends in the same cache, so it gives the same object and not an
  // equal one.
  EXPECT_EQ(Quenzo::Battle::AlphaVariant(plain), alpha);
}

TEST_F(MaterialManagerTest, TheDissolveCopyComesFromTheTemplateWithTheBasesLookAndIsReused) {
  auto base = Base("Enemy", Shader("Toon", {"_Color"}));
  auto dissolve = Quenzo::Battle::DeathDissolveVariant(base);
  ASSERT_NE(dissolve, nullptr);
  EXPECT_EQ(dissolve->name(), "Enemy_deathdissolve");
  EXPECT_EQ(dissolve->shader()->name(), "Dissolve");
  EXPECT_FLOAT_EQ(dissolve->GetColor("_Color").b, 0.3f);
  EXPECT_TRUE(harness.log().Contains("Making new dissolve material from base material 'Enemy', base shader 'Toon'"));
  // Asked for through the battle function first and the manager second; the two log lines tell
  // making a copy from reusing it.
  EXPECT_EQ(manager->GetDeathDissolveDamagableMat(base), dissolve);
  EXPECT_TRUE(
      harness.log().Contains("Returning cached dissolve material 'Enemy_deathdissolve' for base material 'Enemy'"));
}

TEST_F(MaterialManagerTest, TheMarkedCopyIsRedOutlinedAndCopiesOnlyPropertiesBothMaterialsHave) {
  auto base = Base("Brick", Shader("Toon", {"_Color", "_ShadowColor"}));
  // The outline shader has no such property, so this green must not show up on the marked copy,
  // while _Color, which both have, is carried over.
  base->SetColor("_ShadowColor", engine::Color(0, 1, 0, 1));
  auto marked = manager->GetMarkedDamagableMat(base);
  EXPECT_EQ(marked->name(), "Brick_outline");
  EXPECT_FLOAT_EQ(marked->GetFloat("Outline"), 0.5f);
  EXPECT_FLOAT_EQ(marked->GetColor("OutlineColor").r, 1);
  EXPECT_FALSE(marked->HasProperty("_ShadowColor"));
  EXPECT_FLOAT_EQ(marked->GetColor("_Color").r, 0.1f);
  EXPECT_EQ(manager->GetMarkedDamagableMat(nullptr), nullptr);
}

class GraphicsOnTheBoard : public CombatTest::CombatFixture {
 protected:
  CombatTest::Board board;  // the character stands at (4, 0, 1)
};

// With the character at (4, 0, 1), the point 30 ahead is (4, 0, 31). Seen from the camera that is
// 12 down and 37 along, so the fog starts at the root of 1513, about 38.9. The end, 87 along,
// comes to about 87.8 and the far plane to about 92.8.
TEST_F(GraphicsOnTheBoard, FogThatFollowsThePlayerBeginsItsDistanceAheadOfTheCharacterAsSeenFromTheCamera) {
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({4, 12, -6});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* graphics = engine::GameObject::Create("Graphics")->AddComponent<GraphicsController>();
  GraphicsConfig config;
  config.SetName("Following");
  config.FogFollowsPlayer = true;
  config.FogStart = 30;
  config.FogEnd = 80;
  graphics->UpdateGraphicsSettings(&config, true, camera);
  const engine::Vector3 character = board.Player().transform().position();
  const float start = engine::Distance(character + engine::Vector3(0, 0, 30), {4, 12, -6});
  const float end = engine::Distance(character + engine::Vector3(0, 0, 80), {4, 12, -6});
  EXPECT_NEAR(graphics->Look().fogStartDistance, start, 1e-3f);
  EXPECT_NEAR(graphics->Look().fogEndDistance, end, 1e-3f);
  EXPECT_NEAR(camera->farClipPlane, end + 5, 1e-3f);
}

TEST_F(GraphicsOnTheBoard, TheFrameRateIsMeasuredWhileTheGameRunsAndAfreshForEachTurn) {
  auto* graphics = engine::GameObject::Create("Graphics")->AddComponent<GraphicsController>();
  harness.Step(10);
  // Frames stepped before BeginGame are not measured, so the average stays 0.
  EXPECT_EQ(graphics->AverageFPSOfTurn(), 0);  // no game in progress yet

  board.Controller().BeginGame();
  board.Controller().BattleTurnBegin();
  harness.Step(30);
  EXPECT_NEAR(graphics->AverageFPSOfTurn(), 60, 1);
  board.Controller().BattleTurnEnd();
  EXPECT_EQ(graphics->AverageFPSOfTurn(), 0);
  harness.frameTime = 1.0f / 30;
  board.Controller().BattleTurnBegin();
  // These 15 frames last half a second, as did the 30 of the first turn. Had those been carried
  // over, the average would be 45 frames in one second, well outside the tolerance around 30.
  harness.Step(15);
  EXPECT_NEAR(graphics->AverageFPSOfTurn(), 30, 1);
}

}  // namespace
