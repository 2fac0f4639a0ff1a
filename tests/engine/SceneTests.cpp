/*
 * Checks scene loading and unloading, moving objects between scenes, and the object pool. Scenes
 * and the "Ball" template are registered once for the whole suite, while each test has its own
 * Harness. The objects are made inside those builders, out of the tests' reach, so Counter reports
 * their life cycle through static totals. Destruction is checked only after a step of the harness.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

using namespace engine;

namespace {

struct Counter : Component {
  static inline int awakes = 0, enables = 0, disables = 0, destroys = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void OnDestroy() override { ++destroys; }
  // The totals are static and would carry over from test to test, so SetUp calls this before each
  // one.
  static void Reset() { awakes = enables = disables = destroys = 0; }
};

struct SceneTest : ::testing::Test {
  Harness h;
  static void SetUpTestSuite() {
    SceneManager::RegisterScene("SceneA", [](Scene&) { GameObject::Create("a-root")->AddComponent<Counter>(); });
    SceneManager::RegisterScene("SceneB", [](Scene&) {
      GameObject* b = GameObject::Create("b-root");
      // The component sits on the child, so SceneB holds two objects but one root, which tells a
      // count of roots from a count of objects.
      GameObject::Create("b-child", &b->transform())->AddComponent<Counter>();
    });
    Templates::Register("Ball", [](GameObject& go) { go.AddComponent<Counter>(); });
  }
  void SetUp() override { Counter::Reset(); }
};

TEST_F(SceneTest, AdditiveLoadsKeepEachOtherAndUnloadDestroysOnlyItsObjects) {
  Scene* a = SceneManager::LoadScene("SceneA");
  Scene* b = SceneManager::LoadScene("SceneB", LoadSceneMode::Additive);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetSceneByName("SceneB"), b);
  EXPECT_EQ(b->GetRootGameObjects().size(), 1u);
  EXPECT_EQ(Counter::awakes, 2);
  EXPECT_EQ(GameObject::Find("b-child")->scene(), b);

  // A Ref can still be asked after its target is gone, when it turns false; a raw pointer would
  // dangle.
  Ref<GameObject> aRoot = GameObject::Find("a-root");
  SceneManager::UnloadScene("SceneB");
  h.Step();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(Counter::destroys, 1);
  EXPECT_TRUE(aRoot);
}

TEST_F(SceneTest, SingleLoadReplacesEveryOtherScene) {
  SceneManager::LoadScene("SceneA");
  SceneManager::LoadScene("SceneB", LoadSceneMode::Additive);
  // SceneA is already loaded at this point. Both earlier scenes have to go and a new SceneA stays,
  // which gives a count of 1.
  SceneManager::LoadScene("SceneA", LoadSceneMode::Single);
  h.Step();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneA");
}

TEST_F(SceneTest, AsyncLoadIsDoneOnTheNextFrame) {
  auto op = SceneManager::LoadSceneAsync("SceneB");
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetSceneByName("SceneB"), nullptr);
  h.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(SceneManager::GetSceneByName("SceneB"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[SceneManager] Scene 'Nowhere' is not registered"));
  // Even a failed request returns an operation, and one that is already done, so code that waits
  // for isDone does not hang.
  EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->isDone);
}

TEST_F(SceneTest, MovedObjectSurvivesItsOldSceneUnload) {
  Scene* a = SceneManager::LoadScene("SceneA");
  SceneManager::LoadScene("SceneB", LoadSceneMode::Additive);
  GameObject* moved = GameObject::Find("a-root");
  SceneManager::MoveGameObjectToScene(moved, SceneManager::GetSceneByName("SceneB"));
  Ref<GameObject> ref = moved;
  // a-root was the only root of SceneA, so the move leaves that scene empty and its unload has
  // nothing to destroy.
  EXPECT_EQ(a->rootCount(), 0);
  SceneManager::UnloadScene("SceneA");
  h.Step();
  EXPECT_TRUE(ref);
}

TEST_F(SceneTest, PoolReusesInstancesAndRunsEnableHooksAgain) {
  ObjectPool& pool = ObjectPool::Instance();
  pool.Prewarm("Ball", 2);
  EXPECT_EQ(pool.AvailableCount("Ball"), 2);
  EXPECT_EQ(Counter::awakes, 0);  // parked inactive: nothing wakes before its first spawn

  GameObject* a = pool.Spawn("Ball", Vector3{1, 0, 0}, Quaternion::identity);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().position(), (Vector3{1, 0, 0}));
  EXPECT_TRUE(pool.IsSpawned(a));
  EXPECT_EQ(pool.AvailableCount("Ball"), 1);
  EXPECT_EQ(Counter::awakes, 1);

  pool.Despawn(a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_FALSE(pool.IsSpawned(a));
  pool.Despawn(a);  // twice is harmless
  // 2 and not 3: a second entry for the same object would let the pool hand it to two callers at
  // once.
  EXPECT_EQ(pool.AvailableCount("Ball"), 2);

  int enables = Counter::enables;
  GameObject* again = pool.Spawn("Ball", Vector3{0, 0, 5}, Quaternion::identity);
  // Two instances are parked here, and the one returned last comes out first. Its Awake has
  // already run and must not run again, while OnEnable runs on every spawn.
  EXPECT_EQ(again, a);
  EXPECT_EQ(Counter::enables, enables + 1);
  EXPECT_EQ(Counter::awakes, 1);
  EXPECT_EQ(again->transform().position(), (Vector3{0, 0, 5}));
}

TEST_F(SceneTest, DelayedDespawnAndForeignObjects) {
  ObjectPool& pool = ObjectPool::Instance();
  GameObject* a = pool.Spawn("Ball");
  pool.Despawn(a, 0.5f);
  // 20 steps are 0.33 s and 35 are 0.58 s, so the delay of 0.5 s ends between the two checks.
  h.Step(20);
  EXPECT_TRUE(pool.IsSpawned(a));
  h.Step(15);
  EXPECT_FALSE(pool.IsSpawned(a));

  Ref<GameObject> stranger = GameObject::Create("not pooled");
  // The pool did not make this object, so it is destroyed instead of parked, and the Ref turns
  // false after the step.
  pool.Despawn(stranger.Get());
  h.Step();
  EXPECT_FALSE(stranger);
}

}  // namespace
