/*
 * Checks which camera Camera::main() returns as cameras are tagged, disabled, deactivated and
 * destroyed, and that a lookup stays inside one Harness world. Each test builds a Harness before
 * its cameras, because new objects go to the world that is current then. Expectations build on the
 * state left by the lines before, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

Camera* MakeCamera(const char* name, const char* tag = "MainCamera") {
  GameObject* go = GameObject::Create(name);
  go->SetTag(tag);
  return go->AddComponent<Camera>();
}

TEST(CameraLookup, TheMainCameraIsTheFirstUsableOneTaggedSo) {
  Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* side = MakeCamera("side", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main one";
  Camera* first = MakeCamera("first");
  Camera* second = MakeCamera("second");
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);

  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  // The untagged side is listed too: the tag matters to main() only, while an inactive object
  // drops out of both.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{side, second}));
  first->gameObject().SetActive(true);

  // Marked for the end of the frame: no longer handed out, and gone after the frame.
  Destroy(&first->gameObject());
  EXPECT_EQ(Camera::main(), second);
  h.Step();
  EXPECT_EQ(Camera::main(), second);
  DestroyImmediate(second);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{side}));
}

TEST(CameraLookup, AWorldSeesOnlyItsOwnCameras) {
  Harness outer;
  Camera* outerCamera = MakeCamera("outer");
  {
    // Destroyed at the closing brace, before outer, so the last lookup runs in the outer world
    // again.
    auto inner = std::make_unique<Harness>();
    EXPECT_EQ(Camera::main(), nullptr) << "the outer world's camera leaked into the inner one";
    Camera* innerCamera = MakeCamera("inner");
    EXPECT_EQ(Camera::main(), innerCamera);
  }
  EXPECT_EQ(Camera::main(), outerCamera) << "the inner world's end must hand the outer camera back";
}

}  // namespace
