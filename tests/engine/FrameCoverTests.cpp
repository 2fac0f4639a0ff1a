// A frame whose widgets paint it whole: what lies under the opaque widget is not drawn, and
// the frame is what drawing it all would give. Likewise plain opaque panels are drawn
// unblended and a see-through panel lying wholly on one is folded into a single colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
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

// `top` blended over the opaque `under`, in whole steps.
std::vector<int> Over(Color top, Color under) {
  auto mix = [&](float t, float u) { return int(std::lround((t * top.a + u * (1 - top.a)) * 255)); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}
std::vector<int> Steps(Color c) { return Over(c, c); }
void ExpectNear(const std::vector<int>& got, const std::vector<int>& want, const std::string& where) {
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1) << where << ", channel " << i;
}

TEST_F(CoveredFrame, SeeThroughPanelsShowAsBlendedOverWhatLiesUnderEachPixel) {
  const Color page{0.1f, 0.2f, 0.7f, 1.0f}, card{0.9f, 0.1f, 0.2f, 1.0f}, tint{0.0f, 1.0f, 0.0f, 0.4f};
  const Color band{1.0f, 1.0f, 1.0f, 1.0f}, veil{0.2f, 0.2f, 0.9f, 0.6f}, glass{1.0f, 0.8f, 0.0f, 0.5f};
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, page);
  // Wholly on the card: folded into one colour.
  Panel({0, 0}, {100, 100}, card);
  Panel({10, 10}, {30, 30}, tint);
  // Half on the card and half on the page.
  Panel({80, 50}, {40, 20}, tint);
  // On the card, but a band lies between them over part of it.
  Panel({50, 10}, {10, 30}, band);
  Panel({45, 10}, {30, 30}, veil);
  // On a see-through panel folded onto the card: a chain of folds.
  Panel({10, 60}, {30, 30}, veil);
  Panel({15, 65}, {20, 20}, glass);
  const Bitmap frame = Draw();
  const Color veiled{Over(veil, card)[0] / 255.0f, Over(veil, card)[1] / 255.0f, Over(veil, card)[2] / 255.0f, 1};
  const struct {
    const char* where;
    int x, y;
    std::vector<int> want;
  } cases[] = {
      {"the card alone", 5, 5, Steps(card)},
      {"the tint on the card", 20, 20, Over(tint, card)},
      {"the tint's half on the card", 90, 60, Over(tint, card)},
      {"the tint's half on the page", 110, 60, Over(tint, page)},
      {"the page beside the card", 150, 20, Steps(page)},
      {"the veil on the band", 55, 20, Over(veil, band)},
      {"the veil on the card beside the band", 70, 20, Over(veil, card)},
      {"the veil around the glass", 12, 62, Over(veil, card)},
      {"the glass on the veil", 25, 75, Over(glass, veiled)},
  };
  for (const auto& c : cases) ExpectNear(At(frame, c.x, c.y), c.want, c.where);
}

TEST_F(CoveredFrame, AClippedSeeThroughPanelFoldsOnlyWhereItsMaskLetsItShow) {
  const Color page{0.1f, 0.6f, 0.2f, 1.0f}, card{0.3f, 0.3f, 0.3f, 1.0f}, tint{1.0f, 0.0f, 0.0f, 0.5f};
  Panel({0, 0}, {cCoverWidth, cCoverHeight}, page);
  // The card reaches past its mask on the right; the tint lies on the card's shown part.
  auto* mask = Panel({0, 0}, {100, 100}, Color{0, 0, 0, 0});
  mask->gameObject().AddComponent<RectMask2D>();
  Panel({40, 0}, {120, 100}, card, &mask->transform());
  Panel({60, 20}, {80, 40}, tint, &mask->transform());
  const Bitmap frame = Draw();
  ExpectNear(At(frame, 80, 30), Over(tint, card), "the tint in the mask");
  ExpectNear(At(frame, 120, 30), Steps(page), "past the mask: neither the card nor the tint");
  ExpectNear(At(frame, 50, 80), Steps(card), "the card above the tint");
  ExpectNear(At(frame, 20, 30), Steps(page), "left of the card");
}

}  // namespace
