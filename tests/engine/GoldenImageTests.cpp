/*
 * Builds small scenes, renders them through the GL renderer into an offscreen target and judges
 * the pixels read back. Most tests share one fixture and run the same path: create objects, step a
 * harness so the scene is ready, draw, then look up pixels at the points where the camera maps
 * world positions. The checks compare with a stored image, with colour thresholds, or with a
 * second frame drawn another way, and some also read the renderer's counters. Screen size and
 * quality settings are static state shared between tests, so tests that change a quality setting
 * put the old value back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/TempPath.h"

using namespace engine;

namespace {

// The stored image has this size too, so changing either number makes the stored-image test stop
// at its size checks until the image is written again.
constexpr int cWidth = 192, cHeight = 144;

// Built from the path the compiler saw for this source file, so the images are looked up beside
// the source and not in the build or working folder.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The order of the members matters: they are built top to bottom and destroyed bottom to top, so
// the target and the renderer come after the context and are gone before it.
struct OffscreenFrame : ::testing::Test {
  Harness h;
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;

  // A failed ASSERT here keeps the test body from running, so no test draws without a context, an
  // initialised renderer and a sized target.
  void SetUp() override {
    ASSERT_TRUE(context) << h.log().Dump();
    ASSERT_TRUE(renderer.Init()) << h.log().Dump();
    ASSERT_TRUE(target.Resize(cWidth, cHeight));
    Screen::SetSize(cWidth, cHeight);
  }
  // Does not step the harness. Tests use this to change an object and draw again, or to draw
  // several frames of an unchanged scene. The result is a copy in memory, so a later frame in the
  // same target leaves it as it was.
  Bitmap Draw() {
    renderer.Render(target.id(), cWidth, cHeight);
    return renderer.ReadPixels(cWidth, cHeight);
  }
  Camera* AddCamera(Vector3 at, Vector3 lookAt, bool ortho) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform().SetPosition(at);
    cam->transform().LookAt(lookAt);
    cam->orthographic = ortho;
    // A fixed dark background keeps the thresholds below meaningful: as bytes it is about 26, 31,
    // 51, so a channel above 100 must come from something drawn, and one below 60 fits the
    // background.
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color{0.1f, 0.12f, 0.2f, 1};
    return cam;
  }
  // Each shape gets a material of its own, so its colour touches no other shape. The renderer is
  // returned so that a test can go on to set a property block, shadow modes or, through it, the
  // transform.
  MeshRenderer* AddShape(PrimitiveType type, Vector3 at, Color color) {
    auto* go = GameObject::Create("Shape");
    go->AddComponent<MeshFilter>()->mesh = type;
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = std::make_shared<Material>();
    m->SetColor(color);
    r->SetSharedMaterial(m);
    go->transform().SetPosition(at);
    return r;
  }
};

// Screen points count y upwards from the bottom while the bitmap stores its top row first, so the
// row is flipped. In a 192 by 144 image, (1, 1) is row 142 and byte (142 * 192 + 1) * 4 = 109060.
// Nothing is clamped: x and y must lie inside the image.
const uint8_t* PixelAt(const Bitmap& img, int x, int yFromBottom) {
  return img.pixels.data() + (size_t(img.height - 1 - yFromBottom) * img.width + x) * 4;
}

}  // namespace

// One small fixed scene: every built-in shape, a see-through one, a flash from a property
// block, a line, particles and a canvas with a panel and text.
TEST_F(OffscreenFrame, FixedSceneMatchesTheStoredImage) {
  AddCamera({0, 3, -7}, {0, 0.3f, 0}, false);
  const Color colors[] = {
      {0.9f, 0.2f, 0.2f}, {0.2f, 0.8f, 0.3f}, {0.2f, 0.4f, 0.9f}, {0.9f, 0.8f, 0.2f}, {0.8f, 0.3f, 0.8f}};
  // The index doubles as the enum value, so this relies on the shapes being numbered 0 to 4 and on
  // one colour for each. They stand in a row from x = -3.2 to 3.2, 1.6 apart.
  for (int i = 0; i < 5; ++i) AddShape(static_cast<PrimitiveType>(i), {-3.2f + 1.6f * i, 0, 0}, colors[i]);
  // Nearer to the camera than the row, and at an x between its second and third shape, so the
  // picture includes blending over opaque shapes.
  AddShape(PrimitiveType::Sphere, {-0.8f, 0.2f, -1.5f}, {1, 1, 1, 0.4f});
  MeshRenderer* flashed = AddShape(PrimitiveType::Box, {1.5f, 0, 2.0f}, {0.3f, 0.3f, 0.3f});
  MaterialPropertyBlock block;
  block.SetColor("_FlashColor", Color{1, 1, 1, 0.8f});
  flashed->SetPropertyBlock(block);

  auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, -0.8f, -1}, {0, -0.8f, 1}, {3, -0.8f, -1}});
  line->startWidth = line->endWidth = 0.15f;
  line->startColor = Color::yellow;
  line->endColor = Color::red;

  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  // The picture should rest on the two particles placed by hand below, not on what the system
  // would emit by itself.
  sparks->main.playOnAwake = false;
  sparks->SetParticles({{{2.5f, 1.5f, -1}, {}, 1, 1, Color{1, 0.6f, 0.1f, 0.9f}, 0.4f},
                        {{2.9f, 1.8f, -1}, {}, 1, 1, Color{1, 0.9f, 0.3f, 0.9f}, 0.3f}});

  auto* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<RectTransform>();
  auto* canvas = canvasGo->AddComponent<Canvas>();
  // With the reference resolution equal to the frame's size, one canvas unit is one pixel.
  canvas->referenceResolution = {cWidth, cHeight};
  auto* panel = GameObject::Create("Panel", &canvasGo->transform());
  auto* prt = panel->AddComponent<RectTransform>();
  // Anchors and pivot all sit at the top left corner, so the offset (4, -4) means 4 pixels in and
  // 4 down: the panel covers x 4 to 94 and, counted from the top, y 4 to 32.
  prt->anchorMin = prt->anchorMax = {0, 1};
  prt->pivot = {0, 1};
  prt->sizeDelta = {90, 28};
  prt->anchoredPosition = {4, -4};
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  auto* label = GameObject::Create("Label", &panel->transform());
  label->AddComponent<RectTransform>()->Stretch();
  auto* text = label->AddComponent<Text>();
  text->text = "HP <color=#ff4040>42</color>";
  text->fontSize = 18;
  text->alignment = TextAnchor::MiddleCenter;

  h.Step();
  Bitmap frame = Draw();
  ASSERT_EQ(frame.width, cWidth);

  const std::string golden = (GoldenDir() / "fixed_scene.png").string();
  // Being set is what counts, so a value of 0 rewrites the image as well. The run then ends as
  // skipped and not as passed, since a frame compared with itself would prove nothing.
  if (std::getenv("QUENZO_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(GoldenDir());
    ASSERT_TRUE(WritePng(golden, frame));
    GTEST_SKIP() << "wrote " << golden;
  }
  Bitmap expected = ReadPng(golden);
  // Both size checks must stop the test on a mismatch, because the loop below indexes the stored
  // pixels by the drawn frame's length.
  ASSERT_EQ(expected.width, cWidth) << "no stored image at " << golden << "; run with QUENZO_UPDATE_GOLDEN=1";
  ASSERT_EQ(expected.height, cHeight);
  constexpr int cTolerance = 6;  // per channel, out of 255
  int worst = 0, off = 0;
  // Counts channels, not pixels, alpha included: one pixel wrong in red, green and blue adds 3. A
  // difference of 6 still passes, 7 counts.
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    int d = std::abs(int(frame.pixels[i]) - int(expected.pixels[i]));
    worst = std::max(worst, d);
    off += d > cTolerance ? 1 : 0;
  }
  // Written on a mismatch only, so the drawn frame can be laid beside the stored one.
  if (off > 0) WritePng(::testing::TempDir() + "fixed_scene_actual.png", frame);
  EXPECT_EQ(off, 0) << "channels off by more than " << cTolerance << ": " << off << ", worst " << worst
                    << "; this frame is in " << ::testing::TempDir() << "fixed_scene_actual.png";
}

// A small ball drawn where the camera's own world-to-screen mapping says it is, in both
// projections, and hidden by an opaque box in front of it.
TEST_F(OffscreenFrame, ShapesLandWhereTheCameraMapsThemAndDepthHidesTheFarOne) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    // Each projection gets a harness and a scene of its own, stepped in place of the fixture's.
    // The screen size is set again after the harness is made, since the camera's mapping and the
    // pixel lookups must agree on it.
    Harness fresh;
    Screen::SetSize(cWidth, cHeight);
    Camera* cam = AddCamera({1, 6, -4}, {0, 0, 1}, ortho);
    cam->orthographicSize = 4;
    Vector3 ball{-1.5f, 0.5f, 2.0f};
    AddShape(PrimitiveType::Sphere, ball, Color::green);
    Vector3 hidden{2.0f, 0.0f, 2.0f};
    // Shrunk to half size so that the box in front can cover it whole.
    AddShape(PrimitiveType::Sphere, hidden, Color::red)->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Vector3 toCamera = (cam->transform().position() - hidden).Normalized();
    // Put 1.5 units along the line from the ball to the camera. In perspective both centres fall
    // on the same pixel. In the orthographic pass the view lines run parallel, so the box lands
    // about 0.4 units to the side, and its half width of 0.5 still covers the ball's centre.
    AddShape(PrimitiveType::Box, hidden + toCamera * 1.5f, Color::blue);
    fresh.Step();
    Bitmap frame = Draw();

    Vector3 s = cam->WorldToScreenPoint(ball);
    const uint8_t* p = PixelAt(frame, int(s.x), int(s.y));
    EXPECT_GT(p[1], 100) << "at " << s.x << "," << s.y;
    EXPECT_LT(p[0], 60);
    Vector3 sh = cam->WorldToScreenPoint(hidden);
    const uint8_t* q = PixelAt(frame, int(sh.x), int(sh.y));
    // Blue above 100 rules out the background's 51, and red below 60 rules out the ball, so the
    // pair of checks leaves the box.
    EXPECT_GT(q[2], 100) << "the box in front should cover the red ball";
    EXPECT_LT(q[0], 60);
  }
}

// Both boxes use the same mesh and differ in colour and property block, so a renderer that draws
// equal shapes together must still keep the dissolve amount apart for each.
TEST_F(OffscreenFrame, ADissolvedShapeVanishesWhileItsSameShapedNeighbourStays) {
  Camera* cam = AddCamera({0, 4, -6}, {0, 0, 0}, false);
  Vector3 kept{-1.5f, 0, 0}, gone{1.5f, 0, 0};
  AddShape(PrimitiveType::Box, kept, Color::green);
  MeshRenderer* dissolved = AddShape(PrimitiveType::Box, gone, Color::red);
  MaterialPropertyBlock block;
  block.SetFloat("_DissolveAmount", -10.0f);  // every fragment lies above it
  dissolved->SetPropertyBlock(block);
  h.Step();
  Bitmap frame = Draw();

  Vector3 sk = cam->WorldToScreenPoint(kept);
  const uint8_t* k = PixelAt(frame, int(sk.x), int(sk.y));
  EXPECT_GT(k[1], 100);
  Vector3 sg = cam->WorldToScreenPoint(gone);
  const uint8_t* g = PixelAt(frame, int(sg.x), int(sg.y));
  EXPECT_LT(g[0], 60) << "the dissolved box should show the background";
}

namespace {
// Counts pixels of a strong red within `radius` pixels of a screen point.
int RedPixelsNear(const Bitmap& img, Vector3 at, int radius) {
  // The area is a square, not a circle: a radius of 12 looks at 25 * 25 = 625 pixels.
  int n = 0;
  for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y)
    for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x) {
      // Points near the border reach outside the image, and the pixel lookup does no range check
      // of its own.
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const uint8_t* p = PixelAt(img, x, y);
      // The limits on green and blue keep white out, so over a white box the text counts and the
      // box does not. Glyph edges blended far towards white drop out too.
      n += p[0] > 150 && p[1] < 90 && p[2] < 90 ? 1 : 0;
    }
  return n;
}
}  // namespace

TEST_F(OffscreenFrame, AWorldLabelShowsOverItsPointInFrontOfShapesAndHidesAtAlphaZero) {
  Camera* cam = AddCamera({0, 4, -6}, {0, 0, 0}, false);
  AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white);
  auto* labelled = GameObject::Create("Label");
  // The middle of the box's top face, half a unit above its centre, where the box itself would
  // hide part of a label drawn with a plain depth test.
  labelled->transform().SetPosition({0, 0.5f, 0});
  auto* label = labelled->AddComponent<TextMesh>();
  label->text = "88";
  label->color = Color::red;
  label->size = 0.6f;
  auto* away = GameObject::Create("Away");
  away->transform().SetPosition({-1.8f, 0.5f, 0});
  auto* hidden = away->AddComponent<TextMesh>();
  hidden->text = "88";
  // Full red with alpha 0: if alpha were ignored, the text would show as strong red and be
  // counted. It hangs beside the box, in front of the background.
  hidden->color = Color{1, 0, 0, 0};
  hidden->size = 0.6f;
  h.Step();
  Bitmap frame = Draw();

  // More than 20 of the 625 pixels is enough to tell that glyphs were drawn, without tying the
  // test to their exact shapes.
  EXPECT_GT(RedPixelsNear(frame, cam->WorldToScreenPoint({0, 0.5f, 0}), 12), 20)
      << "the label should be drawn over the white box";
  EXPECT_EQ(RedPixelsNear(frame, cam->WorldToScreenPoint({-1.8f, 0.5f, 0}), 12), 0);
}

// A picture of one camera taken now, between frames, by the renderer that draws them; the
// camera's object may be inactive (the portraits' camera is rendered by hand only).
TEST_F(OffscreenFrame, ACaptureDrawsOneCameraNowAndCopiesItsPixelsOut) {
  // This test neither steps the harness nor calls the fixture's Draw, so the capture has to work
  // from the scene as it stands.
  Camera* rig = AddCamera({0, 0, 20}, {0, 0, 26}, false);
  AddShape(PrimitiveType::Box, {0, 0, 26}, Color::red);
  // Within this test the name hides the fixture's frame target.
  auto target = std::make_shared<Texture>();
  target->width = 32;
  target->height = 32;
  rig->targetTexture = target;
  // Clearing depth alone leaves colour as it was, so pixels the box does not reach keep what a
  // newly made target holds. The alpha check on the first pixel below depends on this.
  rig->clearFlags = CameraClearFlags::Depth;
  rig->gameObject().SetActive(false);
  ASSERT_TRUE(CameraCapture::Available()) << "the renderer hands itself in";
  Texture into;
  ASSERT_TRUE(CameraCapture::Draw(*rig, into));
  ASSERT_EQ(into.width, 32);
  ASSERT_EQ(into.pixels.size(), 32u * 32u * 4u);
  // Column 16 of row 16, byte (16 * 32 + 16) * 4 = 2112. Being next to the middle, it hits the box
  // whichever way up the rows are stored.
  const uint8_t* centre = &into.pixels[static_cast<std::size_t>(16 * 32 + 16) * 4];
  EXPECT_GT(centre[0], 100) << "the red box in the middle";
  EXPECT_EQ(centre[3], 255);
  EXPECT_EQ(into.pixels[3], 0) << "a fresh target starts clear where nothing was drawn";
  Camera* plain = AddCamera({0, 0, 0}, {0, 0, 1}, false);
  EXPECT_FALSE(CameraCapture::Draw(*plain, into)) << "a camera without a target texture";
}

TEST(CameraCaptureTest, WithoutARendererNothingIsDrawn) {
  Harness h;
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  // The camera gets a sized target texture so that the missing renderer is the one reason left for
  // the capture to refuse; a camera without a texture is refused too.
  cam->targetTexture = std::make_shared<Texture>();
  cam->targetTexture->width = cam->targetTexture->height = 8;
  // No window and no offscreen frames: the renderers of earlier tests took themselves out.
  EXPECT_FALSE(CameraCapture::Available());
  Texture into;
  EXPECT_FALSE(CameraCapture::Draw(*cam, into));
  // A refused capture must leave the caller's texture as it was.
  EXPECT_TRUE(into.pixels.empty());
}

// Two cameras draw in one frame with different backgrounds, dark for the screen and blue for the
// texture, so a corner pixel tells which camera cleared which target.
TEST_F(OffscreenFrame, ACameraWithATargetTextureDrawsIntoItAndNotOntoTheScreen) {
  Camera* screen = AddCamera({0, 4, -6}, {0, 0, 0}, false);
  AddShape(PrimitiveType::Box, {0, 0, 0}, Color::green);
  Camera* rear = AddCamera({0, 0, 20}, {0, 0, 26}, false);
  rear->backgroundColor = Color::blue;
  AddShape(PrimitiveType::Box, {0, 0, 26}, Color::red);
  auto texture = std::make_shared<Texture>();
  texture->name = "Portrait";
  // The size differs from the frame's on purpose of the checks below: the image read back must
  // follow the texture, not the screen.
  texture->width = 64;
  texture->height = 48;
  rear->targetTexture = texture;
  h.Step();
  Bitmap frame = Draw();

  Bitmap drawn = renderer.ReadTexture(*texture);
  ASSERT_EQ(drawn.width, 64);
  ASSERT_EQ(drawn.height, 48);
  const uint8_t* centre = PixelAt(drawn, 32, 24);
  EXPECT_GT(centre[0], 100) << "the red box fills the texture's middle";
  EXPECT_LT(centre[1], 60);
  const uint8_t* corner = PixelAt(drawn, 1, 1);
  EXPECT_GT(corner[2], 200) << "the texture camera's own background";
  Vector3 s = screen->WorldToScreenPoint({0, 0, 0});
  EXPECT_GT(PixelAt(frame, int(s.x), int(s.y))[1], 100) << "the screen still shows its own camera";
  // The screen camera's own background has blue near 51; had the texture camera cleared the
  // screen, this corner would be near 255.
  EXPECT_LT(PixelAt(frame, 1, 1)[2], 100) << "nothing of the texture camera on screen";

  EXPECT_NE(renderer.TextureOf(*texture), 0u);
  // A texture that no camera has drawn into has no GL name and reads back as an empty bitmap,
  // which callers can tell by its width of 0.
  Texture undrawn;
  EXPECT_EQ(renderer.TextureOf(undrawn), 0u);
  EXPECT_EQ(renderer.ReadTexture(undrawn).width, 0);
}

namespace {
// Brightness of a pixel, 0 to 765.
int Brightness(const uint8_t* p) { return int(p[0]) + int(p[1]) + int(p[2]); }
}  // namespace

// A white floor, a box floating over it and a light shining down and sideways: the box's
// shadow falls beside it, where the camera sees the floor.
TEST_F(OffscreenFrame, ABoxShadowsTheFloorOnlyWhenLightQualityAndBothRenderersSaySo) {
  // The four middle fields are the settings under test, and the last is the expected outcome.
  struct Case {
    const char* name;
    LightShadows light;
    ShadowQuality quality;
    ShadowCastingMode casting;
    bool receives;
    bool shadowed;
  };
  // The first three rows let every condition hold. Each of the last four switches off one of them,
  // light, quality, caster or receiver, and that alone must remove the shadow.
  const Case cases[] = {
      {"hard shadow", LightShadows::Hard, ShadowQuality::HardOnly, ShadowCastingMode::On, true, true},
      {"soft shadow", LightShadows::Soft, ShadowQuality::All, ShadowCastingMode::On, true, true},
      {"only the shadow", LightShadows::Hard, ShadowQuality::All, ShadowCastingMode::ShadowsOnly, true, true},
      {"light casts none", LightShadows::None, ShadowQuality::All, ShadowCastingMode::On, true, false},
      {"quality allows none", LightShadows::Hard, ShadowQuality::Disable, ShadowCastingMode::On, true, false},
      {"box casts none", LightShadows::Hard, ShadowQuality::All, ShadowCastingMode::Off, true, false},
      {"floor receives none", LightShadows::Hard, ShadowQuality::All, ShadowCastingMode::On, false, false},
  };
  const ShadowQuality before = QualitySettings::shadows;
  // The light moves one unit in x for each unit it falls. From the box's centre at y 2 to the
  // floor's top at 0.1 is 1.9 down, so the centre lands at x = -1.5 + 1.9 = 0.4. The shadow runs
  // from about x -0.6 to 1.4 and z -0.5 to 0.5: shadowAt lies inside it, litAt well outside.
  const Vector3 boxAt{-1.5f, 2.0f, 0}, shadowAt{0.5f, 0.1f, 0}, litAt{2.5f, 0.1f, 2.5f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness fresh;
    Screen::SetSize(cWidth, cHeight);
    Camera* cam = AddCamera({0, 7, -6}, {0, 0, 0.5f}, false);
    MeshRenderer* floor = AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white);
    floor->transform().SetLocalScale({8, 0.2f, 8});
    floor->receiveShadows = c.receives;
    MeshRenderer* box = AddShape(PrimitiveType::Box, boxAt, Color::red);
    box->shadowCastingMode = c.casting;
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->transform().SetForward(Vector3(1, -1, 0).Normalized());
    light->shadows = c.light;
    light->shadowStrength = 1.0f;
    QualitySettings::shadows = c.quality;
    fresh.Step();
    Bitmap frame = Draw();
    // Put back straight after drawing, so the checks and the next case start from the old value.
    QualitySettings::shadows = before;
    // Optional pictures for looking at by eye, one per case. The result of the write is ignored,
    // so it has no effect on whether the test passes.
    if (const char* dir = std::getenv("QUENZO_SHADOW_PNG_DIR"))
      WritePng(std::string(dir) + "/" + c.name + ".png", frame);

    Vector3 s = cam->WorldToScreenPoint(shadowAt), l = cam->WorldToScreenPoint(litAt);
    const int inShadow = Brightness(PixelAt(frame, int(s.x), int(s.y)));
    const int lit = Brightness(PixelAt(frame, int(l.x), int(l.y)));
    if (c.shadowed) {
      // Only the ambient share is left: 0.45 of the floor's white.
      EXPECT_NEAR(inShadow, 3 * 115, 12);
      // The shadowed floor is near 3 * 115 = 345 of 765, so the lit floor has to reach roughly 495
      // or more.
      EXPECT_GT(lit, inShadow + 150) << "the floor away from the box stays lit";
    } else {
      // Compares two points of one flat floor under one directional light instead of testing a
      // fixed value, so the check holds with the light on whatever the lit brightness is.
      EXPECT_NEAR(inShadow, lit, 6) << "no shadow on the floor";
    }
    Vector3 b = cam->WorldToScreenPoint(boxAt);
    const uint8_t* boxPixel = PixelAt(frame, int(b.x), int(b.y));
    // Low green separates the box from the white floor, and red above 90 separates it from the
    // background. The box that casts no shadow must still be seen, as the comparison below
    // demands.
    const bool red = boxPixel[0] > 90 && boxPixel[1] < 40;
    EXPECT_EQ(red, c.casting != ShadowCastingMode::ShadowsOnly) << "a shadows-only box is not drawn, any other is";
  }
}

// Across the edge of a shadow the floor darkens over a ramp as wide as a texel of the
// light's map, not in one step: the staircase a coarse map draws is smoothed away.
TEST_F(OffscreenFrame, AShadowsEdgeIsARampNotAStep) {
  const int resolutionBefore = QualitySettings::shadowResolution;
  // A map this coarse makes one of its texels cover several pixels of the frame, so the width of
  // the edge can be measured.
  QualitySettings::shadowResolution = 16;
  Camera* cam = AddCamera({0, 7, -6}, {0, 0, 0.5f}, false);
  AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white)->transform().SetLocalScale({8, 0.2f, 8});
  AddShape(PrimitiveType::Box, {-1.5f, 2.0f, 0}, Color::red);
  auto* light = GameObject::Create("Sun")->AddComponent<Light>();
  light->transform().SetForward(Vector3(1, -1, 0).Normalized());
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 1.0f;
  h.Step();
  Bitmap frame = Draw();
  // Must come before the ASSERT below, which leaves the test when it fails and would hand the
  // coarse setting on to later tests.
  QualitySettings::shadowResolution = resolutionBefore;
  if (const char* dir = std::getenv("QUENZO_SHADOW_PNG_DIR")) WritePng(std::string(dir) + "/edge.png", frame);
  // Along the floor from inside the shadow out past its far edge.
  const Vector3 from = cam->WorldToScreenPoint({0.3f, 0.1f, 0}), to = cam->WorldToScreenPoint({2.5f, 0.1f, 0});
  const int shadowed = Brightness(PixelAt(frame, int(from.x), int(from.y)));
  const int lit = Brightness(PixelAt(frame, int(to.x), int(to.y)));
  ASSERT_GT(lit, shadowed + 150);
  int between = 0;
  // One sample for each pixel column between the two points, which lie on either side of the
  // shadow's edge near x = 1.4. The max(1, ...) below keeps the division valid if both fall in the
  // same column.
  const int steps = int(std::abs(to.x - from.x));
  for (int i = 0; i <= steps; ++i) {
    const float t = float(i) / float(std::max(1, steps));
    const int b = Brightness(PixelAt(frame, int(from.x + (to.x - from.x) * t), int(from.y + (to.y - from.y) * t)));
    // The margin of 20 at both ends leaves out rounding noise, so what is counted is clearly
    // neither shadow nor full light. A hard step would give next to none.
    if (b > shadowed + 20 && b < lit - 20) ++between;
  }
  EXPECT_GE(between, 3) << "the shadow's edge is a step";
  // Each texel's share goes to the right neighbour: out of the shadow the floor only grows
  // brighter, on every line across the edge (weights on the wrong texels dip and climb).
  for (float z : {-0.35f, -0.2f, -0.05f, 0.1f, 0.25f}) {
    const Vector3 a = cam->WorldToScreenPoint({0.3f, 0.1f, z}), b = cam->WorldToScreenPoint({2.5f, 0.1f, z});
    const int n = int(std::abs(b.x - a.x));
    int brightest = 0;
    for (int i = 0; i <= n; ++i) {
      const float t = float(i) / float(std::max(1, n));
      const int v = Brightness(PixelAt(frame, int(a.x + (b.x - a.x) * t), int(a.y + (b.y - a.y) * t)));
      // Measured against the brightest value so far, not the previous sample, so a slow decline is
      // caught as well: 300, 292, 284 fails at the third, as 284 is below 300 - 12.
      EXPECT_GE(v, brightest - 12) << "darker again at step " << i << " of the line at z " << z;
      brightest = std::max(brightest, v);
    }
  }
}

TEST_F(OffscreenFrame, HalfTheShadowStrengthTakesHalfTheLight) {
  Camera* cam = AddCamera({0, 7, -6}, {0, 0, 0.5f}, false);
  AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white)->transform().SetLocalScale({8, 0.2f, 8});
  AddShape(PrimitiveType::Box, {-1.5f, 2.0f, 0}, Color::red);
  auto* light = GameObject::Create("Sun")->AddComponent<Light>();
  light->transform().SetForward(Vector3(1, -1, 0).Normalized());
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 0.5f;
  h.Step();
  Bitmap frame = Draw();
  Vector3 s = cam->WorldToScreenPoint({0.5f, 0.1f, 0}), l = cam->WorldToScreenPoint({2.5f, 0.1f, 2.5f});
  const int inShadow = Brightness(PixelAt(frame, int(s.x), int(s.y)));
  const int lit = Brightness(PixelAt(frame, int(l.x), int(l.y)));
  // Full strength leaves the ambient 3 * 115 = 345, so half strength should land midway between
  // that and the lit floor: with lit at 645, (645 + 345) / 2 = 495. Dividing by 2.0 keeps the
  // half.
  EXPECT_NEAR(inShadow, (lit + 3 * 115) / 2.0, 15);
}

TEST_F(OffscreenFrame, ARawImageShowsWhatItsTextureCameraDrawsAndAnUndrawnTextureShowsItsColour) {
  AddCamera({0, 4, -6}, {0, 0, 0}, false);
  Camera* stage = AddCamera({0, 0, 20}, {0, 0, 26}, false);
  stage->backgroundColor = Color::blue;
  // Enlarged so that the box fills the middle of the texture while the corners still show the blue
  // background.
  AddShape(PrimitiveType::Box, {0, 0, 26}, Color::red)->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  auto texture = std::make_shared<Texture>();
  texture->name = "Stage";
  texture->width = 64;
  texture->height = 64;
  stage->targetTexture = texture;

  auto* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>()->referenceResolution = {cWidth, cHeight};
  // Anchors and pivot at the bottom left make the position the image's lower left corner in
  // pixels, counted as the pixel lookup counts. An image placed at (8, 8) covers 8 to 71 both
  // ways, with its middle at 8 + 32.
  auto place = [&](const char* name, Vector2 at) {
    auto* go = GameObject::Create(name, &canvasGo->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {64, 64};
    rt->anchoredPosition = at;
    return go;
  };
  auto* shown = place("Shown", {8, 8})->AddComponent<RawImage>();
  shown->texture = texture;
  auto* plain = place("Plain", {112, 8})->AddComponent<Image>();
  // It has a size, but no pixels and no camera drawing into it, so the image has its own colour
  // alone to show.
  plain->sprite = std::make_shared<Texture>();
  plain->sprite->width = plain->sprite->height = 16;
  plain->color = Color::green;
  h.Step();
  Bitmap frame = Draw();

  const uint8_t* middle = PixelAt(frame, 8 + 32, 8 + 32);
  EXPECT_GT(middle[0], 100) << "the stage's red box in the image's middle";
  EXPECT_LT(middle[2], 60);
  const uint8_t* corner = PixelAt(frame, 8 + 3, 8 + 3);
  EXPECT_GT(corner[2], 200) << "the stage's own background at the image's corner";
  EXPECT_LT(corner[0], 60);
  const uint8_t* green = PixelAt(frame, 112 + 32, 8 + 32);
  EXPECT_GT(green[1], 200);
  EXPECT_LT(green[0], 60);

  // The texture's top shows the stage's top: the box's upper edge sits above the middle.
  shown->uvRect = {0, 0.5f, 1, 0.5f};
  // The changed rectangle takes effect without another step. The texture's upper half is now
  // stretched over the whole image: 2 pixels up is about 0.52 of the texture's height, just above
  // its middle, and 62 up is about 0.99.
  Bitmap top = Draw();
  EXPECT_GT(PixelAt(top, 8 + 32, 8 + 2)[0], 100) << "the upper half starts at the box's middle";
  EXPECT_GT(PixelAt(top, 8 + 32, 8 + 62)[2], 200) << "and ends in the background above it";
}

TEST(OffscreenBackendTest, WritesTheScreenshotAfterTheRequestedFrameOnlyAndReportsAFailedWrite) {
  Harness h;
  // Set before the backend is made; the screenshot is expected to have this size.
  Screen::SetSize(64, 48);
  auto backend = OffscreenBackend::Create();
  ASSERT_TRUE(backend) << h.log().Dump();
  const std::string path = quenzo_test::ThisTestsTempPath("quenzo-after-three-frames", ".png").string();
  // A file left by an earlier run would make the check after two frames fail.
  std::filesystem::remove(path);
  // The count is in presented frames: two calls of Present must leave no file, and the third
  // writes it.
  backend->screenshots().Request(path, 3);
  backend->Present();
  backend->Present();
  EXPECT_FALSE(std::filesystem::exists(path));
  backend->Present();
  Bitmap shot = ReadPng(path);
  // The picture is already in memory, so the file can go before the checks.
  std::filesystem::remove(path);
  EXPECT_EQ(shot.width, 64);
  EXPECT_EQ(shot.height, 48);
  EXPECT_FALSE(backend->screenshots().pending());
  EXPECT_FALSE(backend->screenshots().failed());

  // With no count given, the next Present tries to write. The folder does not exist, so the
  // failure has to show both in failed() and in the log; it also shows that a finished request can
  // be followed by a new one.
  backend->screenshots().Request("/no/such/folder/shot.png");
  backend->Present();
  EXPECT_TRUE(backend->screenshots().failed());
  EXPECT_TRUE(h.log().Contains("[ImageFile] Cannot write '/no/such/folder/shot.png'"));
}

// While one caster moves, the still ones' shadows come from the map drawn when they
// stopped: the frame is the one a renderer drawing everything afresh makes, for fewer draws.
TEST_F(OffscreenFrame, AMovingCasterOverStillOnesDrawsTheSameShadowsForFewerDraws) {
  AddCamera({0, 7, -6}, {0, 0, 0.5f}, false);
  MeshRenderer* floor = AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white);
  floor->transform().SetLocalScale({8, 0.2f, 8});
  for (int i = 0; i < 4; ++i) AddShape(PrimitiveType::Box, {-2.5f + 1.6f * float(i), 1.0f, 1.5f}, Color::red);
  MeshRenderer* ball = AddShape(PrimitiveType::Sphere, {-2, 1.5f, -1}, Color::green);
  auto* light = GameObject::Create("Sun")->AddComponent<Light>();
  light->transform().SetForward(Vector3(1, -1, 0.3f).Normalized());
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 1.0f;
  const ShadowQuality before = QualitySettings::shadows;
  QualitySettings::shadows = ShadowQuality::All;
  h.Step();
  for (int i = 0; i < 3; ++i) Draw();  // the boxes and the ball have kept still
  // Holds the count of the latest frame, not a running total, so it has to be read before the next
  // Draw.
  const int stillDraws = renderer.drawCalls();
  Bitmap moved;
  for (int i = 0; i < 4; ++i) {
    // Four moves of 0.6 take the ball from x = -2 to 0.4, with a frame after each, so the last
    // frame is one where the ball has been moving for a while and the boxes have not.
    ball->transform().SetPosition(ball->transform().position() + Vector3(0.6f, 0, 0));
    moved = Draw();
  }
  const int movingDraws = renderer.drawCalls();
  // A second renderer has no shadow map from earlier frames and must draw every caster. The ball
  // has not moved since the last frame, so both pictures show the same scene; the earlier one was
  // copied out before the shared target is drawn over.
  GlRenderer fresh;
  ASSERT_TRUE(fresh.Init());
  fresh.Render(target.id(), cWidth, cHeight);
  const Bitmap expected = fresh.ReadPixels(cWidth, cHeight);
  const int freshDraws = fresh.drawCalls();
  QualitySettings::shadows = before;
  ASSERT_EQ(moved.pixels.size(), expected.pixels.size());
  int off = 0;
  // A difference of up to 2 in a channel is let through as rounding.
  for (size_t i = 0; i < moved.pixels.size(); ++i) off += std::abs(int(moved.pixels[i]) - int(expected.pixels[i])) > 2;
  EXPECT_EQ(off, 0) << "the cached shadows differ from those drawn afresh";
  // Still: no shadow pass at all; moving: the ball's run only, not the boxes' again.
  EXPECT_LT(stillDraws, movingDraws);
  EXPECT_LT(movingDraws, freshDraws);
}

// Shapes wholly outside the view are not drawn, yet one beyond its edge still throws its
// shadow into it; one far from both the view and the light's part of the world adds no draw
// and changes no pixel.
TEST_F(OffscreenFrame, OnlyWhatTheViewOrItsShadowsCanShowIsDrawn) {
  Camera* cam = AddCamera({0, 7, -6}, {0, 0, 0.5f}, false);
  MeshRenderer* floor = AddShape(PrimitiveType::Box, {0, 0, 0}, Color::white);
  floor->transform().SetLocalScale({8, 0.2f, 8});
  // Off the left edge, high up: the low light lays its shadow on the floor about (-2.2, 0.5).
  AddShape(PrimitiveType::Box, {-12, 5, 0.5f}, Color::red);
  auto* light = GameObject::Create("Sun")->AddComponent<Light>();
  // The light goes 2 across for 1 down. From y 5 to the floor's top at 0.1 is 4.9 down and 9.8
  // across, so the box's centre lands at x = -12 + 9.8 = -2.2, where the dark sample is taken.
  light->transform().SetForward(Vector3(1, -0.5f, 0).Normalized());
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 1.0f;
  const ShadowQuality before = QualitySettings::shadows;
  QualitySettings::shadows = ShadowQuality::All;
  h.Step();
  const Bitmap near = Draw();
  // This was the renderer's first frame, so the count includes drawing the light's map. That makes
  // it comparable with the first frame of the new renderer below.
  const int nearDraws = renderer.drawCalls();
  // The box is drawn into the light's map and yet not counted here, so this number covers what is
  // drawn into the view.
  EXPECT_EQ(renderer.instancesDrawn(), 1) << "only the floor is in view";
  const Vector3 s = cam->WorldToScreenPoint({-2.2f, 0.1f, 0.5f}), l = cam->WorldToScreenPoint({2.5f, 0.1f, 0.5f});
  EXPECT_GT(Brightness(PixelAt(near, int(l.x), int(l.y))), Brightness(PixelAt(near, int(s.x), int(s.y))) + 150)
      << "the box out of view still shadows the floor";

  AddShape(PrimitiveType::Sphere, {60, 1, 60}, Color::green);
  h.Step();
  // A renderer of its own, so the light's map is drawn afresh with the sphere there.
  GlRenderer fresh;
  ASSERT_TRUE(fresh.Init());
  fresh.Render(target.id(), cWidth, cHeight);
  const Bitmap far = fresh.ReadPixels(cWidth, cHeight);
  QualitySettings::shadows = before;
  EXPECT_EQ(fresh.instancesDrawn(), 1);
  EXPECT_EQ(fresh.drawCalls(), nearDraws) << "the far sphere is drawn neither in view nor into the light's map";
  ASSERT_EQ(far.pixels.size(), near.pixels.size());
  // Compared byte for byte with no tolerance: the sphere may not shift the light's map either,
  // since that would move the shadow's edge.
  EXPECT_EQ(far.pixels, near.pixels);
}

// A floor that fills the whole view writes every sample itself, so its colour is not cleared
// first; wherever anything of the background could show, it is. Each frame follows one drawn
// over a magenta background, so a clear left out wrongly shows as magenta.
TEST_F(OffscreenFrame, AFloorFillingTheViewStandsForTheColourClearAndTheFrameStaysTheSame) {
  // From the camera the floor runs from under the view's bottom edge to past its top one.
  const Vector3 at{0, -0.1f, 17.75f}, wide{80, 0.2f, 44.5f};
  // A case describes the floor, the camera's planes and the kind of clear; spared is the number of
  // colour clears the renderer should report as left out for one frame.
  struct Case {
    const char* name;
    Vector3 floorAt, floorScale;
    float alpha, nearPlane, farPlane;
    CameraClearFlags clear;
    float dissolve;  // 0: none
    int spared;
  };
  constexpr auto cSolid = CameraClearFlags::SolidColor;
  // The basic floor has its top at y 0 and runs from z = 17.75 - 22.25 = -4.5 to 40. The camera
  // looks down at 45 degrees, so a floor point at z lies 0.707 * (z + 11) deep. The nearest edge
  // is about 4.6 deep, so a near plane of 5 cuts it, and a far plane of 9 cuts the floor off near
  // z 1.7. In the other rows expecting 0, the floor is too small, surrounds the camera, is
  // mirrored or lets the background through.
  const Case cases[] = {
      {"a floor wider than the view", at, wide, 1, 0.3f, 1000, cSolid, 0, 1},
      {"a sky clear, left out as a colour one", at, wide, 1, 0.3f, 1000, CameraClearFlags::Skybox, 0, 1},
      {"a floor ending inside the view", at, {6, 0.2f, 6}, 1, 0.3f, 1000, cSolid, 0, 0},
      {"a floor cut by the far plane", at, wide, 1, 0.3f, 9, cSolid, 0, 0},
      {"a floor reaching nearer than the near plane", at, wide, 1, 5, 1000, cSolid, 0, 0},
      {"a box about the camera", {0, 6, -5}, {4, 4, 4}, 1, 0.3f, 1000, cSolid, 0, 0},
      {"a mirrored floor", at, {-wide.x, wide.y, wide.z}, 1, 0.3f, 1000, cSolid, 0, 0},
      {"a see-through floor", at, wide, 0.5f, 0.3f, 1000, cSolid, 0, 0},
      {"a dissolving floor", at, wide, 1, 0.3f, 1000, cSolid, 0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness fresh;
    Screen::SetSize(cWidth, cHeight);
    Camera* cam = AddCamera({0, 6, -5}, {0, 0, 1}, false);
    cam->nearClipPlane = c.nearPlane;
    cam->farClipPlane = c.farPlane;
    MeshRenderer* floor = AddShape(PrimitiveType::Box, c.floorAt, Color{0.3f, 0.6f, 0.3f, c.alpha});
    floor->transform().SetLocalScale(c.floorScale);
    // The other cases get no property block at all, so their floor is an ordinary opaque or
    // see-through one.
    if (c.dissolve > 0) {
      MaterialPropertyBlock block;
      block.SetFloat("_DissolveAmount", c.dissolve);
      floor->SetPropertyBlock(block);
    }
    AddShape(PrimitiveType::Sphere, {-1, 0.5f, 1}, Color::red);
    // See-through and standing over the floor, so it blends with what was written beneath it, and
    // a wrong colour there would show in the comparison too.
    AddShape(PrimitiveType::Box, {1.5f, 0.5f, 2}, Color{0.2f, 0.3f, 0.9f, 0.5f});
    fresh.Step();
    // The order of the three frames carries the test. The first fills the target with magenta
    // wherever nothing is drawn, with the shortcut off so that the clear really happens. The
    // second may leave its clear out, and the third, with the shortcut off again, gives the
    // picture to compare with.
    renderer.SetSceneShortcuts(false);
    cam->clearFlags = cSolid;
    cam->backgroundColor = Color{1, 0, 1, 1};
    Draw();
    // The first frame used a solid clear whatever the case says, since a sky would not leave
    // magenta behind; the case's own kind of clear comes back here.
    cam->clearFlags = c.clear;
    cam->backgroundColor = Color{0.1f, 0.12f, 0.2f, 1};
    renderer.SetSceneShortcuts(true);
    const Bitmap shortcut = Draw();
    // Read before the next Draw, which would replace the count with its own.
    EXPECT_EQ(renderer.sparedClears(), c.spared);
    renderer.SetSceneShortcuts(false);
    const Bitmap cleared = Draw();
    ASSERT_EQ(shortcut.pixels.size(), cleared.pixels.size());
    EXPECT_EQ(shortcut.pixels, cleared.pixels);
  }
}
