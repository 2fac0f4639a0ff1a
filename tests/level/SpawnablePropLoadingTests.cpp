/*
 * Checks how SpawnablePrefab::Init treats a prop's rigidbody while a registered LevelLoadingState
 * reports loading. A fake state supplies the flag, Place builds the prop and runs Init, and
 * harness.Step advances the frames in which a held body can be released. The flag must be set
 * before Place, and the last test runs with no state registered.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/placed/SpawnablePrefab.h"

using namespace Quenzo;

namespace {

struct PropLoading : LevelLoadingState {
  bool loading = false;
  bool IsLoading() const override { return loading; }
};

struct SpawnablePropLoading : ::testing::Test {
  engine::Harness harness;
  PropLoading state;
  void SetUp() override { Service<LevelLoadingState>::Register(&state); }
  // The service was given the address of a fixture member, so it is unregistered before the
  // fixture is destroyed.
  void TearDown() override { Service<LevelLoadingState>::Unregister(&state); }

  // A prop as a section places it; `body` 0 none, 1 dynamic, 2 kinematic.
  engine::Rigidbody* Place(int body) {
    auto* go = engine::GameObject::Create("Prop");
    engine::Rigidbody* rb = nullptr;
    if (body > 0) {
      // The body is added and set up before Init runs, so Init meets it in its authored mode.
      rb = go->AddComponent<engine::Rigidbody>();
      rb->SetIsKinematic(body == 2);
    }
    SpawnablePrefabData data;
    data.ID = "barrel";
    data.Position = {1, 0, 2};
    go->AddComponent<SpawnablePrefab>()->Init(data);
    return rb;
  }
};

TEST_F(SpawnablePropLoading, ADynamicPropStaysKinematicUntilTheFirstFrameLoadingIsOver) {
  state.loading = true;
  engine::Rigidbody* body = Place(1);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic());
  harness.Step(5);
  EXPECT_TRUE(body->isKinematic());
  state.loading = false;
  harness.Step(1);
  EXPECT_FALSE(body->isKinematic());
  // Loading again later does not freeze it: the routine ended.
  state.loading = true;
  harness.Step(3);
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(SpawnablePropLoading, PropsWithoutABodyKinematicOnesAndThosePlacedWhileNothingLoadsAreLeftAsTheyAre) {
  struct Case {
    bool loading;
    int body;
    bool kinematic;
  };
  // Body 0 makes Place return null, so those two rows check only that Init and a frame run without
  // a body; their third value is never read.
  for (const Case& c : {Case{true, 0, false}, Case{false, 0, false}, Case{true, 2, true}, Case{false, 2, true},
                        Case{false, 1, false}}) {
    state.loading = c.loading;
    engine::Rigidbody* body = Place(c.body);
    harness.Step(1);
    if (body) {
      EXPECT_EQ(body->isKinematic(), c.kinematic) << c.loading << " " << c.body;
    }
  }
}

TEST(SpawnablePropLoadingWithoutState, WithNoLoadingStateRegisteredAPropIsNotHeld) {
  engine::Harness harness;
  auto* go = engine::GameObject::Create("Prop");
  auto* body = go->AddComponent<engine::Rigidbody>();
  go->AddComponent<SpawnablePrefab>()->Init(SpawnablePrefabData{});
  EXPECT_FALSE(body->isKinematic());
}

}  // namespace
