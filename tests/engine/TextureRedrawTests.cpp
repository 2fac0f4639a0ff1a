// A camera drawing into a texture every frame draws again only the part its shapes lay on
// last time or lie on now: what it leaves is what drawing the whole texture would give.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The texture is twice as wide as the frame target, so a picture read from the target by mistake
// fails the width check.
constexpr int cFrame = 64, cStage = 128;

struct StageTexture : ::testing::Test {
  Harness h;
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  // Members are destroyed in reverse order, so the texture, the target and the renderer go while
  // the context still exists. Keep the context above them.
  GlRenderer renderer;
  FrameTarget target;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
  Camera* stage = nullptr;

  void SetUp() override {
    // A failed ASSERT here ends SetUp, and googletest then skips the test body, so nothing draws
    // without a context.
    ASSERT_TRUE(context) << h.log().Dump();
    ASSERT_TRUE(renderer.Init()) << h.log().Dump();
    ASSERT_TRUE(target.Resize(cFrame, cFrame));
    Screen::SetSize(cFrame, cFrame);
    stage = GameObject::Create("Stage")->AddComponent<Camera>();
    stage->transform().SetPosition({0, 0, -6});
    stage->clearFlags = CameraClearFlags::SolidColor;
    stage->backgroundColor = Color{0.2f, 0.24f, 0.36f, 1};
    texture->width = texture->height = cStage;
    stage->targetTexture = texture;
  }
  GameObject* Shape(PrimitiveType type, Vector3 at, Color color) {
    auto* go = GameObject::Create("Shape");
    go->AddComponent<MeshFilter>()->mesh = type;
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    go->transform().SetPosition(at);
    return go;
  }
  // Renders a frame into the target but returns the pixels of the stage's texture, which the same
  // render fills.
  Bitmap Draw() {
    renderer.Render(target.id(), cFrame, cFrame);
    return renderer.ReadTexture(*texture);
  }
};

TEST_F(StageTexture, WhatMovesIsDrawnAgainInPartAndTheTextureIsAsIfDrawnWhole) {
  GameObject* body = Shape(PrimitiveType::Capsule, {-1, 0, 0}, Color{0.8f, 0.3f, 0.2f, 1});
  GameObject* head = Shape(PrimitiveType::Sphere, {-1, 1.6f, 0}, Color{0.9f, 0.8f, 0.6f, 1});
  GameObject* shield = Shape(PrimitiveType::Box, {1.2f, 0, 0}, Color{0.3f, 0.3f, 0.9f, 0.6f});
  GameObject* later = nullptr;
  // The cases share one world and build on each other, so their order matters: later is null until
  // "a shape came" has run.
  const struct {
    const char* name;
    std::function<void()> change;
    bool inPart;
  } cases[] = {
      {"nothing changed", [] {}, true},
      {"the body moved aside",
       [&] {
         body->transform().SetPosition({-0.4f, -0.3f, 0});
       },
       true},
      {"the head grew",
       [&] {
         head->transform().SetLocalScale({1.6f, 1.6f, 1.6f});
       },
       true},
      {"the see-through shield turned",
       [&] {
         shield->transform().Rotate({0, 0, 35});
       },
       true},
      {"the head went", [&] { head->SetActive(false); }, true},
      {"a shape came",
       [&] {
         later = Shape(PrimitiveType::Cylinder, {0.5f, 1, 0.5f}, Color::white);
       },
       true},
      {"the camera moved",
       [&] {
         // With the eye moved, shapes that stood still land elsewhere on the texture too.
         stage->transform().SetPosition({0.3f, 0, -6});
       },
       false},
      {"the background changed",
       [&] {
         stage->backgroundColor = Color{0.1f, 0.5f, 0.1f, 1};
       },
       false},
      {"a shape reaches behind the eye",
       [&] {
         // The camera has stood at this very point since "the camera moved", so the shape
         // surrounds the eye.
         later->transform().SetPosition({0.3f, 0, -6});
       },
       false},
      {"it is back in front",
       [&] {
         // Still drawn whole, because the part to redraw also takes in where the shape lay last
         // time, and that was around the eye.
         later->transform().SetPosition({0.5f, -1, 0.5f});
       },
       false},
      {"a line is drawn",
       [&] {
         auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
         line->SetPositions({{-2, -2, 0}, {2, 2, 0}});
       },
       false},
  };
  h.Step();
  // Fills the texture once, so that the first case has an earlier picture to keep.
  Draw();
  for (const auto& c : cases) {
    c.change();
    h.Step();
    // The partial draw comes first, on top of what the last draw left. The other way round it
    // would start from a finished picture and prove nothing.
    renderer.SetPartialTextureRedraw(true);
    const Bitmap part = Draw();
    // Read before the whole draw replaces it. The count is no running total: six cases in a row
    // expect 1.
    const int drawnInPart = renderer.texturesDrawnInPart();
    // The same world again, the whole texture drawn.
    renderer.SetPartialTextureRedraw(false);
    const Bitmap whole = Draw();
    ASSERT_EQ(part.pixels.size(), whole.pixels.size()) << c.name;
    ASSERT_EQ(whole.width, cStage) << c.name;
    size_t differing = 0;
    // Counts differing pixels with no tolerance. The sizes were asserted equal above, so the index
    // stays in range for both.
    for (size_t i = 0; i < part.pixels.size(); ++i) differing += part.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differing, 0u) << c.name;
    EXPECT_EQ(drawnInPart, c.inPart ? 1 : 0) << c.name;
  }
}

}  // namespace
