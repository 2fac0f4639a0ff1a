// A frame whose widgets paint it whole: what lies under the opaque widget is not drawn, and
// the frame is what drawing it all would give.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

using namespace engine;

namespace {

constexpr int cCoverWidth = 160, cCoverHeight = 120;

UiDrawItem Quad(Rect rect, float alpha) {
  UiDrawItem item;
  item.rect = rect;
  item.color = Color{0.2f, 0.3f, 0.4f, alpha};
  return item;
}

TEST(FrameCover, OnlyAPlainOpaqueUnclippedQuadOverTheWholeFrameCovers) {
  const Rect whole{0, 0, cCoverWidth, cCoverHeight};
  struct Case {
    const char* name;
    UiDrawItem item;
    bool covers;
  };
  UiDrawItem textured = Quad(whole, 1);
  textured.texture = std::make_shared<Texture>();
  UiDrawItem sprite = Quad(whole, 1);
  sprite.spriteName = "icon-rune";
  UiDrawItem clipped = Quad(whole, 1);
  clipped.clipped = true;
  clipped.clip = whole;
  UiDrawItem text = Quad(whole, 1);
  text.kind = UiDrawItem::Kind::Text;
  const std::vector<Case> cases{
      {"opaque over all", Quad(whole, 1), true},
      {"bigger than the frame", Quad({-10, -10, cCoverWidth + 20, cCoverHeight + 20}, 1), true},
      {"see-through", Quad(whole, 0.99f), false},
      {"a pixel short", Quad({0, 0, cCoverWidth - 1, cCoverHeight}, 1), false},
      {"moved off by half a pixel", Quad({0.5f, 0, cCoverWidth, cCoverHeight}, 1), false},
      {"textured", textured, false},
      {"a sprite", sprite, false},
      {"clipped", clipped, false},
      {"text", text, false},
  };
  for (const Case& c : cases) {
    const std::vector<UiDrawItem> items{Quad({0, 0, 10, 10}, 1), c.item, Quad({0, 0, 10, 10}, 0.5f)};
    EXPECT_EQ(GlRenderer::FrameCover(items, cCoverWidth, cCoverHeight), c.covers ? 1u : items.size()) << c.name;
  }
  // The last of two covers wins; none at all gives the count.
  const std::vector<UiDrawItem> two{Quad(whole, 1), Quad({0, 0, 5, 5}, 1), Quad(whole, 1), Quad({0, 0, 5, 5}, 1)};
  EXPECT_EQ(GlRenderer::FrameCover(two, cCoverWidth, cCoverHeight), 2u);
  EXPECT_EQ(GlRenderer::FrameCover({}, cCoverWidth, cCoverHeight), 0u);
}

struct CoveredFrame : ::testing::Test {
  Harness h;
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  GameObject* canvas = nullptr;

  void SetUp() override {
    ASSERT_TRUE(context) << h.log().Dump();
    ASSERT_TRUE(renderer.Init()) << h.log().Dump();
    ASSERT_TRUE(target.Resize(cCoverWidth, cCoverHeight));
    Screen::SetSize(cCoverWidth, cCoverHeight);
    // A scene a camera would draw: red behind a white box.
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -5});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::red;
    auto* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->mesh = PrimitiveType::Box;
    box->AddComponent<MeshRenderer>();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->referenceResolution = {cCoverWidth, cCoverHeight};
  }
  // A panel at `at` (from the bottom left) of `size`, under `parent` or the canvas.
  Image* Panel(Vector2 at, Vector2 size, Color color, Transform* parent = nullptr) {
    auto* go = GameObject::Create("Panel", parent ? parent : &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
  }
  Bitmap Draw() {
    h.Step();
    renderer.Render(target.id(), cCoverWidth, cCoverHeight);
    return renderer.ReadPixels(cCoverWidth, cCoverHeight);
  }
  static std::vector<int> At(const Bitmap& frame, int x, int yFromBottom) {
    const uint8_t* p = frame.pixels.data() + (size_t(frame.height - 1 - yFromBottom) * frame.width + x) * 4;
    return {p[0], p[1], p[2]};
  }
};

TEST_F(CoveredFrame, UnderAnOpaquePageOnlyTheWidgetsOverItShowAndTheyShowAsDrawnOverIt) {
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, Color::blue);
  Panel({0, 0}, {80, cCoverHeight}, Color{0, 1, 0, 0.5f});
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, Color{1, 1, 1, 0});  // nothing to see
  // A clipped panel wholly outside its mask, and one half in it.
  auto* mask = Panel({100, 20}, {40, 40}, Color{0, 0, 0, 0});
  mask->gameObject().AddComponent<RectMask2D>();
  Panel({90, 20}, {20, 20}, Color::white, &mask->transform())->GetComponent<RectTransform>()->anchoredPosition = {-10,
                                                                                                                  0};
  Panel({0, 0}, {20, 20}, Color::white, &mask->transform())->GetComponent<RectTransform>()->anchoredPosition = {60, 0};
  const Bitmap frame = Draw();
  // No trace of the scene: the page is blue, the green half blended over it.
  EXPECT_EQ(At(frame, 120, 100), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(At(frame, 80 + 2, 60), (std::vector<int>{0, 0, 255})) << "where the box would be";
  const std::vector<int> greenOverBlue = At(frame, 40, 60);
  EXPECT_EQ(greenOverBlue[0], 0);
  EXPECT_NEAR(greenOverBlue[1], 128, 1);
  EXPECT_NEAR(greenOverBlue[2], 127, 1);
  // The clipped panel shows where its mask lets it and nowhere else.
  EXPECT_EQ(At(frame, 102, 25), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(At(frame, 95, 25), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(At(frame, 150, 25), (std::vector<int>{0, 0, 255}));
}

TEST_F(CoveredFrame, ACameraDrawingIntoATextureStillDrawsForTheWidgetThatShowsItOverThePage) {
  Camera* stage = GameObject::Create("Stage")->AddComponent<Camera>();
  stage->transform().SetPosition({0, 0, 20});
  stage->clearFlags = CameraClearFlags::SolidColor;
  stage->backgroundColor = Color::green;
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 32;
  stage->targetTexture = texture;
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, Color::blue);
  auto* shown = GameObject::Create("Shown", &canvas->transform());
  auto* rt = shown->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->sizeDelta = {40, 40};
  rt->anchoredPosition = {10, 10};
  shown->AddComponent<RawImage>()->texture = texture;
  const Bitmap frame = Draw();
  EXPECT_EQ(At(frame, 12, 12), (std::vector<int>{0, 255, 0})) << "the stage's clear colour, drawn this frame";
  EXPECT_EQ(At(frame, 100, 100), (std::vector<int>{0, 0, 255}));
}

TEST_F(CoveredFrame, APageNotQuiteOpaqueLetsTheSceneThrough) {
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, Color{0, 0, 1, 0.9f});
  const Bitmap frame = Draw();
  const std::vector<int> corner = At(frame, 2, 2);
  EXPECT_NEAR(corner[0], 26, 2) << "a tenth of the red behind";
  EXPECT_NEAR(corner[2], 230, 2);
}

}  // namespace
