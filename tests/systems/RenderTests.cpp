/*
 * Checks materials, renderers, lines, trails, particles and cameras through the state and numbers
 * they report, not through a drawn picture. Tests that need a world, a captured log or passing
 * time hold a harness, and the time-based ones count 60 steps as one second. Fixtures build the
 * objects that a group of tests shares, and a test then changes them and compares the result with
 * values worked out by hand. Steps matter to the particle, trail and shake tests, while the
 * material, bounds and projection tests read their results straight after a change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "support/VectorAsserts.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The defaults differ from zero, so a value that came from the shader can be told from the 0 that
// an unknown float reads as.
std::shared_ptr<const Shader> BrickShader() {
  auto s = std::make_shared<Shader>("Brick");
  s->AddColor("_Color", Color::white).AddFloat("_TimeOfHit", -1.0f).AddTexture("_MainTex");
  return s;
}

// ---------------------------------------------------------------- materials and renderers

TEST(MaterialTest, HasPropertyFollowsTheShaderAndUnsetValuesReadItsDefaults) {
  Material m(BrickShader(), "Brick");
  EXPECT_TRUE(m.HasProperty("_TimeOfHit"));
  EXPECT_FALSE(m.HasProperty("_DissolveAmount"));
  EXPECT_EQ(m.GetFloat("_TimeOfHit"), -1.0f);
  EXPECT_EQ(m.color(), Color::white);
  m.SetFloat("_TimeOfHit", 2.5f);
  EXPECT_EQ(m.GetFloat("_TimeOfHit"), 2.5f);
  // Neither declared by the shader nor set on the material: the read falls back to 0 and does not
  // fail.
  EXPECT_EQ(m.GetFloat("_Nothing"), 0.0f);

  Material plain;
  EXPECT_FALSE(plain.HasProperty("_Alpha"));
  plain.SetFloat("_Alpha", 0.5f);
  EXPECT_TRUE(plain.HasProperty("_Alpha"));  // no shader: what was set
}

TEST(MaterialTest, CopyIsIndependentAndMayTakeAnotherShader) {
  auto tex = std::make_shared<Texture>(Texture{"ao", 64, 64});
  Material m(BrickShader(), "Brick");
  m.SetColor({1, 0, 0, 1});
  // The brick shader does not declare this name, yet the material keeps the texture, and the copy
  // below must carry it over.
  m.SetTexture("_AOTexture", tex);
  m.SetTextureScale("_MainTex", {2, 3});
  auto fog = std::make_shared<Shader>("Fog");
  // The new shader declares no properties, so what the copy returns for textures and scales can
  // only have come from the values stored in the source material.
  auto copy = Material::CopyOf(m, fog);
  copy->SetColor({0, 1, 0, 1});
  EXPECT_EQ(m.color(), Color(1, 0, 0, 1));
  EXPECT_EQ(copy->shader()->name(), "Fog");
  EXPECT_EQ(copy->GetTexture("_AOTexture"), tex);
  EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(2, 3));
  // The main texture accessors read the values kept under "_MainTex". Setting the scale leaves the
  // offset at (0, 0).
  EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0));
}

TEST(MaterialTest, UnknownShaderIsLogged) {
  Harness h;
  EXPECT_EQ(Shader::Find("Missing/Shader"), nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Shader] No shader named 'Missing/Shader'"));
  // Registration files the shader under its own name, "Brick", which is the key that Find looks
  // up.
  Shader::Register(BrickShader());
  ASSERT_NE(Shader::Find("Brick"), nullptr);
}

// Two renderers start on one shared material, so a change that leaks out of one of them shows up
// on the other or on the material itself.
struct RendererTest : ::testing::Test {
  Harness h;
  std::shared_ptr<Material> shared = std::make_shared<Material>(BrickShader(), "Brick");
  MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  void SetUp() override {
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  }
};

TEST_F(RendererTest, InstanceMaterialChangesOnlyItsRenderer) {
  // The first call clones the shared material and puts the clone on the renderer. From then on
  // sharedMaterial() returns the clone too, while b and the original keep their white.
  auto inst = a->material();
  inst->SetColor({0, 0, 1, 1});
  EXPECT_NE(inst, shared);
  EXPECT_EQ(inst->name(), "Brick (Instance)");
  EXPECT_EQ(a->material(), inst);  // made once
  EXPECT_EQ(a->sharedMaterial(), inst);
  EXPECT_EQ(b->sharedMaterial()->color(), Color::white);
  EXPECT_EQ(shared->color(), Color::white);

  a->SetSharedMaterial(shared);  // back to the shared one: the next instance is new
  EXPECT_NE(a->material(), inst);
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
  MaterialPropertyBlock block;
  a->GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetFloat("_TimeOfHit", 3.0f);
  block.SetColor("_Color", Color::red);
  a->SetPropertyBlock(block);
  block.SetFloat("_TimeOfHit", 9.0f);  // the renderer kept a copy

  MaterialPropertyBlock read;
  a->GetPropertyBlock(read);
  EXPECT_EQ(read.GetFloat("_TimeOfHit"), 3.0f);
  EXPECT_EQ(read.GetColor("_Color"), Color::red);
  EXPECT_TRUE(read.HasProperty("_Color"));
  // Reading replaces what the block held: b has no overrides, so the values just read from a must
  // be gone.
  b->GetPropertyBlock(read);
  EXPECT_TRUE(read.isEmpty());
  // Overrides live on the renderer. The shared material still gives the shader's default of -1.
  EXPECT_EQ(shared->GetFloat("_TimeOfHit"), -1.0f);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
  Transform& t = a->transform();
  t.SetPosition({10, 0, 0});
  t.SetLocalScale({2, 1, 1});
  t.SetRotation(Quaternion::Euler(0, 90, 0));  // the long side now runs along z
  // The unit box scaled to (2, 1, 1) and turned a quarter about y swaps its x and z extents, which
  // gives (1, 1, 2).
  Bounds bb = a->bounds();
  ExpectNear(bb.center, {10, 0, 0});
  ExpectNear(bb.Size(), {1, 1, 2});
  SkinnedMeshRenderer* skinned = GameObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
  // Skinned and plain mesh renderers are siblings under one base, so a cast from the base must
  // tell them apart.
  Renderer* asBase = skinned;
  EXPECT_NE(dynamic_cast<SkinnedMeshRenderer*>(asBase), nullptr);
  EXPECT_EQ(dynamic_cast<MeshRenderer*>(asBase), nullptr);
}

TEST_F(RendererTest, WorldBoundsUnderTurnedAndScaledParents) {
  // A brick on a board: the board scaled 2 and turned a quarter, the brick one step along it.
  Transform& board = GameObject::Create("board")->transform();
  board.SetPosition({5, 1, 0});
  board.SetLocalScale({2, 2, 2});
  board.SetRotation(Quaternion::Euler(0, 90, 0));
  Transform& row = GameObject::Create("row", &board)->transform();
  // The row's offset passes through the board's scale and turn: (0, 0, 1) becomes 2 units along
  // world +x.
  row.SetLocalPosition({0, 0, 1});
  a->transform().SetParent(&row, false);
  a->transform().SetLocalPosition({1, 0, 0});
  a->transform().SetLocalScale({1.5f, 1, 0.5f});
  // The brick's own step of 1 becomes 2 units along world -z, so the centre is (5 + 2, 1, 0 - 2).
  // Its scale (1.5, 1, 0.5) doubles to (3, 2, 1), and the quarter turn swaps x and z to give (1,
  // 2, 3).
  Bounds bb = a->bounds();
  // Local x runs along world -z after the quarter turn, local z along +x.
  ExpectNear(bb.center, {5 + 2, 1, -2}, 1e-4f);
  ExpectNear(bb.Size(), {1, 2, 3}, 1e-4f);
  // Moves the grandparent alone. Bounds kept from the earlier call would still be centred on (7,
  // 1, -2), so the change has to reach the brick through the row.
  board.SetPosition({0, 0, 0});
  ExpectNear(a->bounds().center, {2, 0, -2}, 1e-4f);
}

TEST(LineAndTrailTest, LineKeepsItsPointsAndRejectsBadIndices) {
  Harness h;
  auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {0, 0, 8});
  // With two positions the valid indices are 0 and 1. The bad write is logged, adds no point and
  // leaves the others as they were.
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 8));
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[LineRenderer] Position index 2 out of range on 'aim' (2 positions)"));
}

TEST(LineAndTrailTest, TrailRecordsWhileEmittingAndForgetsOldPoints) {
  Harness h;
  GameObject* ball = GameObject::Create("ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  // Ten frames last about 0.17 s, well inside the trail's 0.5 s, so no point has expired when they
  // are counted.
  for (int i = 0; i < 10; ++i) {
    ball->transform().SetPosition({static_cast<float>(i), 0, 0});
    h.Step();
  }
  EXPECT_EQ(trail->positionCount(), 10);
  trail->emitting = false;
  // 31 frames are about 0.52 s, just enough for the newest point to pass the 0.5 s limit as well.
  h.Step(31);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  h.Step(5);  // not moving: one point
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

// ---------------------------------------------------------------- particles

struct ParticleTest : ::testing::Test {
  Harness h;
  GameObject* root = GameObject::Create("burst");
  ParticleSystem* ps = root->AddComponent<ParticleSystem>();
  // Parented to the burst, which is what lets calls on ps with the children flag set reach it.
  ParticleSystem* child = GameObject::Create("sparks", &root->transform())->AddComponent<ParticleSystem>();
};

TEST_F(ParticleTest, PlaysOnAwakeAndEmitsAtItsRate) {
  EXPECT_TRUE(ps->isPlaying());
  ps->emission.rateOverTime = 30.0f;
  h.Step(60);
  // 30 a second over 60 frames makes 30. The count holds only while no particle has died within
  // that second.
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_NEAR(ps->time(), 1.0f, 1e-4f);
}

TEST_F(ParticleTest, StopEmittingLetsLiveParticlesFadeOutWhileStopAndClearEndsAtOnce) {
  // Shortened on the parent alone and before the first step. The child keeps its default lifetime,
  // which the IsAlive(true) check below relies on.
  ps->main.startLifetime = 0.5f;
  h.Step(30);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive(false));
  int left = ps->particleCount();
  h.Step(10);
  EXPECT_EQ(ps->particleCount(), left - 1);  // no new ones; the oldest dies off
  // 40 frames after the stop, about 0.67 s, even a particle born on the last emitting frame has
  // outlived its 0.5 s.
  h.Step(30);
  EXPECT_FALSE(ps->IsAlive(false));
  EXPECT_TRUE(ps->IsAlive(true));  // the child's particles live longer

  ps->Play();
  h.Step(30);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  // One play came from waking up and one from the explicit Play.
  EXPECT_EQ(ps->timesPlayed(), 2);
}

TEST_F(ParticleTest, ChildrenFollowOnlyWhenAsked) {
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child->isPlaying());
  ps->Play(false);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // The parent is already playing at this point, but the call must still pass on to the stopped
  // child.
  ps->Play(true);
  EXPECT_TRUE(child->isPlaying());
  // No step runs between here and the checks, so the child's count is exactly what was emitted by
  // hand.
  child->Emit(5);
  ps->Clear(false);
  EXPECT_EQ(child->particleCount(), 5);
  ps->Clear(true);
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleTest, OneShotEndsAfterItsDurationAndTheLastParticle) {
  // The system is already playing from its awake with the default settings. Stopping and clearing
  // first makes the Play below a fresh run with the one-shot values.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 0.25f;
  ps->Play(false);
  // The duration of 0.5 s is 30 frames, so emission has ended one frame past it. The system still
  // counts as playing while particles live.
  h.Step(31);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // Frame 47 in total. A particle born at the very end of the 30 emitting frames lives 15 more, to
  // frame 45.
  h.Step(16);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->IsAlive(false));
}

TEST_F(ParticleTest, DeactivatingClearsAndReactivatingPlaysAgain) {
  h.Step(30);
  ASSERT_GT(ps->particleCount(), 0);
  root->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  root->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // Waking up was the first play and reactivation the second. Deactivating does not merely pause
  // the run.
  EXPECT_EQ(ps->timesPlayed(), 2);
}

TEST_F(ParticleTest, ShapeCanBeBoundToARenderer) {
  auto* skin = GameObject::Create("enemy")->AddComponent<SkinnedMeshRenderer>();
  ps->shape.shapeType = ParticleSystemShapeType::SkinnedMeshRenderer;
  ps->shape.skinnedMeshRenderer = skin;
  ps->shape.meshShapeType = ParticleSystemMeshShapeType::Triangle;
  ps->shape.radius = 0.45f;
  EXPECT_TRUE(ps->shape.skinnedMeshRenderer);
  // Destroys the object that owns the component, so the raw skin pointer must not be used after
  // this. The reference held by the shape can still be asked.
  DestroyImmediate(&skin->gameObject());
  EXPECT_FALSE(ps->shape.skinnedMeshRenderer);  // a held renderer that is gone reads as none
}

TEST_F(ParticleTest, AMeshShapedEmitterLeavesFromTheRenderersBoxWhereverItIsNow) {
  auto* brick = GameObject::Create("brick")->AddComponent<MeshRenderer>();
  brick->transform().SetPosition({4, 0, 7});
  ps->shape.shapeType = ParticleSystemShapeType::MeshRenderer;
  ps->shape.meshRenderer = brick;
  // Leaves only the new batch in the list. No step follows the emission, so the particles are
  // still at the points where they were born.
  ps->Clear(false);
  ps->Emit(20);
  ASSERT_EQ(ps->particleCount(), 20);
  // The largest of the three absolute offsets tells where a point lies relative to a box of half
  // size 0.5. An offset of (0.5, 0.1, -0.3) gives 0.5 and is on a face, (0.2, 0.1, 0) gives 0.2
  // and is inside, and anything above 0.5 is outside.
  auto onBox = [&](Vector3 at) {
    for (const Particle& p : ps->particles()) {
      const Vector3 d = p.position - at;
      // On the unit box's surface: inside it, and on one of its faces.
      EXPECT_LE(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.5f + 1e-4f);
      EXPECT_NEAR(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.5f, 1e-4f);
    }
  };
  onBox({4, 0, 7});
  // The brick moved (a row fell): the next batch leaves from where it stands now.
  brick->transform().SetPosition({4, 0, 6});
  ps->Clear(false);
  ps->Emit(20);
  onBox({4, 0, 6});
}

// ---------------------------------------------------------------- cameras

struct CameraTest : ::testing::Test {
  Harness h;
  Camera* cam = nullptr;
  void SetUp() override {
    // The pixel values in the tests rest on this size: the centre is (540, 960) and width over
    // height is 0.5625.
    Screen::SetSize(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    // Ten units above the ground, so a point at y = 0 has a depth of 10, which is the z that the
    // projections return.
    go->transform().SetPosition({0, 10, 0});
    go->transform().SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down, +z up the screen
    cam = go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, PerspectiveProjectionMatchesHandComputedPoints) {
  EXPECT_EQ(Camera::main(), cam);
  ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
  // At 10 units a 60 degree view is 2 x tan(30) x 10 = 11.547 high.
  float halfH = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
  ExpectNear(cam->WorldToViewportPoint({0, 0, halfH}), {0.5f, 1.0f, 10});
  // Half the width follows from half the height and the aspect: 5.774 x 0.5625 = 3.248.
  float halfW = halfH * 1080.0f / 1920.0f;
  ExpectNear(cam->WorldToScreenPoint({-halfW, 0, 0}), {0, 960, 10}, 1e-2f);
  // The z passed in is the depth to unproject at. 10 lands on the ground, at the top right corner
  // of the view.
  ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {halfW, 0, halfH}, 1e-3f);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Ray r = cam->ScreenPointToRay({540, 960, 0});
  // The near plane is 0.3 in front of the camera, and looking down from 10 that is a height of
  // 9.7.
  ExpectNear(r.origin, {0, 9.7f, 0});
  ExpectNear(r.direction, {0, -1, 0});
  Vector3 target{2, 0, 3};
  Ray toTarget = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
  // Projects the target onto the ray to find the distance at which the ray should meet it. A ray
  // that misses would give a different point there. The projection is a distance only if the
  // direction has length 1.
  float along = Dot(target - toTarget.origin, toTarget.direction);
  ExpectNear(toTarget.GetPoint(along), target, 1e-3f);
}

TEST_F(CameraTest, OrthographicViewIsTheSameSizeAtAnyDepth) {
  cam->orthographic = true;
  // Half the view's height. With the aspect of 2 set below, half the width is 10, so x = 10 is the
  // right edge.
  cam->orthographicSize = 5.0f;
  cam->SetAspect(2.0f);
  ExpectNear(cam->WorldToViewportPoint({10, 0, 0}), {1.0f, 0.5f, 10});
  // Five units closer to the camera, yet at the same place in the view: only the depth changes,
  // from 10 to 5.
  ExpectNear(cam->WorldToViewportPoint({10, 5, 0}), {1.0f, 0.5f, 5});
  Ray r = cam->ViewportPointToRay({0, 0, 0});
  ExpectNear(r.direction, {0, -1, 0});
  // Viewport (0, 0) is the bottom left corner. The rays run parallel, so it is the origin that
  // moves, to x = -10 and z = -5 on the near plane.
  ExpectNear(r.origin, {-10, 9.7f, -5});
}

TEST_F(CameraTest, TargetTextureSetsThePixelSize) {
  // The texture takes the place of the 1080 x 1920 screen: the aspect becomes 256 / 512 = 0.5 and
  // the centre (128, 256).
  cam->targetTexture = std::make_shared<Texture>(Texture{"portrait", 256, 512});
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {128, 256, 10});
}

TEST_F(CameraTest, ShakeAllCamerasShakesEveryCameraAndPutsThemBack) {
  // A fixed seed keeps the random offsets the same from run to run.
  Random::InitState(3);
  GameObject* ui = GameObject::Create("UI Camera");
  ui->AddComponent<Camera>();
  GameObject* off = GameObject::Create("Off Camera");
  off->AddComponent<Camera>()->SetEnabled(false);
  // Counts the main and the UI camera. The disabled one is skipped and does not get a shake
  // component either.
  EXPECT_EQ(CameraShake::ShakeAllCameras(), 2);
  auto* shake = cam->GetComponent<CameraShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->isShaking());
  EXPECT_EQ(off->GetComponent<CameraShake>(), nullptr);
  h.Step(5);
  EXPECT_GT(shake->offset().Magnitude(), 0.0f);
  EXPECT_LE(shake->offset().Magnitude(), shake->strength + 1e-5f);
  // The camera follow moves it meanwhile; the shake must not undo that.
  cam->transform().SetPosition(cam->transform().position() + Vector3{0, 0, 1});
  h.Step(30);
  EXPECT_FALSE(shake->isShaking());
  // The shake's offset is gone, but the step of 1 along z made during the shake remains. Restoring
  // a position saved at the start would give (0, 10, 0) here.
  ExpectNear(cam->transform().position(), {0, 10, 1});
  EXPECT_EQ(shake->timesShaken(), 1);
}

}  // namespace
