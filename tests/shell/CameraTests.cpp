/*
 * Checks how a camera framing becomes a position, rotation and field of view, and how the gameplay
 * camera picks the framing in force. The orbit tests call the controller directly and read the
 * result without stepping the harness. The gameplay tests put a fake subject in the service slot,
 * change its fields and step the harness so that the main camera controller and the volumes react.
 * Framings there differ by radius, so reading the current radius tells which one was chosen.
 * Volume changes are checked after a frame step, and framing changes after a physics step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "combat/BattleBoard.h"
#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraConfigVolume.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/GameplayCameraSubject.h"
#include "shell/camera/MainCameraController.h"
#include "support/ScopedService.h"

namespace ShellCameraTest {
namespace {

using Quenzo::CameraConfig;
using Quenzo::CameraConfigData;
using Quenzo::CameraController;

// Members are initialised in declaration order: the harness exists before any object is created,
// and the camera is on the object before the controller that drives it.
struct OrbitCamera : ::testing::Test {
  engine::Harness harness;
  engine::GameObject* object = engine::GameObject::Create("Camera");
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  CameraController* controller = object->AddComponent<CameraController>();
};

// One step moves a value by the remaining distance divided by the easing: from 0 towards 80 with
// easing 4 gives 80 / 4 = 20, and with 1 it arrives at once. At 0.01 or below the value jumps
// straight to 80, which also keeps an easing of 0 from dividing by zero.
TEST_F(OrbitCamera, OrbitValuesEaseByTheirDivisorWithNoEasingAtOrBelowAHundredth) {
  struct Case {
    float easing;
    float polarAfterOneStep;  // from 0 towards 80
  } cases[] = {{1, 80}, {0.01f, 80}, {0, 80}, {4, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.easing);
    // Eased values stay in the controller between calls, so each case needs a new one that starts
    // from 0.
    CameraController* fresh = engine::GameObject::Create("c")->AddComponent<CameraController>();
    CameraConfigData data;
    data.Polar = 80;
    data.PolarEasing = c.easing;
    data.Elevation = 0;
    data.Radius = 10;
    data.RadiusEasing = 1;
    const engine::Vector3 position = fresh->GetPositionAndRotation(data).first;
    // With elevation 0 and the target at the origin, the camera lies in the XZ plane, so the angle
    // of its position is the eased polar. The constant is radians per degree.
    EXPECT_NEAR(std::atan2(position.z, position.x) / 0.017453292f, c.polarAfterOneStep, 1e-3f);
    EXPECT_NEAR(position.Magnitude(), 10, 1e-3f);
  }
}

// Unlike the orbit values above, the starting point is the camera's current field of view. From 60
// towards 80, easing 0.5 gives 60 + 20 / 0.5 = 100, past the goal. The last call starts from that
// 100, and easing 2 brings it back to 100 - 20 / 2 = 90.
TEST_F(OrbitCamera, FieldOfViewEasesByItsDivisorAndOvershootsBelowOne) {
  camera->fieldOfView = 60;
  CameraConfigData data;
  data.FOV = 80;
  data.FOVEasing = 0;
  controller->SetCameraParameters(data);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
  camera->fieldOfView = 60;
  data.FOVEasing = 0.5f;
  controller->SetCameraParameters(data);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 100);
  data.FOVEasing = 2;
  controller->SetCameraParameters(data);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 90);
}

// A screen narrower than 9:16 sees as wide as 9:16 does; 9:16 and wider screens keep the
// framing's own field of view.
TEST(WidthFittedFieldOfView, NarrowScreensSeeTheFramedWidthAndWiderOnesKeepTheirAngle) {
  // Half the width seen at distance 1, for a vertical field of view in degrees. At aspect 0.5,
  // keeping the width of 60 degrees at 9:16 takes about 66 degrees.
  auto halfWidth = [](float fov, float aspect) { return std::tan(fov * 0.017453292f * 0.5f) * aspect; };
  for (float aspect : {9.0f / 21.0f, 300.0f / 700.0f, 0.5f}) {
    const float fitted = CameraController::WidthFittedFOV(60, aspect);
    EXPECT_GT(fitted, 60) << aspect;
    EXPECT_NEAR(halfWidth(fitted, aspect), halfWidth(60, 9.0f / 16.0f), 1e-4f) << aspect;
  }
  for (float aspect : {9.0f / 16.0f, 1.0f, 16.0f / 9.0f})
    EXPECT_FLOAT_EQ(CameraController::WidthFittedFOV(60, aspect), 60);
}

// The offset to the target is applied before the orbit, and the one to the position after it. The
// target becomes (5, 1, 5), the orbit adds 5 up and 8.66 back along z, and the last offset moves
// the camera 2 forward, to about (5, 6, -1.66). The view direction is taken from that final place,
// so the target stays centred despite the offset.
TEST_F(OrbitCamera, TheCameraStandsOnTheOrbitAndLooksAtTheTarget) {
  CameraConfig config;
  config.Radius = 10;
  config.Polar = -90;
  config.Elevation = 30;
  config.TargetOffset = {0, 1, 0};
  config.PositionOffet = {0, 0, 2};
  controller->SetTargetPosition({5, 0, 5});
  controller->MoveToFinalPosition(config);
  const engine::Vector3 target{5, 1, 5};
  const float e = 30 * 0.017453292f;
  const engine::Vector3 expected =
      target + engine::Vector3(0, std::sin(e) * 10, -std::cos(e) * 10) + engine::Vector3(0, 0, 2);
  EXPECT_NEAR(engine::Distance(object->transform().position(), expected), 0, 1e-3f);
  const engine::Vector3 look = (target - expected).Normalized();
  EXPECT_NEAR(engine::Dot(object->transform().forward(), look), 1, 1e-4f);
}

TEST_F(OrbitCamera, AnEmptyTargetListChangesNothing) {
  controller->SetTargetPositions({{1, 2, 3}, {4, 5, 6}});
  controller->SetTargetPositions({});
  EXPECT_EQ(controller->CameraTargets().size(), 2u);
  // With several targets and a default framing, the target position is the first target, not the
  // midpoint (2.5, 3.5, 4.5).
  EXPECT_EQ(controller->GetTargetPosition(CameraConfig{}), engine::Vector3(1, 2, 3));
}

// The box is 4 at its largest and half of 90 degrees has a tangent of 1, so the distance is 4 / 2
// + 4 / 1 = 6. The camera backs off along its own forward from the centre at z = 3, which puts it
// at z = -3.
TEST_F(OrbitCamera, FittingABoxStandsBackHalfItsSizePlusItsSizeOverTheHalfAngle) {
  camera->fieldOfView = 90;
  object->transform().SetForward({0, 0, 1});
  controller->FitCameraToBounds(engine::Bounds({1, 2, 3}, {2, 4, 3}));
  EXPECT_NEAR(engine::Distance(object->transform().position(), {1, 2, -3}), 0, 1e-4f);
}

TEST_F(OrbitCamera, IdenticalTargetsAreFramedByTheMarginsAlone) {
  camera->fieldOfView = 90;
  // A square view makes the horizontal and vertical half angles both 45 degrees, so the side
  // margins and the top and bottom ones ask for the same distance.
  camera->SetAspect(1);
  CameraConfigData data;
  data.DynamicTargetsInView = true;
  // No easing, so a single call gives the final position.
  data.MultiTargetMovementEasing = 0;
  data.Polar = -90;
  data.Elevation = 0;  // looking along +z
  data.PaddingLeft = data.PaddingRight = data.PaddingTop = data.PaddingBottom = 2;
  controller->SetTargetPositions(std::vector<engine::Vector3>(4, {0, 0, 10}));
  auto [position, rotation] = controller->GetPositionAndRotation(data);
  // The plane sits 3 behind the point; hits spread 3 each way, plus 2 of margin: 5 each side,
  // so 5 / tan(45) = 5 in front of the plane.
  EXPECT_NEAR(position.x, 0, 1e-3f);
  EXPECT_NEAR(position.y, 0, 1e-3f);
  EXPECT_NEAR(position.z, 13 - 5, 1e-3f);
  EXPECT_NEAR(engine::Dot(rotation * engine::Vector3::forward, {0, 0, 1}), 1, 1e-4f);
}

// ---------------------------------------------------------------- gameplay camera

struct FakeSubject : Quenzo::GameplayCameraSubject {
  std::optional<engine::Vector3> position = engine::Vector3{0, 0, 0};
  bool alive = true;
  bool battle = false;
  std::optional<engine::Vector3> pelvis = engine::Vector3{0, 0.25f, 0};
  bool IsLoading() const override { return false; }
  std::optional<engine::Vector3> CharacterPosition() const override { return position; }
  engine::Vector3 CharacterForward() const override { return engine::Vector3::forward; }
  bool CharacterAlive() const override { return alive; }
  std::optional<engine::Vector3> PelvisPosition() const override { return pelvis; }
  bool InBattleFraming() const override { return battle; }
  bool overworld = false;
  std::optional<engine::Vector3> focus;
  bool InOverworld() const override { return overworld; }
  std::optional<engine::Vector3> OverworldFocus() const override { return focus; }
  Quenzo::BattleBoard* ActiveSection() const override { return nullptr; }
};

std::shared_ptr<CameraConfig> Framing(float radius) {
  auto c = std::make_shared<CameraConfig>();
  c->Radius = radius;
  return c;
}

struct GameplayCamera : ::testing::Test {
  engine::Harness harness;
  FakeSubject subject;
  // Declared after the subject, so it is destroyed first and the slot is released while the
  // subject still exists.
  TestSupport::ScopedService<Quenzo::GameplayCameraSubject> subjectSlot{subject};
  std::shared_ptr<Quenzo::AllCameraConfigs> configs = std::make_shared<Quenzo::AllCameraConfigs>();
  Quenzo::MainCameraController* main = nullptr;

  void SetUp() override {
    configs->RunningCameraConfig = Framing(11);
    configs->LevelFailedConfig = Framing(22);
    configs->BattleCameraConfigControl = Framing(33);
    configs->CameraMainMenuConfig = Framing(44);
    configs->Init(nullptr, false);
    auto* go = engine::GameObject::Create("MainCamera");
    go->AddComponent<engine::Camera>();
    main = go->AddComponent<Quenzo::MainCameraController>();
    main->UseCameraConfigs(configs);
  }
  // A frame may pass without a physics step, so this steps frames until fixed time has moved on.
  // The capture takes the starting time once, when the lambda is made.
  void StepPhysics() {
    harness.StepUntil([&, n = engine::Time::fixedTime()] { return engine::Time::fixedTime() > n; });
  }
  float Radius() { return main->GetCameraConfigData().Radius; }
};

TEST_F(GameplayCamera, RunsWithTheRunningFramingAndRegistersItself) {
  EXPECT_EQ(Quenzo::Service<Quenzo::MainCameraController>::Get(), main);
  StepPhysics();
  EXPECT_FLOAT_EQ(Radius(), 11);
}

TEST_F(GameplayCamera, ACustomFramingHoldsForItsFrameOnly) {
  StepPhysics();
  main->GetCameraConfigData().UpdateData(Framing(99).get());
  main->UseCustomConfigData();
  EXPECT_TRUE(main->UsingCustomConfigData());
  // Called directly because stepping the harness would begin a new frame, and the custom framing
  // would end with it.
  main->FixedUpdate();  // a physics step in the same frame keeps it
  EXPECT_FLOAT_EQ(Radius(), 99);
  harness.Step();
  StepPhysics();
  EXPECT_FALSE(main->UsingCustomConfigData());
  EXPECT_FLOAT_EQ(Radius(), 11);
}

TEST_F(GameplayCamera, ADeadCharacterInAVolumeWithATargetGetsTheFailedFraming) {
  auto* volumeObject = engine::GameObject::Create("Volume");
  volumeObject->AddComponent<engine::BoxCollider>();
  auto* volume = volumeObject->AddComponent<Quenzo::CameraConfigVolume>();
  volume->_cameraConfig = Framing(55);
  volume->_target = &engine::GameObject::Create("VolumeTarget")->transform();
  // The frame step lets the volume notice the pelvis inside its box and hand itself to the camera.
  // The physics step after it applies the volume's framing.
  harness.Step();
  StepPhysics();
  EXPECT_EQ(main->ConfigVolume(), volume);
  EXPECT_FLOAT_EQ(Radius(), 55);

  // The character has not left the volume, so the failed framing has to win over the volume's own.
  subject.alive = false;
  StepPhysics();
  EXPECT_FLOAT_EQ(Radius(), 22);
}

TEST_F(GameplayCamera, LeavingAVolumeClearsItOnceAndATargetDirectionTurnsTheCustomPolar) {
  auto* volumeObject = engine::GameObject::Create("Volume");
  volumeObject->AddComponent<engine::BoxCollider>();
  auto* volume = volumeObject->AddComponent<Quenzo::CameraConfigVolume>();
  volume->_cameraConfig = Framing(55);
  auto* target = engine::GameObject::Create("VolumeTarget");
  target->transform().SetForward({1, 0, 0});
  volume->_target = &target->transform();
  volume->_rotateToTargetDirection = true;
  harness.Step();
  EXPECT_EQ(main->ConfigVolume(), volume);
  // The camera goes behind the target's direction: facing +x means standing on the -x side of the
  // orbit, at polar -180, just as facing +z means -90.
  EXPECT_NEAR(main->CustomPolar(), -180, 1e-3f);

  subject.pelvis = engine::Vector3{10, 0, 0};
  harness.Step();
  EXPECT_EQ(main->ConfigVolume(), nullptr);
  // Another volume taken over in the meantime is not cleared by the one left earlier.
  auto* other = engine::GameObject::Create("Other")->AddComponent<Quenzo::CameraConfigVolume>();
  // Set by hand on an object without a collider. The first volume still has the pelvis outside it
  // during the next frame, so this catches a volume that clears the camera on every frame and not
  // just on leaving.
  main->UseCameraConfigVolume(other);
  harness.Step();
  EXPECT_EQ(main->ConfigVolume(), other);
  StepPhysics();
  EXPECT_FLOAT_EQ(Radius(), 55);  // a volume without a framing of its own keeps the last one
}

TEST_F(GameplayCamera, ARunningCharacterWithoutVolumeOrbitsItsPosition) {
  subject.position = engine::Vector3{3, 0, 7};
  StepPhysics();
  EXPECT_EQ(main->CameraTargets().front(), engine::Vector3(3, 0, 7));
}

// In the overworld the camera follows the hero's spot as it moves: in the new meta with the
// new-meta overworld framing (all four targets on the spot), else with the island framing.
TEST_F(GameplayCamera, TheNewMetaOverworldCameraFollowsTheHerosSpot) {
  configs->NewMetaOverworldCameraConfig = Framing(66);
  configs->_runningOverworldCameraConfig = Framing(77);
  struct Case {
    bool newMeta;
    float radius;
  } cases[] = {{true, 66}, {false, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newMeta ? "new meta" : "classic");
    Quenzo::ABGroups::SetCohortProvider(
        [c] { return c.newMeta ? std::string(Quenzo::ABGroups::cNewMetaAB) : std::string(); });
    // Makes sure the cohort really switched the mode, since otherwise both cases would test the
    // same framing.
    ASSERT_EQ(Quenzo::ConfigFinder::Game()->NewMetaMode(), c.newMeta);
    subject.overworld = true;
    // Two spots in turn show that the target is read again as the hero moves and arrives in full
    // after one physics step.
    for (engine::Vector3 spot : {engine::Vector3{2, 0, 5}, engine::Vector3{-4, 0, 12}}) {
      subject.focus = spot;
      StepPhysics();
      EXPECT_EQ(main->GetTargetPosition(main->GetCameraConfigData()), spot);
      if (c.newMeta) {
        for (const engine::Vector3& target : main->CameraTargets()) EXPECT_EQ(target, spot);
      }
    }
    EXPECT_FLOAT_EQ(Radius(), c.radius);
  }
  // The provider outlives the test, so it is reset to keep the last case's cohort out of later
  // tests.
  Quenzo::ABGroups::SetCohortProvider(nullptr);
}

}  // namespace
}  // namespace ShellCameraTest
