// A frame whose widgets paint it whole: what lies under the opaque widget is not drawn, and
// the frame is what drawing it all would give. Likewise plain opaque panels are drawn
// unblended and a see-through panel lying wholly on one is folded into a single colour, and
// widgets apart from each other are drawn together by texture and clip, what a later opaque
// panel paints over left out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// Layouts drawn with the UI pass's shortcuts and without: the same pixels, whatever was batched
// out of order or left out under an opaque panel.
TEST_F(CoveredFrame, BatchedAndCutUnderOpaquePanelsTheWidgetsDrawAsEachOneBlendedInTurn) {
  // Straight alpha, a transparent ring around an opaque middle.
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool middle = x > 1 && x < 6 && y > 1 && y < 6;
      picture->pixels.insert(picture->pixels.end(),
                             {uint8_t(40 * x), uint8_t(200 - 20 * y), 90, uint8_t(middle ? 255 : 60 * (x % 2))});
    }
  const Color page{0.1f, 0.1f, 0.2f, 1}, border{0.2f, 0.8f, 0.9f, 1}, inner{0.1f, 0.2f, 0.3f, 1},
      badge{0.9f, 0.2f, 0.2f, 0.6f};
  // A card: a border, the panel inside it, a picture, a see-through badge and a label.
  auto card = [&](Transform* parent, Vector2 at) {
    Panel(at, {48.4f, 50.2f}, border, parent);
    Panel({at.x + 2.5f, at.y + 2.5f}, {43.4f, 45.2f}, inner, parent);
    auto* go = GameObject::Create("Picture", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {30.3f, 30.3f};
    rt->anchoredPosition = {at.x + 9, at.y + 15};
    go->AddComponent<RawImage>()->texture = picture;
    Panel({at.x + 30, at.y + 36}, {16, 12}, badge, parent);
    auto* label = GameObject::Create("Label", parent);
    auto* lt = label->AddComponent<RectTransform>();
    lt->anchorMin = lt->anchorMax = lt->pivot = {0, 0};
    lt->sizeDelta = {40, 14};
    lt->anchoredPosition = {at.x + 4, at.y + 2};
    auto* text = label->AddComponent<Text>();
    text->text = "x12";
    text->fontSize = 11;
  };
  auto grid = [&](Transform* parent, Vector2 step) {
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) card(parent, {4.3f + float(col) * step.x, 6.7f + float(row) * step.y});
  };
  struct Layout {
    const char* name;
    std::function<void(Transform*)> build;
    bool batches;  // a draw for each kind of widget (plain, see-through, picture, text), not each card
    bool hides;    // a widget left out whole
  };
  const std::vector<Layout> layouts{
      {"cards apart",
       [&](Transform* root) {
         grid(root, {52, 56});
       },
       true, false},
      {"cards over each other's pictures and labels",
       [&](Transform* root) {
         grid(root, {21, 17});
       },
       false, true},
      {"cards in a mask, cut at its edges",
       [&](Transform* root) {
         auto* mask = Panel({10.6f, 12.2f}, {120.5f, 70.3f}, Color{0, 0, 0, 0}, root);
         mask->gameObject().AddComponent<RectMask2D>();
         auto* content = Panel({0, 0}, {0, 0}, Color{0, 0, 0, 0}, &mask->transform());
         grid(&content->transform(), {52, 56});
       },
       true, false},
      {"a card wholly under a later panel, one half under another",
       [&](Transform* root) {
         card(root, {10, 10});
         card(root, {70, 10});
         Panel({8, 8}, {52, 54}, inner, root);
         Panel({90.25f, 0}, {80, 120}, page, root);
       },
       false, true},
  };
  for (const Layout& layout : layouts) {
    auto* root = GameObject::Create("Layout", &canvas->transform());
    auto* whole = root->AddComponent<RectTransform>();
    whole->anchorMin = {0, 0};
    whole->anchorMax = {1, 1};
    whole->sizeDelta = {0, 0};
    Panel({0, 0}, {cCoverWidth, cCoverHeight}, page, &root->transform());
    layout.build(&root->transform());
    renderer.SetUiShortcuts(false);
    const Bitmap each = Draw();
    renderer.SetUiShortcuts(true);
    renderer.Render(target.id(), cCoverWidth, cCoverHeight);
    const Bitmap batched = renderer.ReadPixels(cCoverWidth, cCoverHeight);
    ASSERT_EQ(batched.pixels.size(), each.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < each.pixels.size(); ++i) differing += each.pixels[i] != batched.pixels[i];
    EXPECT_EQ(differing, 0u) << layout.name;
    if (layout.batches) {
      EXPECT_LE(renderer.drawCalls(), 4) << layout.name;
    }
    EXPECT_EQ(renderer.hiddenWidgets() > 0, layout.hides) << layout.name;
    Destroy(root);
    h.Step();
  }
}

}  // namespace
